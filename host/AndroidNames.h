#pragma once
// The fixed names of the phone's Android side: its classes, their methods and fields, and
// the Android platform's intent and service names, as the game calls them.
#include <array>
#include <string_view>

namespace host::android {

inline constexpr std::string_view kAdsManager = "qv.qvsdk.AdsManager";
inline constexpr std::string_view kAdsId = "qv.qvsdk.ads.AdsId";
inline constexpr std::string_view kPlayGameManager = "qv.qvsdk.PlayGameManager";
inline constexpr std::string_view kFirebaseQv = "qv.qvsdk.firebase.FirebaseQv";
inline constexpr std::string_view kConsent = "com.admob.eu.consent.AdMobEUConsent";
// The engine's player class, whose static "currentActivity" is the running activity.
inline constexpr std::string_view kPlayerClass = "engine.player.PlayerActivity";
// Used to log and fail the access to the running activity; no handler is registered under it, so
// reading it by name through the bridge throws NoSuchMethodError.
inline constexpr std::string_view kCurrentActivity = "currentActivity";

// qv.qvsdk.AdsManager (static methods).
inline constexpr std::string_view kHasRewardAds = "hasRewardAds";
inline constexpr std::string_view kHasInterstitialAds = "hasInterstitialAds";
inline constexpr std::string_view kShowRewardedVideoAd = "showRewardedVideoAd";
inline constexpr std::string_view kShowInterstitialAd = "showInterstitialAd";
inline constexpr std::string_view kShowInterstitialAdOnly = "showInterstitialAdOnly";
inline constexpr std::string_view kDisplayBanner = "displayBanner";
inline constexpr std::string_view kHideBanner = "hideBanner";
// Keys are compared exactly, so the capital S matters here, unlike the lower-case start of its
// neighbours.
inline constexpr std::string_view kShowNetworkError = "ShowNetworkError";
inline constexpr std::string_view kShowAdsQv = "showAdsQv";
inline constexpr std::string_view kShowAdsExitQv = "showAdsExitQv";
inline constexpr std::string_view kShowNative = "showNative";
inline constexpr std::string_view kHideNative = "hideNative";
inline constexpr std::string_view kLoadNative = "loadNative";
inline constexpr std::string_view kIsNativeReady = "isNativeReady";
inline constexpr std::string_view kShowConsentDialog = "showConsentDialog";
// AndroidSide walks this list to define the class's methods, so a name added above but not here is
// unknown when called. The size must grow with the list.
inline constexpr std::array<std::string_view, 15> kAdsManagerMethods = {
    kHasRewardAds,  kHasInterstitialAds, kShowRewardedVideoAd, kShowInterstitialAd, kShowInterstitialAdOnly,
    kDisplayBanner, kHideBanner,         kShowNetworkError,    kShowAdsQv,          kShowAdsExitQv,
    kShowNative,    kHideNative,         kLoadNative,          kIsNativeReady,      kShowConsentDialog};

// qv.qvsdk.ads.AdsId (static text fields).
inline constexpr std::array<std::string_view, 11> kAdIdFields = {
    "appId",        "admobBannerHId", "admobBannerMId", "admobBannerLId", "admobFullHId", "admobFullMId",
    "admobFullLId", "admobRewardHId", "admobRewardMId", "admobRewardLId", "mopubUnitId"};
// Kept out of kAdIdFields because the default settings pair that array with placeholder ids by
// index; these two start as empty texts and are registered separately.
inline constexpr std::string_view kPrivacyPolicyUrl = "privacyPolicyUrl";
inline constexpr std::string_view kDeveloper = "developer";

// qv.qvsdk.PlayGameManager (static methods).
inline constexpr std::string_view kSubmitScore = "submitScore";
inline constexpr std::string_view kShowLeaderboard = "showLeaderboard";
inline constexpr std::string_view kUnlockAchievement = "unlockAchievement";
inline constexpr std::string_view kShowAchievements = "showAchievements";

// qv.qvsdk.firebase.FirebaseQv (static method, one or two texts).
inline constexpr std::string_view kEvent = "event";

// com.admob.eu.consent.AdMobEUConsent: instance methods and static booleans.
inline constexpr std::string_view kCheckConsentStatus = "checkConsentStatus";
inline constexpr std::string_view kSetConsentStatusP = "setConsentStatusP";
inline constexpr std::string_view kSetConsentStatusNonP = "setConsentStatusNonP";
inline constexpr std::string_view kConsentUpdated = "bConsentUpdated";
inline constexpr std::string_view kIsLocationInEea = "isLocationInEea";
// Also the key under which the consent answer is stored in its file: renaming it makes answers
// kept earlier unreadable, and the flag then starts as false.
inline constexpr std::string_view kIsShowNonPersonalizedAdRequests = "isShowNonPersonalizedAdRequests";

// The Android platform.
inline constexpr std::string_view kIntentClass = "android.content.Intent";
inline constexpr std::string_view kActionView = "android.intent.action.VIEW";
inline constexpr std::string_view kActionSend = "android.intent.action.SEND";
// The action of the outer intent that wraps another one; the wrapped intent keeps its own action,
// such as kActionSend.
inline constexpr std::string_view kActionChooser = "android.intent.action.CHOOSER";
inline constexpr std::string_view kExtraSubject = "android.intent.extra.SUBJECT";
inline constexpr std::string_view kExtraText = "android.intent.extra.TEXT";
// Intent::Describe prints flags in decimal, so this one appears in the call log as
// flags=268435456.
inline constexpr int kFlagActivityNewTask = 0x10000000;
inline constexpr std::string_view kStorePackage = "com.android.vending";
// The one service name for which Activity::getSystemService returns an object rather than null.
inline constexpr std::string_view kVibratorService = "vibrator";

// The operation of the game's bridge receiver that messages back are sent to.
inline constexpr std::string_view kReceiveFromAndroid = "ReceiveFromAndroid";

} // namespace host::android
