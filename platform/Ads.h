#pragma once
// The scene side of the ads facade: where each request goes, to the in-engine ad units
// (orbitSdk) or to the Android ads class, and the pending interstitial continuation that
// the bridge receiver ends.
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "framework/Run.h"
#include "host/AndroidBridge.h"

class AdsFromResume : public engine::MonoBehaviour {
public:
    // The ad-on-resume flag; leaving the app for another screen clears it.
    static inline bool bShowAdsFromResume = true;

    // The ad simulator's "Click to Continue" overlay, when there is a simulator.
    void ShowContinue();
};

class Ads : public AdsFromResume {
public:
    static inline engine::Ref<Ads> ads;
    static inline bool orbitSdk = true;
    static inline bool bShowQvAd = true;
    static inline const std::string adsManagerClass = "qv.qvsdk.AdsManager";
    // An interstitial request is pending, with its continuation.
    static inline bool bShowAdmobIng = false;
    static inline QX::Run<> action;

    bool hasRewardAds();
    bool hasInterstitialAds();
    void showRewardedVideoAd();
    void showRewardedVideoAd(const std::string& rItem);
    void showInterstitialAd(QX::Run<> act);
    void showInterstitialAdNoAdQv(QX::Run<> act);
    void displayBanner();
    void hideBanner();

    void ShowNetworkError();
    void ShowAdsQv();
    void ShowAdsExitQv();
    void ShowNative();
    bool IsNativeReady();
    void HideNative();
    void LoadNative();

    // The common steps of both interstitial requests: the continuation is stored, replacing
    // any earlier one, and the request is pending.
    static void BeginInterstitial(QX::Run<> act);

protected:
    void Awake() override;

private:
    host::AndroidJavaClass& Android();
    std::optional<host::AndroidJavaClass> jc;
};
