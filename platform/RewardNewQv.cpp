/*
 * Loads and shows one rewarded ad and passes the work along a chain of units. loadRewardedVideoAd
 * creates the ad object if there is none and sends the request; the callbacks set in
 * newRewardedVideoAd keep the flags up to date. A failed load moves on to nextReward, while a
 * closed ad or a failed show starts again at highestReward. init has to come first, as it supplies
 * the ad unit id and both links.
 */
#include "platform/RewardNewQv.h"

#include "engine/core/Time.h"
#include "framework/Log.h"
#include "platform/AdsManagerQv.h"
#include "platform/AnalysisAds.h"
#include "platform/AndroidRecMsg.h"

void RewardNewQv::init(const std::string& adUnitId, RewardNewQv* next, RewardNewQv* highest) {
    rewardId = adUnitId;
    nextReward = next;
    highestReward = highest;
    id = sId++;
}

void RewardNewQv::newRewardedVideoAd() {
    rewardedAd = host::RewardedAd::Create(rewardId);
    rewardedAd->OnAdLoaded = [this] {
        isLoading = false;
        QX::Log::i("Reward " + std::to_string(id) + " loaded");
        rewardedVideoAdLoaded = true;
        AnalysisAds::LoadedReward();
    };
    rewardedAd->OnAdFailedToLoad = [this](const std::string& message) {
        isLoading = false;
        QX::Log::i("Reward " + std::to_string(id) + " load fail " + message);
        rewardedAd = nullptr;
        rewardedVideoAdLoaded = false;
        // The last unit has no next one, so the chain stops there until something asks for a load
        // again.
        if (nextReward) nextReward->loadRewardedVideoAd();
        AnalysisAds::RewardLoadFail(message);
    };
    rewardedAd->OnAdOpening = [this] {
        isLoading = false;
        QX::Log::i("Reward " + std::to_string(id) + " opening");
    };
    rewardedAd->OnAdFailedToShow = [this](const std::string& message) {
        isLoading = false;
        QX::Log::i("Reward " + std::to_string(id) + " fail show " + message);
        DropAndReloadFromTop();
        AnalysisAds::RewardShowFail();
    };
    rewardedAd->OnAdClosed = [this] {
        QX::Log::i("Reward " + std::to_string(id) + " close");
        isLoading = false;
        DropAndReloadFromTop();
    };
    rewardedAd->OnUserEarnedReward = [this](const host::Reward&) {
        QX::Log::i("Reward " + std::to_string(id) + " reward");
        rewardedVideoAdLoaded = false;
        isLoading = false;
        AndroidRecMsg::Receive(AndroidRecMsg::AdmobReward);
        AnalysisAds::CompleteReward();
    };
}

void RewardNewQv::DropAndReloadFromTop() {
    rewardedVideoAdLoaded = false;
    rewardedAd = nullptr;
    // The top unit may be this one, so the used ad is dropped before the call; the load then
    // creates a new object.
    highestReward->loadRewardedVideoAd();
}

void RewardNewQv::loadRewardedVideoAd() {
    if (!rewardedAd) newRewardedVideoAd();
    if (rewardedAd->IsLoaded()) {
        QX::Log::i("load reward " + std::to_string(id) + " loaded");
        rewardedVideoAdLoaded = true;
        return;
    }
    float passed = engine::Time::realtimeSinceStartup() - startLoadingTime;
    // A request under way holds back a second one until the time-out: after 5 s the call returns,
    // after 13 s it sends a new request.
    if (isLoading && passed <= loadTimeOut) {
        QX::Log::i("isLoading:" + std::string(isLoading ? "true" : "false") + "Time:" + std::to_string(passed) +
                   "return reward " + std::to_string(id) + " loading");
        return;
    }
    rewardedVideoAdLoaded = false;
    host::AdRequest request = AdsManagerQv::NewRequest();
    startLoadingTime = engine::Time::realtimeSinceStartup();
    isLoading = true;
    rewardedAd->LoadAd(request);
    // Counted for the top unit alone, so a pass down the chain is one request in the statistics.
    if (highestReward && highestReward->id == id) AnalysisAds::RewardRequest();
    QX::Log::i("rewardedAd " + std::to_string(id) + " loading");
}

bool RewardNewQv::showReward() {
    if (!hasRewardAds2()) return false;
    rewardedAd->Show();
    return true;
}
