/*
 * Each public method pairs one step constant with the placement string of its ad kind and hands
 * both to Raise, which builds the event name, logs it and sends it to Analysis. The placement
 * strings are shared static state that these methods only read, so a placement has to be set
 * before the steps that should carry it are reported.
 */
#include "platform/AnalysisAds.h"

#include "framework/Log.h"
#include "platform/Analysis.h"

void AnalysisAds::Raise(const std::string& step, const std::string& placement) {
    // With strRewardPos "shop", ShouldShowReward gives "ShouldShowReward_A_shop_v2"; a placement
    // never set leaves two underscores together, "ShouldShowReward_A__v2".
    std::string name = step + "_" + placement + "_" + version;
    QX::Log::i(name);
    Analysis::Event(name + "_");
    Analysis::Event(name, 1);
}

void AnalysisAds::ShouldShowInterstitial() { Raise(Str_ShouldShowInterstitial, strInterstitialPos); }
void AnalysisAds::ShowInterstitial() { Raise(Str_ShowInterstitial, strInterstitialPos); }
void AnalysisAds::LoadedInterstitial() { Raise(Str_LoadedInterstitial, strInterstitialPos); }
void AnalysisAds::InterstitialRequest() { Raise(Str_InterstitialRequest, strInterstitialPos); }
void AnalysisAds::InterstitialLoadFail(const std::string& error) {
    // The error text becomes part of the name, ahead of the placement: error "3" at "home" gives
    // "InterstitialLoadFail_A_error:3_home_v2", so each different text counts as an event of its
    // own.
    Raise(std::string(Str_InterstitialLoadFail) + "_error:" + error, strInterstitialPos);
}
void AnalysisAds::InterstitialShowFail() { Raise(Str_InterstitialShowFail, strInterstitialPos); }
void AnalysisAds::ShouldShowReward() { Raise(Str_ShouldShowReward, strRewardPos); }
void AnalysisAds::ShowReward() { Raise(Str_ShowReward, strRewardPos); }
void AnalysisAds::LoadedReward() { Raise(Str_LoadedReward, strRewardPos); }
void AnalysisAds::RewardRequest() { Raise(Str_RewardRequest, strRewardPos); }
void AnalysisAds::CompleteReward() { Raise(Str_CompleteReward, strRewardPos); }
void AnalysisAds::RewardShowFail() { Raise(Str_RewardShowFail, strRewardPos); }
void AnalysisAds::RewardLoadFail(const std::string& error) {
    Raise(std::string(Str_RewardLoadFail) + "_error:" + error, strRewardPos);
}
void AnalysisAds::ShouldShowNative() { Raise(Str_ShouldShowNative, strNativePos); }
void AnalysisAds::ShowNative() { Raise(Str_ShowNative, strNativePos); }
void AnalysisAds::NativeRequest() { Raise(Str_NativeRequest, strNativePos); }
void AnalysisAds::LoadedNative() { Raise(Str_LoadedNative, strNativePos); }
