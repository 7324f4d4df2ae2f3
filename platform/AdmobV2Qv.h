#pragma once
// The in-engine ad units: one banner waterfall and two chains each of interstitial and
// rewarded units (the second chains stay empty), and the choice of the chain and unit that
// serves a request.
#include <memory>
#include <vector>

#include "platform/BannerQv.h"
#include "platform/InterstitialQv.h"
#include "platform/RewardNewQv.h"

class AdmobV2Qv {
public:
    std::vector<std::unique_ptr<BannerQv>> bannerArray;
    std::vector<std::unique_ptr<InterstitialQv>> interstitialQvArray1;
    std::vector<std::unique_ptr<InterstitialQv>> interstitialQvArray2;
    std::vector<std::unique_ptr<RewardNewQv>> rewardArray1;
    std::vector<std::unique_ptr<RewardNewQv>> rewardArray2;

    static inline bool bShowBanner = true;
    static inline bool bLoadBanner = true;
    static inline bool bLoadNative = false;
    // Ties between the two chains.
    static inline int count = 0;

    void init();
    void InitIds();
    void CreateBanners();
    void CreateInterstitialAds();
    void CreateRewardedVideoAds();

    bool showBanner();
    void hideBanner();
    bool showInterstitial();
    bool showReward();

    int hasInterstitialAdsAtPosFrom1() const {
        return FirstReady(interstitialQvArray1, &InterstitialQv::hasInterstitialAd);
    }
    int hasInterstitialAdsAtPosFrom2() const {
        return FirstReady(interstitialQvArray2, &InterstitialQv::hasInterstitialAd);
    }
    int hasRewardAdsAtPosFrom1() const { return FirstReady(rewardArray1, &RewardNewQv::hasRewardAds2); }
    int hasRewardAdsAtPosFrom2() const { return FirstReady(rewardArray2, &RewardNewQv::hasRewardAds2); }
    bool showInterstitial1() { return ShowFirst(interstitialQvArray1, &InterstitialQv::showInterstitial); }
    bool showInterstitial2() { return ShowFirst(interstitialQvArray2, &InterstitialQv::showInterstitial); }
    bool showReward1() { return ShowFirst(rewardArray1, &RewardNewQv::showReward); }
    bool showReward2() { return ShowFirst(rewardArray2, &RewardNewQv::showReward); }
    // By the units' own loaded flags.
    bool hasInterstitialAds() const;
    bool hasRewardAds() const;
    void loadReward2();

private:
    // Which chain serves: 1 or 2, or 0 when neither has a ready unit.
    static int ChooseChain(int r1, int r2);

    // The index of the first unit whose ad the ads SDK reports loaded, or -1.
    template <class Unit>
    static int FirstReady(const std::vector<std::unique_ptr<Unit>>& chain, bool (Unit::*ready)() const) {
        for (std::size_t i = 0; i < chain.size(); ++i) {
            if (((*chain[i]).*ready)()) return static_cast<int>(i);
        }
        return -1;
    }
    // Asks the units in order; true at the first that shows.
    template <class Unit>
    static bool ShowFirst(std::vector<std::unique_ptr<Unit>>& chain, bool (Unit::*show)()) {
        for (auto& unit : chain) {
            if (((*unit).*show)()) return true;
        }
        return false;
    }
};
