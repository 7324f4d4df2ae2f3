#pragma once
// Starts the in-engine ad system once per process (not in test mode): the consent answer for
// ad requests, the mediation adapters and the ad units with their priority chains. It also
// runs the units' two delayed actions in real time: the 30 s wait after a rewarded request
// found nothing ready, and the 3 s check that a shown interstitial opened.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "framework/Run.h"
#include "host/AdsSdk.h"

class AdMediationQv;
class AdmobV2Qv;

class AdsManagerQv : public engine::MonoBehaviour {
public:
    static inline engine::Ref<AdsManagerQv> adsManagerQv;
    static std::unique_ptr<AdmobV2Qv> admobQv;
    static inline bool bInit = false;
    // Ad requests and the networks are to be non-personalised: read when the system starts
    // and again whenever the user answers the consent question.
    static inline bool isShowNonPersonalizedAdRequests = false;
    static inline std::vector<std::shared_ptr<AdMediationQv>> adMediationsQv;

    // What the 30 s wait and the open check run when they end.
    QX::Run<> action;
    QX::Run<> action2;

    static void init();
    // A new consent answer: the following requests and the networks' adapters take it.
    static void ConsentChanged();
    static bool hasRewardAds();
    static bool hasInterstitialAds();
    static void showRewardedVideoAdOnly();
    static void showRewardedVideoAd();
    static void showInterstitialAd();
    static void showInterstitialAdOnly();
    static void displayBanner();
    static void hideBanner();

    // An ad request, non-personalised ("npa" = "1") when the user chose so.
    static host::AdRequest NewRequest();

    // Starts the open check of a shown interstitial, cancelling the one still pending.
    void StartCheckAdOpen(QX::Run<> ac);
    // Starts a further 30 s wait that runs `action` as it then is.
    void StartWait(QX::Run<> ac);

    static constexpr float kWaitSeconds = 30;
    static constexpr float kOpenCheckSeconds = 3;

protected:
    void Awake() override;

private:
    static bool NonPersonalized();
    // Ask the units; a request that none serves ends with its "Not..." message.
    static bool ServeReward();
    static bool ServeInterstitial();
    engine::Routine Wait();
    engine::Routine CheckAdOpen();
    engine::RoutineId m_OpenCheck = 0;
};
