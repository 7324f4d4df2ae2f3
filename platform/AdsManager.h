#pragma once
// The game's one door to advertisements: whether a rewarded ad is ready, rewarded and
// interstitial requests with their placements (labels that name the request in the ad
// analytics), the bottom banner, native ads and the Android side's house ads. Every
// request ends through the bridge receiver: a reward runs the reward action once, and the
// interstitial continuation always runs exactly once.
#include <optional>
#include <string>

#include "framework/Run.h"

// Banner positions, in the order of the ads SDK's own.
enum class AdPos : int { Top = 0, Bottom = 1, TopLeft = 2, TopRight = 3, BottomLeft = 4, BottomRight = 5, Center = 6 };

class AdsManager {
public:
    // Where the banner units place new banners.
    static inline AdPos bannerPos = AdPos::Top;

    static bool HasRewardAds();
    static bool HasInterstitialAds();
    // The screens' form: the action runs when the reward is earned (pass -1 and no item).
    static void ShowRewardAds(QX::Run<> action, const std::string& pos, int i,
                              const std::optional<std::string>& rewardItem);
    // As above, keeping whatever reward action is stored.
    static void ShowRewardAds(int i, const std::string& pos, const std::optional<std::string>& rewardItem);
    static void ShowRewardAds(const std::string& pos, const std::optional<std::string>& rewardItem);
    // With bNoAdqv false and no interstitial ready, the Android side's house ad follows.
    static void ShowFullAds(QX::Run<> action, const std::string& pos, bool bNoAdqv);
    static void ShowFullAdsNoAdQv(QX::Run<> action, const std::string& pos);
    static void ShowBanner();
    static void HideBanner();
    static void SetBannerPos(AdPos adPos) { bannerPos = adPos; }
    static void SetLoadBanner(bool bLoad);
    static void SetLoadNative(bool bLoad);
    static void ShowNative(const std::string& pos);
    static void HideNative();
    static bool IsNativeReady();
    static void LoadNative();
    static void ShowAdsQv();
    static void ShowAdsExitQv();
    static void SetResumeAd(bool b);
};
