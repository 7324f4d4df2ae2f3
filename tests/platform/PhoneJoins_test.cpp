// What the bridge object of the first scene joins to the phone: the bridge state and calls,
// the consent library and the vibrator reach the Android side's classes and its call log.
#include <algorithm>

#include "platform/ConsentLibraryQv.h"
#include "platform/CustomVibration.h"
#include "platform/PhoneBridgeQv.h"
#include "tests/platform/AdsFixture.h"

namespace adstest {
namespace {

// Adds nothing to the fixture; it gives these tests a suite name of their own.
class PhoneJoins : public AdsFixture {};

TEST_F(PhoneJoins, TheBridgeReadsTheGameAndOpensThroughTheAndroidSide) {
    Boot(
        R"({"android": {"installed": ["com.android.vending"], "ids": {"privacyPolicyUrl": "https://example.com/p"}}})");
    PhoneBridgeQv& bridge = PhoneBridgeQv::Current();
    EXPECT_FALSE(bridge.IsEditorOrTestMode());
    EXPECT_EQ(bridge.PackageName(), SDKInit::kPackage);
    EXPECT_EQ(bridge.PrivacyPolicyUrl(), "https://example.com/p");
    // The package name ends up as the id in the store page's web address, and that address is the
    // data of the single intent started.
    bridge.OpenDownload("com.example.game");
    const auto& started = Android().currentActivity().startedIntents();
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0].data, "https://play.google.com/store/apps/details?id=com.example.game");
}

TEST_F(PhoneJoins, TheEditorSettingIsTheBridgesEditorMode) {
    Boot(R"({"editor": true})");
    EXPECT_TRUE(PhoneBridgeQv::Current().IsEditorOrTestMode());
}

TEST_F(PhoneJoins, TheConsentLibraryIsTheAndroidClass) {
    Boot(R"({"android": {"consent": {"location": "InEea", "answerDelay": 1}}})");
    ConsentLibraryQv& library = ConsentLibraryQv::Current();
    std::shared_ptr<ConsentLibraryQv::Object> consent = library.New();
    EXPECT_TRUE(Called("new com.admob.eu.consent.AdMobEUConsent()"));
    consent->checkConsentStatus();
    // The status takes 1 s to arrive, so it is still unknown right after the request and known
    // after 1.5 s.
    EXPECT_FALSE(library.bConsentUpdated());
    m_App.RunFor(1.5);
    EXPECT_TRUE(library.bConsentUpdated());
    EXPECT_TRUE(library.isLocationInEea());
    // Setting the status is visible in the next call, with no frame and no delay, unlike the check
    // above.
    consent->setConsentStatusNonP();
    EXPECT_TRUE(library.isShowNonPersonalizedAdRequests());
    consent->setConsentStatusP();
    EXPECT_FALSE(library.isShowNonPersonalizedAdRequests());
}

TEST_F(PhoneJoins, TheVibratorIsThePhonesVibratorService) {
    Boot();
    QX::CustomVibration::Vibrate(30);
    // Android reads the pattern as alternating pause and vibration in milliseconds: start at once,
    // vibrate 40, pause 20, vibrate 40. The -1 means that it is not repeated.
    QX::CustomVibration::Vibrate({0, 40, 20, 40}, -1);
    QX::CustomVibration::Cancel();
    const auto& calls = m_Phone->android().calls();
    const std::vector<std::string> vibrator = {"android.os.Vibrator.vibrate(30)",
                                               "android.os.Vibrator.vibrate([0 40 20 40], -1)",
                                               "android.os.Vibrator.cancel()"};
    std::vector<std::string> made;
    // The log also holds calls to other classes, so the vibrator's are picked out by prefix.
    // Copying keeps their order, which the comparison checks too.
    std::copy_if(calls.begin(), calls.end(), std::back_inserter(made),
                 [](const std::string& call) { return call.starts_with("android.os.Vibrator."); });
    EXPECT_EQ(made, vibrator);
}

} // namespace
} // namespace adstest
