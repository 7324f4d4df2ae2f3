/*
 * Brings up the ad units and passes requests to them. Awake runs init once, which settles the
 * consent flag, starts the mediation adapters and then creates the units. A request the units
 * cannot serve is ended with a "Not..." message, and the forms without "Only" in their name then
 * go on to the house ad. The delayed actions run as coroutines on the component, while the rest of
 * the state is static and outlives it.
 */
#include "platform/AdsManagerQv.h"

#include "engine/types/TypeRegistry.h"
#include "framework/Log.h"
#include "host/AndroidBridge.h"
#include "platform/AdMediationQv.h"
#include "platform/AdmobV2Qv.h"
#include "platform/AdsManager.h"
#include "platform/AnalysisAds.h"
#include "platform/AndroidRecMsg.h"
#include "platform/ConsentAdmob.h"
#include "platform/GameManager.h"

ENGINE_CLASS(AdsManagerQv, engine::MonoBehaviour) {}

// Defined here because destroying the pointer needs the complete AdmobV2Qv, which the header only
// declares.
std::unique_ptr<AdmobV2Qv> AdsManagerQv::admobQv;

void AdsManagerQv::Awake() {
    // Set on each Awake, so a later component becomes the current one even though bInit keeps the
    // system from starting again.
    adsManagerQv = this;
    if (!bInit && !GameManager::bTestMode) init();
}

void AdsManagerQv::init() {
    // Settled before the adapters' Init, which takes the answer.
    isShowNonPersonalizedAdRequests = NonPersonalized();
    QX::Log::i(std::string("isShowNonPersonalizedAdRequests:") + (isShowNonPersonalizedAdRequests ? "true" : "false"));
    bInit = true;
    ConsentAdmob::onConsentChanged = &AdsManagerQv::ConsentChanged;
    adMediationsQv = CreateMediationAdapters();
    for (const std::shared_ptr<AdMediationQv>& adapter : adMediationsQv) adapter->Init();
    admobQv = std::make_unique<AdmobV2Qv>();
    admobQv->init();
}

// Non-personalised when the consent dialog's stored answer or the phone's consent library
// asks for it, and while a user in the area, or of a place not known yet, has not answered.
bool AdsManagerQv::NonPersonalized() {
    // A stored answer that already asks for it decides alone; the Android class is read only
    // otherwise, and not in the editor.
    if (ConsentAdmob::RequestsNonPersonalized()) return true;
    return !GameManager::IsEditor() &&
           host::AndroidJavaClass(ConsentLibraryQv::kClassName).GetStaticBool("isShowNonPersonalizedAdRequests");
}

void AdsManagerQv::ConsentChanged() {
    // An answer given before the start needs no work, since init reads it itself.
    if (!bInit) return;
    isShowNonPersonalizedAdRequests = NonPersonalized();
    // Init runs again on the same adapters, so every adapter must bear repeated calls.
    for (const std::shared_ptr<AdMediationQv>& adapter : adMediationsQv) adapter->Init();
}

host::AdRequest AdsManagerQv::NewRequest() {
    host::AdRequest request;
    // The flag is read as each request is built; one made before a new answer keeps the old
    // setting.
    if (isShowNonPersonalizedAdRequests) request.extras.emplace("npa", "1");
    return request;
}

// Without the units (the system never started) nothing is ready.
bool AdsManagerQv::hasRewardAds() { return admobQv && admobQv->hasRewardAds(); }

bool AdsManagerQv::hasInterstitialAds() { return admobQv && admobQv->hasInterstitialAds(); }

bool AdsManagerQv::ServeReward() {
    // Counted before the units are asked, so unserved requests are recorded as well; ShowReward
    // follows only when a unit accepted.
    AnalysisAds::ShouldShowReward();
    if (admobQv && admobQv->showReward()) {
        AnalysisAds::ShowReward();
        return true;
    }
    AndroidRecMsg::Receive(AndroidRecMsg::NotAdmobReward);
    return false;
}

bool AdsManagerQv::ServeInterstitial() {
    AnalysisAds::ShouldShowInterstitial();
    if (admobQv && admobQv->showInterstitial()) {
        AnalysisAds::ShowInterstitial();
        return true;
    }
    AndroidRecMsg::Receive(AndroidRecMsg::NotAdmobFull);
    return false;
}

void AdsManagerQv::showRewardedVideoAdOnly() { ServeReward(); }

void AdsManagerQv::showRewardedVideoAd() {
    if (!ServeReward()) AdsManager::ShowAdsQv();
}

void AdsManagerQv::showInterstitialAd() {
    // The NotAdmobFull message has already been sent inside ServeInterstitial when the house ad is
    // asked for.
    if (!ServeInterstitial()) AdsManager::ShowAdsQv();
}

void AdsManagerQv::showInterstitialAdOnly() { ServeInterstitial(); }

void AdsManagerQv::displayBanner() {
    if (admobQv) {
        admobQv->showBanner();
    } else {
        // With no units yet, the wish is kept in their static flag.
        AdmobV2Qv::bShowBanner = true;
    }
}

void AdsManagerQv::hideBanner() {
    if (admobQv) admobQv->hideBanner();
}

void AdsManagerQv::StartCheckAdOpen(QX::Run<> ac) {
    QX::Log::i("StartCheckAdOpen");
    action2 = std::move(ac);
    // Without the stop, an earlier check would run the new action too soon: with calls at 0 s and
    // 2 s it would fire at 3 s instead of 5 s.
    if (m_OpenCheck) engine::StopCoroutine(*this, m_OpenCheck);
    m_OpenCheck = engine::StartCoroutine(*this, CheckAdOpen());
}

void AdsManagerQv::StartWait(QX::Run<> ac) {
    // Earlier waits go on and share this field: calls at 0 s and 10 s run the second action at 30
    // s and again at 40 s.
    action = std::move(ac);
    engine::StartCoroutine(*this, Wait());
}

engine::Routine AdsManagerQv::Wait() {
    co_await engine::WaitForSecondsRealtime{kWaitSeconds};
    // Runs a copy, so the action may itself call StartWait and replace the field while it is
    // running.
    if (QX::Run<> run = action) run();
}

engine::Routine AdsManagerQv::CheckAdOpen() {
    co_await engine::WaitForSecondsRealtime{kOpenCheckSeconds};
    // Cleared before the action runs; otherwise an action that calls StartCheckAdOpen would stop
    // the very routine it is running in.
    m_OpenCheck = 0;
    if (QX::Run<> run = action2) run();
}
