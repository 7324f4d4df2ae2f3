/*
 * Sends ad requests down one of two routes: to AdsManagerQv when orbitSdk is set, otherwise to
 * static methods of a Java class. Native ads, the network error and the two showAds calls have the
 * Java route alone. Awake publishes the component in Ads::ads, through which other code reaches
 * it.
 */
#include "platform/Ads.h"

#include "engine/types/TypeRegistry.h"
#include "platform/AdsManagerQv.h"
#include "platform/AnalysisAds.h"
#include "platform/GameManager.h"
#include "platform/LogsQv.h"
#include "platform/UIQv.h"

ENGINE_CLASS(AdsFromResume, engine::MonoBehaviour) {}
ENGINE_CLASS(Ads, AdsFromResume) {}

void AdsFromResume::ShowContinue() {
    if (UIQv::uiQv) UIQv::uiQv->ShowContinue();
}

void Ads::Awake() {
    // If a second Ads component wakes, it replaces the first one here.
    ads = this;
    // Called for its side effect: it opens the Java class now rather than during the first ad
    // request.
    if (!GameManager::IsEditorOrTestMode()) Android();
}

host::AndroidJavaClass& Ads::Android() {
    if (!jc) jc.emplace(adsManagerClass);
    return *jc;
}

bool Ads::hasRewardAds() {
    bool ready = orbitSdk ? AdsManagerQv::hasRewardAds() : Android().CallStaticBool("hasRewardAds");
    LogsQv::Log(std::string("HasRewardAds") + (ready ? "true" : "false"));
    return ready;
}

bool Ads::hasInterstitialAds() {
    bool ready = orbitSdk ? AdsManagerQv::hasInterstitialAds() : Android().CallStaticBool("hasInterstitialAds");
    LogsQv::Log(std::string("hasInterstitialAds") + (ready ? "true" : "false"));
    return ready;
}

void Ads::showRewardedVideoAd() {
    LogsQv::Log("showRewardedVideoAd");
    if (orbitSdk) {
        AdsManagerQv::showRewardedVideoAdOnly();
    } else {
        Android().CallStatic("showRewardedVideoAd");
    }
}

// rItem travels on the Java route alone; AdsManagerQv is called without it.
void Ads::showRewardedVideoAd(const std::string& rItem) {
    LogsQv::Log("showRewardedVideoAd");
    if (orbitSdk) {
        AdsManagerQv::showRewardedVideoAdOnly();
    } else {
        Android().CallStatic("showRewardedVideoAd", {rItem});
    }
}

// Has to run before the ad is started, so that the action and the flag are in place should the ad
// report back during the call itself. A new request replaces an action still stored.
void Ads::BeginInterstitial(QX::Run<> act) {
    action = std::move(act);
    bShowAdmobIng = true;
}

void Ads::showInterstitialAd(QX::Run<> act) {
    LogsQv::Log("showInterstitialAd");
    BeginInterstitial(std::move(act));
    if (orbitSdk) {
        bShowQvAd ? AdsManagerQv::showInterstitialAd() : AdsManagerQv::showInterstitialAdOnly();
    } else {
        Android().CallStatic(bShowQvAd ? "showInterstitialAd" : "showInterstitialAdOnly");
    }
}

// Behaves like showInterstitialAd with bShowQvAd off, whatever that flag says. Both write the same
// log text, so the log does not tell them apart.
void Ads::showInterstitialAdNoAdQv(QX::Run<> act) {
    LogsQv::Log("showInterstitialAd");
    BeginInterstitial(std::move(act));
    if (orbitSdk) {
        AdsManagerQv::showInterstitialAdOnly();
    } else {
        Android().CallStatic("showInterstitialAdOnly");
    }
}

void Ads::displayBanner() {
    LogsQv::Log("displayBanner");
    if (orbitSdk) {
        AdsManagerQv::displayBanner();
    } else {
        Android().CallStatic("displayBanner");
    }
}

void Ads::hideBanner() {
    LogsQv::Log("hideBanner");
    if (orbitSdk) {
        AdsManagerQv::hideBanner();
    } else {
        Android().CallStatic("hideBanner");
    }
}

void Ads::ShowNetworkError() {
    if (!GameManager::IsEditorOrTestMode()) Android().CallStatic("ShowNetworkError");
}

void Ads::ShowAdsQv() { Android().CallStatic("showAdsQv"); }

void Ads::ShowAdsExitQv() { Android().CallStatic("showAdsExitQv"); }

// The wish to show is counted even in the editor or test mode, while loaded and shown are counted
// only if an ad is ready at this moment. The show call goes to the Java side either way, so an ad
// that is not ready yet leaves just the first count.
void Ads::ShowNative() {
    AnalysisAds::ShouldShowNative();
    if (GameManager::IsEditorOrTestMode()) return;
    if (IsNativeReady()) {
        AnalysisAds::LoadedNative();
        AnalysisAds::ShowNative();
    }
    Android().CallStatic("showNative");
}

// The mode check comes first so that in the editor or test mode the Java class is neither opened
// nor asked.
bool Ads::IsNativeReady() { return !GameManager::IsEditorOrTestMode() && Android().CallStaticBool("isNativeReady"); }

void Ads::HideNative() {
    if (!GameManager::IsEditorOrTestMode()) Android().CallStatic("hideNative");
}

void Ads::LoadNative() {
    // Returning here also skips the count, so NativeRequest stands for loads that were passed to
    // the Java side.
    if (GameManager::IsEditorOrTestMode()) return;
    Android().CallStatic("loadNative");
    AnalysisAds::NativeRequest();
}
