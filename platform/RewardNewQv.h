#pragma once
// One rewarded unit of the rewarded waterfall: one ad object per ad, loaded with a 12 s
// time-out, shown when asked; an earned reward goes to the bridge receiver as "AdmobReward",
// whatever the close does.
#include <memory>
#include <string>

#include "host/AdsSdk.h"

class RewardNewQv {
public:
    std::string rewardId;
    int id = 0;
    RewardNewQv* nextReward = nullptr;
    RewardNewQv* highestReward = nullptr;
    std::shared_ptr<host::RewardedAd> rewardedAd;
    bool rewardedVideoAdLoaded = false;
    bool isLoading = false;
    float startLoadingTime = -10000;
    float loadTimeOut = 12;

    static inline int sId = 0;

    void init(const std::string& adUnitId, RewardNewQv* next, RewardNewQv* highest);
    void loadRewardedVideoAd();
    void newRewardedVideoAd();
    bool showReward();
    bool hasRewardAds2() const { return rewardedAd && rewardedAd->IsLoaded(); }
    bool hasRewardAds() const { return rewardedVideoAdLoaded; }

private:
    // The ad is gone (closed or failed to show): the waterfall loads again from the top.
    void DropAndReloadFromTop();
};
