/*
 * Gates the game's calls to the Android side: in the editor or test mode they are dropped or only
 * logged, otherwise they go on to O3dCall, AdsManager or the Java classes. Calls that bring up
 * another screen pass through LeaveFor, while score and achievement reports do their own mode
 * check and leave the resume-ad flag alone. The exit and more-games actions are handed to the
 * interstitial call, or run at once where ads are off.
 */
#include "platform/GameManager.h"

#include "engine/platform/UrlOpener.h"
#include "framework/Log.h"
#include "host/AndroidBridge.h"
#include "host/Phone.h"
#include "platform/Ads.h"
#include "platform/AdsManager.h"
#include "platform/LogsQv.h"
#include "platform/O3dCall.h"

bool GameManager::IsEditor() {
    // With no current phone the answer is false, so calls then go through to the platform.
    host::Phone* phone = host::Phone::Current();
    return phone && phone->runsInEditor();
}

// The body can sit here because its callers are all in this file.
template <class Call>
void GameManager::LeaveFor(Call call) {
    if (IsEditorOrTestMode()) return;
    AdsManager::SetResumeAd(false);
    call();
}

void GameManager::RateGame() {
    LeaveFor([] { O3dCall::RateGame(); });
}
void GameManager::ShareOther() {
    LeaveFor([] { O3dCall::ShareOther(); });
}
void GameManager::OpenDownload(const std::string& pName) {
    // Capturing pName by reference works because LeaveFor runs the call before it returns.
    LeaveFor([&] { O3dCall::OpenDownload(pName); });
}
void GameManager::ShowLeaderboardsRequested() {
    LeaveFor([] { O3dCall::ShowLeaderboardsRequested(); });
}
void GameManager::ShowAchievementsRequested() {
    LeaveFor([] { O3dCall::ShowAchievementsRequested(); });
}

void GameManager::submitScore(const std::string& lbItem, int score) {
    if (IsEditorOrTestMode()) {
        QX::Log::i("submitScore:" + std::to_string(score));
        return;
    }
    O3dCall::submitScore(lbItem, score);
}

void GameManager::unlockAchievement(const std::string& amItem) {
    if (!IsEditorOrTestMode()) O3dCall::unlockAchievement(amItem);
}

// The state is set ahead of the mode check, so it changes in the editor and test mode too.
void GameManager::InterstitialBeforeLeaving(QX::Run<> action, GameStateQv state, const char* name) {
    SetGameState(state);
    QX::Log::i(std::string("Qv++") + name);
    if (!IsEditorOrTestMode()) {
        AdsManager::ShowFullAdsNoAdQv(std::move(action), name);
    } else if (action) {
        action();
    }
}

void GameManager::ExitGame(QX::Run<> action) {
    InterstitialBeforeLeaving(std::move(action), GameStateQv::EXIT, "ExitGame");
}
void GameManager::MoreGame(QX::Run<> action) {
    InterstitialBeforeLeaving(std::move(action), GameStateQv::MORE, "MoreGame");
}

void GameManager::OpenPrivateURL() {
    if (IsEditorOrTestMode()) {
        LogsQv::Log("OpenPrivateURL");
        return;
    }
    // Inside the EEA the consent dialog takes the place of the privacy page.
    host::AndroidJavaObject consent("com.admob.eu.consent.AdMobEUConsent");
    if (consent.GetStaticBool("isLocationInEea")) {
        host::AndroidJavaClass(Ads::adsManagerClass).CallStatic("showConsentDialog");
        return;
    }
    engine::UrlOpener::Open(host::AndroidJavaClass("qv.qvsdk.ads.AdsId").GetStaticString("privacyPolicyUrl"));
}
