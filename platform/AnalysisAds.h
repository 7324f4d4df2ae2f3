#pragma once
// The ads layer's funnel events: each step of a kind of ad (wanted, shown, requested,
// loaded, failed, completed) reported under a name that carries the step and the placement
// of the latest request of that kind, "<step>_<placement>_v2", each twice (with a trailing
// "_" and no value, and with the value 1).
#include <string>

class AnalysisAds {
public:
    static inline std::string strInterstitialPos;
    static inline std::string strRewardPos;
    static inline std::string strNativePos;

    static constexpr const char* version = "v2";
    static constexpr const char* Str_ShouldShowInterstitial = "ShouldShowInterstitial_A";
    static constexpr const char* Str_ShowInterstitial = "ShowInterstitial_A";
    static constexpr const char* Str_LoadedInterstitial = "LoadedInterstitial_A";
    static constexpr const char* Str_InterstitialRequest = "InterstitialRequest_A";
    static constexpr const char* Str_InterstitialLoadFail = "InterstitialLoadFail_A";
    static constexpr const char* Str_InterstitialShowFail = "InterstitialShowFail_A";
    static constexpr const char* Str_ShouldShowReward = "ShouldShowReward_A";
    static constexpr const char* Str_ShowReward = "ShowReward_A";
    static constexpr const char* Str_LoadedReward = "LoadedReward_A";
    static constexpr const char* Str_RewardRequest = "RewardRequest_A";
    static constexpr const char* Str_CompleteReward = "CompleteReward_A";
    static constexpr const char* Str_RewardShowFail = "RewardShowFail_A";
    static constexpr const char* Str_RewardLoadFail = "RewardLoadFail_A";
    static constexpr const char* Str_ShouldShowNative = "ShouldShowNative_A";
    static constexpr const char* Str_ShowNative = "ShowNative_A";
    static constexpr const char* Str_NativeRequest = "NativeRequest_A";
    static constexpr const char* Str_LoadedNative = "LoadedNative_A";

    static void ShouldShowInterstitial();
    static void ShowInterstitial();
    static void LoadedInterstitial();
    static void InterstitialRequest();
    static void InterstitialLoadFail(const std::string& error);
    static void InterstitialShowFail();
    static void ShouldShowReward();
    static void ShowReward();
    static void LoadedReward();
    static void RewardRequest();
    static void CompleteReward();
    static void RewardShowFail();
    static void RewardLoadFail(const std::string& error);
    static void ShouldShowNative();
    static void ShowNative();
    static void NativeRequest();
    static void LoadedNative();

private:
    static void Raise(const std::string& step, const std::string& placement);
};
