/*
 * Sorts a message by exact text into three outcomes: end the interstitial, pay a reward, or start
 * the first ad. Text that matches none of them is only logged. The interstitial state lives in
 * Ads, as a showing flag and a continuation that runs at most once.
 */
#include "platform/AndroidRecMsg.h"

#include "engine/types/TypeRegistry.h"
#include "framework/Log.h"
#include "platform/Ads.h"
#include "platform/GameInterface.h"

ENGINE_CLASS(AndroidRecMsg, engine::MonoBehaviour) {
    c.Method("ReceiveFromAndroid", &AndroidRecMsg::ReceiveFromAndroid);
}

void AndroidRecMsg::EndInterstitial() {
    Ads::bShowAdmobIng = false;
    // Taken before it runs: a continuation that asks for the next interstitial keeps that one.
    QX::Run<> continuation = std::move(Ads::action);
    // Cleared by hand because a move need not leave the source empty; a second closing message
    // then finds nothing to run.
    Ads::action = nullptr;
    if (continuation) continuation();
}

void AndroidRecMsg::Receive(std::string_view str) {
    QX::Log::i("unitlog:" + std::string(str));
    if (str == AdClosed || str == NotAdmobReward || str == NotAdmobFull) {
        EndInterstitial();
    } else if (str == AdmobFullOpened) {
        // Unlike the closing messages, this one counts only while an interstitial is marked as
        // showing.
        if (Ads::bShowAdmobIng) EndInterstitial();
    } else if (str == AdmobReward || str == OrbitAdsReward || str == ChartboostAdsReward || str == Reward) {
        if (GameInterface::gameInterface) GameInterface::gameInterface->Reward(std::string(str));
    } else if (str == FirstInterstitialAd) {
        if (GameInterface::gameInterface) GameInterface::gameInterface->StartAd();
    }
}
