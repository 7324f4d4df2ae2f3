#pragma once
// The ads test screens of the test scene, whose buttons reach the ads directly. AdsTest goes
// straight to the Ads component under another product's package id; AdTest goes through the
// ads facade with the placement "Test", and rewards earned from it do nothing.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"

class AdsTest : public engine::MonoBehaviour {
public:
    static constexpr const char* kPackage = "com.qo.zavrent";

    engine::Ref<engine::Button> fullAdsButton;
    engine::Ref<engine::Button> rewardAdsButton;

    void FullAdsBtn();
    void RewardAdsBtn();

protected:
    void Awake() override;
};

class AdTest : public engine::MonoBehaviour {
public:
    static constexpr const char* kPlacement = "Test";

    engine::Ref<engine::Button> fullAdsButton;
    engine::Ref<engine::Button> rewardButton;
    engine::Ref<engine::Button> showBannerButton;
    engine::Ref<engine::Button> hideBannerButton;
    engine::Ref<engine::Button> showNativeButton;
    engine::Ref<engine::Button> hideNativeButton;
    engine::Ref<engine::Button> loadNativeButton;

    void ClickFullads();
    void ClickReward();
    void ShowBanner();
    void HideBanner();
    void ShowNative();
    void HideNative();
    void LoadNative();

protected:
    void Awake() override;
};
