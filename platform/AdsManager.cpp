/*
 * Sends each ad request down one of two roads: in the editor or test mode to the simulator or to
 * nothing at all, otherwise to the scene's Ads component. Rewarded and interstitial requests that
 * find neither are ended here through the bridge receiver, so their callers are not left waiting.
 * Placements go into AnalysisAds before a request is passed on, and the reward overloads funnel
 * into the one that takes only a placement and an item.
 */
#include "platform/AdsManager.h"

#include "framework/Log.h"
#include "platform/Ads.h"
#include "platform/AdmobV2Qv.h"
#include "platform/AnalysisAds.h"
#include "platform/AndroidRecMsg.h"
#include "platform/GameInterface.h"
#include "platform/GameManager.h"
#include "platform/UIQv.h"

namespace {

// The scene's Ads component; its absence is logged.
Ads* SceneAds() {
    Ads* ads = Ads::ads.get();
    // The null still goes back to the caller, so each use has to test the pointer.
    if (!ads) QX::Log::e("AdsManager: there is no Ads component in the scene");
    return ads;
}

// Requests that nothing can serve (no simulator in the editor or in test mode, or no Ads
// component in the scene) end as they do when no ad is ready: no reward, and the continuation
// runs at once.
void EndUnserved(std::string_view message) { AndroidRecMsg::Receive(message); }

// The ad simulator, in the editor and in test mode; its absence is logged.
UIQv* Simulator() {
    if (!UIQv::uiQv) QX::Log::e("AdsManager: there is no ad simulator in the scene");
    return UIQv::uiQv;
}

} // namespace

bool AdsManager::HasRewardAds() {
    // True here does not depend on a simulator being in the scene; without one the request itself
    // still ends unserved.
    if (GameManager::IsEditorOrTestMode()) return true;
    Ads* ads = SceneAds();
    return ads && ads->hasRewardAds();
}

bool AdsManager::HasInterstitialAds() {
    if (GameManager::IsEditorOrTestMode()) return true;
    Ads* ads = SceneAds();
    return ads && ads->hasInterstitialAds();
}

void AdsManager::ShowRewardAds(QX::Run<> action, const std::string& pos, int i,
                               const std::optional<std::string>& rewardItem) {
    // The action and its number are stored before the request goes out, because an unserved
    // request ends inside the call.
    AnalysisAds::strRewardPos = pos;
    GameInterface::rewardAction = std::move(action);
    GameInterface::fr = i;
    ShowRewardAds(i, pos, rewardItem);
}

// The number is ignored here: unlike the form above, this one leaves GameInterface::fr and the
// stored reward action as they are.
void AdsManager::ShowRewardAds(int, const std::string& pos, const std::optional<std::string>& rewardItem) {
    QX::Log::i("Qv++GetFreeCoint");
    ShowRewardAds(pos, rewardItem);
}

void AdsManager::ShowRewardAds(const std::string& pos, const std::optional<std::string>& rewardItem) {
    AnalysisAds::strRewardPos = pos;
    const bool simulated = GameManager::IsEditorOrTestMode();
    // Only the side that applies is looked up, so only its absence is logged. In test mode without
    // a simulator both pointers are null, and the request falls to the unserved branch.
    UIQv* simulator = simulated ? Simulator() : nullptr;
    Ads* ads = simulated ? nullptr : SceneAds();
    if (simulator) {
        simulator->ShowRewardAd();
    } else if (!ads) {
        EndUnserved(AndroidRecMsg::NotAdmobReward);
    } else if (rewardItem) {
        // The test is for presence, not content: an item holding an empty string still takes this
        // branch.
        ads->showRewardedVideoAd(*rewardItem);
    } else {
        ads->showRewardedVideoAd();
    }
}

void AdsManager::ShowFullAds(QX::Run<> action, const std::string& pos, bool bNoAdqv) {
    AnalysisAds::strInterstitialPos = pos;
    const bool simulated = GameManager::IsEditorOrTestMode();
    UIQv* simulator = simulated ? Simulator() : nullptr;
    Ads* ads = simulated ? nullptr : SceneAds();
    if (simulator) {
        simulator->ShowAd(std::move(action));
    } else if (!ads) {
        // The continuation must be stored before the message is sent, since the message ends
        // whichever interstitial is pending.
        Ads::BeginInterstitial(std::move(action));
        EndUnserved(AndroidRecMsg::NotAdmobFull);
    } else if (bNoAdqv) {
        ads->showInterstitialAdNoAdQv(std::move(action));
    } else {
        ads->showInterstitialAd(std::move(action));
    }
}

void AdsManager::ShowFullAdsNoAdQv(QX::Run<> action, const std::string& pos) {
    ShowFullAds(std::move(action), pos, true);
}

void AdsManager::ShowBanner() {
    if (GameManager::IsEditorOrTestMode()) return;
    if (Ads* ads = SceneAds()) ads->displayBanner();
}

void AdsManager::HideBanner() {
    if (GameManager::IsEditorOrTestMode()) return;
    if (Ads* ads = SceneAds()) ads->hideBanner();
}

// The flag is static, so it can be set before AdsManagerQv has made the units.
void AdsManager::SetLoadBanner(bool bLoad) { AdmobV2Qv::bLoadBanner = bLoad; }

void AdsManager::SetLoadNative(bool bLoad) { AdmobV2Qv::bLoadNative = bLoad; }

void AdsManager::ShowNative(const std::string& pos) {
    AnalysisAds::strNativePos = pos;
    if (GameManager::IsEditorOrTestMode()) {
        // No simulator is called for native ads; the two analytics calls stand in for the request
        // and the showing, in that order.
        AnalysisAds::ShouldShowNative();
        AnalysisAds::ShowNative();
        return;
    }
    if (Ads* ads = SceneAds()) ads->ShowNative();
}

void AdsManager::HideNative() {
    if (GameManager::IsEditorOrTestMode()) return;
    if (Ads* ads = SceneAds()) ads->HideNative();
}

bool AdsManager::IsNativeReady() {
    if (GameManager::IsEditorOrTestMode()) return true;
    Ads* ads = SceneAds();
    return ads && ads->IsNativeReady();
}

void AdsManager::LoadNative() {
    if (GameManager::IsEditorOrTestMode()) return;
    if (Ads* ads = SceneAds()) ads->LoadNative();
}

void AdsManager::ShowAdsQv() {
    // Cleared before the mode check, so the flag goes false in the editor too. Nothing in this
    // class turns it back on by itself; that takes a call of SetResumeAd(true).
    SetResumeAd(false);
    if (GameManager::IsEditorOrTestMode()) return;
    if (Ads* ads = SceneAds()) ads->ShowAdsQv();
}

void AdsManager::ShowAdsExitQv() {
    SetResumeAd(false);
    if (GameManager::IsEditorOrTestMode()) return;
    if (Ads* ads = SceneAds()) ads->ShowAdsExitQv();
}

void AdsManager::SetResumeAd(bool b) { AdsFromResume::bShowAdsFromResume = b; }
