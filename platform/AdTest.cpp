/*
 * Wires the buttons of two test screens to ad calls. ENGINE_CLASS registers the button fields by
 * name, and each Awake binds the buttons to the screen's methods, which then run on clicks. One
 * screen calls methods of the scene's Ads component, the other the static functions of AdsManager.
 */
#include "platform/AdTest.h"

#include "engine/types/TypeRegistry.h"
#include "framework/Log.h"
#include "platform/Ads.h"
#include "platform/AdsManager.h"
#include "platform/ButtonBinding.h"
#include "platform/GameInterface.h"
#include "platform/GameManager.h"

ENGINE_CLASS(AdsTest, engine::MonoBehaviour) {
    c.Field("fullAdsButton", &AdsTest::fullAdsButton);
    c.Field("rewardAdsButton", &AdsTest::rewardAdsButton);
}

ENGINE_CLASS(AdTest, engine::MonoBehaviour) {
    c.Field("fullAdsButton", &AdTest::fullAdsButton);
    c.Field("rewardButton", &AdTest::rewardButton);
    c.Field("showBannerButton", &AdTest::showBannerButton);
    c.Field("hideBannerButton", &AdTest::hideBannerButton);
    c.Field("showNativeButton", &AdTest::showNativeButton);
    c.Field("hideNativeButton", &AdTest::hideNativeButton);
    c.Field("loadNativeButton", &AdTest::loadNativeButton);
}

namespace {

// The scene's Ads component, which this screen calls without the facade; its absence is logged.
Ads* SceneAds() {
    // Ads::Awake fills this pointer, so null can also mean that the component has not woken yet.
    // The click handlers then do nothing beyond this log line.
    if (!Ads::ads) QX::Log::e("AdsTest: there is no Ads component in the scene");
    return Ads::ads.get();
}

} // namespace

void AdsTest::Awake() {
    GameManager::SetPackage(kPackage);
    BindButton(*this, fullAdsButton, &AdsTest::FullAdsBtn);
    BindButton(*this, rewardAdsButton, &AdsTest::RewardAdsBtn);
}

void AdsTest::FullAdsBtn() {
    // The empty braces are an empty action, which Ads stores over whatever action an earlier
    // request left there.
    if (Ads* ads = SceneAds()) ads->showInterstitialAd({});
}

void AdsTest::RewardAdsBtn() {
    if (Ads* ads = SceneAds()) ads->showRewardedVideoAd();
}

void AdTest::Awake() {
    // Installed before the buttons are bound, so no click on this screen can ask for an ad while
    // another GameInterface is still in place.
    GameInterface::SetInterface(std::make_shared<GameImpTest>());
    BindButton(*this, fullAdsButton, &AdTest::ClickFullads);
    BindButton(*this, rewardButton, &AdTest::ClickReward);
    BindButton(*this, showBannerButton, &AdTest::ShowBanner);
    BindButton(*this, hideBannerButton, &AdTest::HideBanner);
    BindButton(*this, showNativeButton, &AdTest::ShowNative);
    BindButton(*this, hideNativeButton, &AdTest::HideNative);
    BindButton(*this, loadNativeButton, &AdTest::LoadNative);
}

void AdTest::ClickFullads() { AdsManager::ShowFullAds({}, kPlacement, true); }
void AdTest::ClickReward() { AdsManager::ShowRewardAds(kPlacement, std::nullopt); }
void AdTest::ShowBanner() { AdsManager::ShowBanner(); }
void AdTest::HideBanner() { AdsManager::HideBanner(); }
void AdTest::ShowNative() { AdsManager::ShowNative(kPlacement); }

// Hiding is followed at once by a new load request, so that another native ad can be ready for the
// next show. The load button makes the same request without hiding anything.
void AdTest::HideNative() {
    AdsManager::HideNative();
    AdsManager::LoadNative();
}

void AdTest::LoadNative() { AdsManager::LoadNative(); }
