#pragma once
// Ad placement names kept for the ad screens' templates; the code names its placements itself.
namespace QX {

struct Define {
    static constexpr const char* AD_BONUS_REWARD = "BounsReward";
    static constexpr const char* AD_HOME_BANNER = "MainBanner";
    static constexpr const char* AD_MAIN_NATIVE = "MainNative";
    static constexpr const char* AD_MAIN_INTER = "MainInter";
};

} // namespace QX
