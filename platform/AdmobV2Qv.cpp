/*
 * Builds the ad units and picks the one that serves each request. init reads the ids first and
 * creates the units last, because each waterfall is built from the ids as they are at that moment.
 * When no unit is ready, a show call starts a load at the top of the waterfall and returns false,
 * so the caller may ask again later. The flags and the tie counter are static and so shared
 * between instances.
 */
#include "platform/AdmobV2Qv.h"

#include "framework/Log.h"
#include "host/AdsSdk.h"
#include "host/AndroidBridge.h"
#include "platform/Ads.h"
#include "platform/AdsId.h"
#include "platform/AdsManager.h"
#include "platform/AdsManagerQv.h"
#include "platform/AdUnitWaterfall.h"
#include "platform/GameManager.h"

// Call it once: Build appends, so a second call would add three more units of each kind while the
// loads still went to the first ones.
void AdmobV2Qv::init() {
    InitIds();
    if (host::AdsSdk* sdk = host::AdsSdk::Current()) {
        sdk->Initialize(AdsId::appId);
        sdk->InitializeMopub(AdsId::mopubUnitId);
    }
    if (bLoadBanner) CreateBanners();
    if (bLoadNative) AdsManager::LoadNative();
    CreateInterstitialAds();
    CreateRewardedVideoAds();
}

// In the editor the ids keep the values they already have. Elsewhere each entry of Fields pairs a
// name with a pointer to the id, and the Java class's answer is written through it, whatever it
// is.
void AdmobV2Qv::InitIds() {
    if (GameManager::IsEditor()) return;
    host::AndroidJavaClass ids("qv.qvsdk.ads.AdsId");
    for (auto [name, value] : AdsId::Fields()) {
        *value = ids.GetStaticString(name);
        QX::Log::i(std::string("AdsId.") + name + ":" + *value);
    }
}

void AdmobV2Qv::CreateBanners() {
    AdUnitWaterfall<BannerQv>::Build(bannerArray,
                                     {AdsId::admobBannerHId, AdsId::admobBannerMId, AdsId::admobBannerLId});
    bannerArray.front()->loadBanner();
}

void AdmobV2Qv::CreateInterstitialAds() {
    AdUnitWaterfall<InterstitialQv>::Build(interstitialQvArray1,
                                           {AdsId::admobFullHId, AdsId::admobFullMId, AdsId::admobFullLId});
    interstitialQvArray1.front()->loadInterstitialAd();
}

void AdmobV2Qv::CreateRewardedVideoAds() {
    AdUnitWaterfall<RewardNewQv>::Build(rewardArray1,
                                        {AdsId::admobRewardHId, AdsId::admobRewardMId, AdsId::admobRewardLId});
    rewardArray1.front()->loadRewardedVideoAd();
}

bool AdmobV2Qv::showBanner() {
    if (!bLoadBanner) return false;
    // Set before a unit is tried, so the wish for a banner stays on record even when this call
    // returns false.
    bShowBanner = true;
    for (auto& unit : bannerArray) {
        if (!unit->bBannerLoaded) continue;
        unit->showBanner();
        return true;
    }
    if (!bannerArray.empty()) bannerArray.front()->loadBanner();
    return false;
}

void AdmobV2Qv::hideBanner() {
    if (!bLoadBanner) return;
    bShowBanner = false;
    for (auto& unit : bannerArray) unit->hideBanner();
}

// Takes each chain's first ready index, -1 for none. The lower index, meaning the higher priority,
// wins, and -1 loses to a real index: (0, 1) gives 1 and (-1, 2) gives 2. Equal indexes alternate
// through count, which interstitials and rewards share: starting from 0, the first tie gives 1 and
// the next gives 2.
int AdmobV2Qv::ChooseChain(int r1, int r2) {
    if (r1 == -1 && r2 == -1) return 0;
    if (r1 < r2) return r1 != -1 ? 1 : 2;
    if (r2 < r1) return r2 != -1 ? 2 : 1;
    ++count;
    return count % 2 == 1 ? 1 : 2;
}

// The index found only decides the chain. ShowFirst then starts at the top of that chain again and
// moves on to the next unit when one does not show.
bool AdmobV2Qv::showInterstitial() {
    switch (ChooseChain(hasInterstitialAdsAtPosFrom1(), hasInterstitialAdsAtPosFrom2())) {
    case 1: return showInterstitial1();
    case 2: return showInterstitial2();
    default:
        if (!interstitialQvArray1.empty()) interstitialQvArray1.front()->loadInterstitialAd();
        if (!interstitialQvArray2.empty()) interstitialQvArray2.front()->loadInterstitialAd();
        return false;
    }
}

bool AdmobV2Qv::showReward() {
    switch (ChooseChain(hasRewardAdsAtPosFrom1(), hasRewardAdsAtPosFrom2())) {
    case 1: return showReward1();
    case 2: return showReward2();
    default:
        if (!rewardArray1.empty()) rewardArray1.front()->loadRewardedVideoAd();
        // The second chain's load is handed to the manager's wait instead of being started here.
        // The callback holds this, so the object has to be alive when it runs.
        if (AdsManagerQv* manager = AdsManagerQv::adsManagerQv.get()) manager->StartWait([this] { loadReward2(); });
        if (Ads* ads = Ads::ads.get()) ads->ShowNetworkError();
        return false;
    }
}

// A true here is no promise that showInterstitial finds a unit: that method asks each unit's
// hasInterstitialAd instead of reading this flag.
bool AdmobV2Qv::hasInterstitialAds() const {
    for (const auto* chain : {&interstitialQvArray1, &interstitialQvArray2}) {
        for (const auto& unit : *chain) {
            if (unit->interstitialAdLoaded) return true;
        }
    }
    return false;
}

bool AdmobV2Qv::hasRewardAds() const {
    for (const auto* chain : {&rewardArray1, &rewardArray2}) {
        for (const auto& unit : *chain) {
            if (unit->rewardedVideoAdLoaded) return true;
        }
    }
    return false;
}

void AdmobV2Qv::loadReward2() {
    QX::Log::i("loadReward2...");
    if (!rewardArray2.empty()) rewardArray2.front()->loadRewardedVideoAd();
}
