// The phone stand-in itself: its development settings, the Android side's classes by name
// and the consent library's memory.
#include "host/Phone.h"

#include <gtest/gtest.h>

#include <fstream>

#include "host/AndroidBridge.h"
#include "host/FirebaseQv.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/HeadlessApp.h"

namespace host {
namespace {

// The tests here construct their own Phone, so a settings file can be written first, settings can
// be handed in directly, or the phone can be left out altogether. The log is declared before the
// app, so it is built first and outlives it.
class PhoneTest : public ::testing::Test {
protected:
    std::filesystem::path SettingsFile() const { return m_App.dataDir() / PhoneSettings::kFileName; }
    // The temporary stream closes at the end of the statement, so the text is on disk before Read
    // opens the file. Opening truncates, so a second write in one test replaces the first.
    void WriteSettings(const std::string& json) const { std::ofstream(SettingsFile()) << json; }

    testing_support::CapturedLog m_Log;
    testsupport::HeadlessApp m_App;
};

TEST_F(PhoneTest, SettingsGiveEachUnitItsPolicyOverTheDefaultAndKeepDefaultsForWhatCannotBeRead) {
    WriteSettings(R"({"editor": true,
        "ads": {"default": {"loadDelay": 2, "reward": "onClose"},
                "units": {"8": {"fill": "nofill", "noFillMessage": "empty"}, "9": {"failFirst": -1, "openDelay": "soon"},
                          "2": {"refreshSeconds": 60, "leaveApp": true, "clickThrough": "yes"}},
                "pauseAroundFullScreen": false},
        "android": {"hasRewardAds": true, "installed": ["com.android.vending"], "ids": {"appId": "ca-app"},
                    "consent": {"location": "Mars"}}})");
    // Unit 8 overrides only its fill and message, unit 9 holds two values that cannot be used, and
    // unit 2 mixes good flags with one that is not a flag.
    PhoneSettings settings = PhoneSettings::Read(SettingsFile());
    EXPECT_TRUE(settings.editor);
    EXPECT_FALSE(settings.ads.pauseAroundFullScreen);
    EXPECT_EQ(settings.ads.defaultPolicy.loadDelay, 2);
    const AdPolicy& eight = settings.ads.units.at("8");
    EXPECT_EQ(eight.fill, FillMode::NoFill);
    EXPECT_EQ(eight.noFillMessage, "empty");
    // Unit 8 names no loadDelay, so the 2 is inherited from the "default" block of the same file
    // and not from a fresh AdPolicy.
    EXPECT_EQ(eight.loadDelay, 2) << "from the default";
    EXPECT_EQ(eight.reward, RewardMode::OnClose);
    const AdPolicy& nine = settings.ads.units.at("9");
    // A negative count is refused with a warning that quotes it, and the field ends at 0.
    EXPECT_EQ(nine.failFirst, 0);
    // The file's "default" block sets no openDelay either, so the unreadable "soon" falls back to
    // the built-in value. Comparing with a fresh AdPolicy keeps the test right if that value
    // changes.
    EXPECT_EQ(nine.openDelay, AdPolicy{}.openDelay);
    EXPECT_TRUE(m_Log.Has(engine::LogChannel::Warning, "\"failFirst\": -1"));
    EXPECT_TRUE(m_Log.Has(engine::LogChannel::Warning, "\"openDelay\": \"soon\""));
    const AdPolicy& banner = settings.ads.units.at("2");
    EXPECT_EQ(banner.refreshSeconds, 60);
    EXPECT_TRUE(banner.leaveApp);
    EXPECT_TRUE(banner.clickThrough) << "kept: a flag is true or false";
    EXPECT_TRUE(m_Log.Has(engine::LogChannel::Warning, "\"clickThrough\": \"yes\""));
    EXPECT_TRUE(m_Log.Has(engine::LogChannel::Warning, "consent location Mars"));
    EXPECT_TRUE(settings.android.hasRewardAds);
    EXPECT_TRUE(settings.android.installedPackages.contains("com.android.vending"));
    EXPECT_EQ(settings.android.adsIds.at("appId"), "ca-app");
    // The ids given in the file are laid over the built-in ones: appId is replaced, while an id
    // the file does not mention keeps its value.
    EXPECT_EQ(settings.android.adsIds.at("admobRewardHId"), "8") << "the placeholders stay";
    // "Mars" is text, so the kind is right but the place is unknown; it is warned about and the
    // location stays NotInEea.
    EXPECT_EQ(settings.android.consentLocation, ConsentLocation::NotInEea);
}

TEST_F(PhoneTest, AValueOfTheWrongKindIsLoggedWithItsFieldAndLeftAtItsDefault) {
    // Here field is the text looked for in the warning, mostly the quoted path of the setting, and
    // kept checks the value that results from reading.
    struct Case {
        const char* json;
        const char* field;
        bool (*kept)(const PhoneSettings&);
    };
    const Case cases[] = {
        {R"({"android": {"consent": {"location": 1}}})", "\"android.consent.location\"",
         [](const PhoneSettings& s) { return s.android.consentLocation == ConsentLocation::NotInEea; }},
        {R"({"android": {"consent": {"answerDelay": "soon"}}})", "\"android.consent.answerDelay\"",
         [](const PhoneSettings& s) { return s.android.consentAnswerDelay == AndroidSettings{}.consentAnswerDelay; }},
        {R"({"android": {"receiver": 5, "hasRewardAds": "yes"}})", "\"android.receiver\"",
         [](const PhoneSettings& s) {
             // This case has two wrong values in one object, and both must stay at their defaults:
             // the bad receiver does not stop hasRewardAds from being checked too.
             return s.android.receiverObject == AndroidSettings{}.receiverObject && !s.android.hasRewardAds;
         }},
        {R"({"editor": "yes"})", "\"editor\"", [](const PhoneSettings& s) { return !s.editor; }},
        {R"({"ads": {"pauseAroundFullScreen": [true]}})", "\"ads.pauseAroundFullScreen\"",
         [](const PhoneSettings& s) { return s.ads.pauseAroundFullScreen == AdsSettings{}.pauseAroundFullScreen; }},
        {R"({"ads": {"default": {"watchSeconds": 1e300}}})", "\"watchSeconds\": 1e+300 bounded to 86400",
         [](const PhoneSettings& s) {
             // Unlike the cases above, 1e300 is a number, so it is not dropped for the default but
             // cut down to the longest allowed watch of 86400 seconds.
             return s.ads.defaultPolicy.WatchSecondsFor(true) == AdPolicy::kLongestWatchSeconds;
         }},
    };
    for (const Case& c : cases) {
        WriteSettings(c.json);
        // A new log for each case keeps a warning from an earlier case from satisfying the checks
        // of this one.
        testing_support::CapturedLog log;
        const PhoneSettings settings = PhoneSettings::Read(SettingsFile());
        EXPECT_TRUE(c.kept(settings)) << c.json;
        EXPECT_TRUE(log.Has(engine::LogChannel::Warning, c.field)) << c.json;
        // The warning must also name the file, so that whoever edits the settings knows where to
        // look.
        EXPECT_TRUE(log.Has(engine::LogChannel::Warning, SettingsFile().string())) << c.json;
    }
}

TEST_F(PhoneTest, AbsentOrBrokenSettingsGiveTheDefaults) {
    // No file has been written yet. A missing file is a normal state: it gives no units and logs
    // no error.
    EXPECT_EQ(PhoneSettings::Read(SettingsFile()).ads.units.size(), 0u);
    EXPECT_EQ(m_Log.Count(engine::LogChannel::Error), 0u);
    // The JSON breaks off after the colon, so nothing of it can be used. This is logged as an
    // error, unlike a missing file, and each value falls back to its default.
    WriteSettings("{\"ads\": ");
    PhoneSettings settings = PhoneSettings::Read(SettingsFile());
    EXPECT_FALSE(settings.editor);
    EXPECT_EQ(settings.ads.defaultPolicy.fill, FillMode::Fill);
    EXPECT_TRUE(m_Log.Has(engine::LogChannel::Error, "are not a JSON object"));
}

TEST_F(PhoneTest, TheAndroidSideAnswersByNameAndRefusesWhatItDoesNotHave) {
    // The settings are passed in directly, so no file is needed for this phone.
    Phone phone(m_App.engine(), PhoneSettings{});
    AndroidJavaClass ads("qv.qvsdk.AdsManager");
    EXPECT_FALSE(ads.CallStaticBool("hasRewardAds"));
    EXPECT_EQ(AndroidJavaClass("qv.qvsdk.ads.AdsId").GetStaticString("mopubUnitId"), "1111");
    // An unknown static field reads as an empty string, while an unknown method or class, as
    // below, throws.
    EXPECT_EQ(AndroidJavaClass("qv.qvsdk.ads.AdsId").GetStaticString("developer"), "");
    EXPECT_THROW(ads.CallStatic("showRewardVideo"), BridgeException);
    EXPECT_THROW(AndroidJavaClass("qv.qvsdk.Missing").CallStatic("x"), BridgeException);
    // The name is class and method joined by a dot, without parentheses. The same call that
    // answered false above now throws.
    phone.android().ThrowOn("qv.qvsdk.AdsManager.hasRewardAds");
    EXPECT_THROW(ads.CallStaticBool("hasRewardAds"), BridgeException);
    AndroidJavaClass("qv.qvsdk.firebase.FirebaseQv").CallStatic("event", {"Start", "3"});
    // Calls that threw are in the record as well, in the order made. Fields are written without
    // parentheses, and calls with their arguments joined by a comma and a space. Constructing an
    // AndroidJavaClass adds no entry.
    EXPECT_EQ(phone.android().calls(),
              (std::vector<std::string>{"qv.qvsdk.AdsManager.hasRewardAds()", "qv.qvsdk.ads.AdsId.mopubUnitId",
                                        "qv.qvsdk.ads.AdsId.developer", "qv.qvsdk.AdsManager.showRewardVideo()",
                                        "qv.qvsdk.Missing.x()", "qv.qvsdk.AdsManager.hasRewardAds()",
                                        "qv.qvsdk.firebase.FirebaseQv.event(Start, 3)"}));
    ASSERT_EQ(FirebaseQv::Class().events().size(), 1u);
    EXPECT_EQ(FirebaseQv::Class().events()[0], (FirebaseQv::Event{"Start", "3"}));
}

TEST_F(PhoneTest, WithoutAPhoneTheAndroidClassesAreMissingAndNothingFails) {
    // No Phone exists in this test. The same kind of call that throws for an unknown name when a
    // phone is there does nothing here, and reads give false, an empty string or null.
    AndroidJavaClass ads("qv.qvsdk.AdsManager");
    EXPECT_NO_THROW(ads.CallStatic("showRewardedVideoAd"));
    EXPECT_FALSE(ads.CallStaticBool("hasRewardAds"));
    EXPECT_EQ(AndroidJavaClass("qv.qvsdk.ads.AdsId").GetStaticString("appId"), "");
    EXPECT_EQ(CurrentActivity(), nullptr);
    auto rewarded = RewardedAd::Create("8");
    rewarded->LoadAd({});
    // The long run gives a load time to finish, so the false below is not just a look taken too
    // early.
    m_App.RunFor(30);
    EXPECT_FALSE(rewarded->IsLoaded()) << "an ad never loads";
}

TEST_F(PhoneTest, TheConsentLibraryKeepsItsAnswerAcrossStarts) {
    const char* consent = "com.admob.eu.consent.AdMobEUConsent";
    {
        // Each block is one start of the game: the phone is destroyed at its end, and the next one
        // has only the data directory, which the app keeps, to learn the answer from.
        Phone phone(m_App.engine(), PhoneSettings{});
        AndroidJavaObject library(consent);
        EXPECT_FALSE(library.GetStaticBool("isShowNonPersonalizedAdRequests"));
        library.Call("setConsentStatusNonP");
        EXPECT_TRUE(library.GetStaticBool("isShowNonPersonalizedAdRequests"));
    }
    {
        Phone phone(m_App.engine(), PhoneSettings{});
        EXPECT_TRUE(AndroidJavaClass(consent).GetStaticBool("isShowNonPersonalizedAdRequests")) << "the next start";
        // This start changes the answer back, so the library can be set both ways.
        AndroidJavaObject(consent).Call("setConsentStatusP");
    }
    // An empty array is valid JSON but not what the consent file should hold. The next phone warns
    // about it and starts as if non-personalized ads had not been chosen.
    std::ofstream(m_App.dataDir() / Phone::kConsentFile) << "[]";
    Phone phone(m_App.engine(), PhoneSettings{});
    EXPECT_FALSE(AndroidJavaClass(consent).GetStaticBool("isShowNonPersonalizedAdRequests"));
    EXPECT_TRUE(m_Log.Has(engine::LogChannel::Warning, "cannot be read"));
}

TEST_F(PhoneTest, TheConsentLibraryAnswersWhereTheUserIsAfterItsDelay) {
    PhoneSettings settings;
    settings.android.consentLocation = ConsentLocation::InEea;
    settings.android.consentAnswerDelay = 2;
    Phone phone(m_App.engine(), settings);
    AndroidJavaObject library("com.admob.eu.consent.AdMobEUConsent");
    library.Call("checkConsentStatus");
    // 1.9 seconds is just short of the delay of 2, and the further 0.2 brings the total to 2.1, so
    // the answer has to arrive between the two checks.
    m_App.RunFor(1.9);
    EXPECT_FALSE(library.GetStaticBool("bConsentUpdated"));
    m_App.RunFor(0.2);
    EXPECT_TRUE(library.GetStaticBool("bConsentUpdated"));
    EXPECT_TRUE(library.GetStaticBool("isLocationInEea"));
}

TEST_F(PhoneTest, TheVibratorIsReachedThroughTheRunningActivity) {
    Phone phone(m_App.engine(), PhoneSettings{});
    Activity* activity = CurrentActivity();
    ASSERT_NE(activity, nullptr);
    // A service the activity does not offer comes back as null and does not throw.
    EXPECT_EQ(activity->getSystemService("camera"), nullptr);
    Vibrator* vibrator = activity->getSystemService("vibrator");
    ASSERT_NE(vibrator, nullptr);
    vibrator->vibrate(30);
    // This overload takes a pattern of milliseconds, a wait of 0, then 100 on and 50 off; the
    // repeat index of -1 plays it once.
    vibrator->vibrate({0, 100, 50}, -1);
    vibrator->cancel();
    const auto& calls = phone.android().calls();
    // Only the last three entries are compared, so anything recorded earlier does not matter. The
    // pattern is recorded in brackets with spaces between its numbers.
    EXPECT_EQ(
        std::vector<std::string>(calls.end() - 3, calls.end()),
        (std::vector<std::string>{"android.os.Vibrator.vibrate(30)", "android.os.Vibrator.vibrate([0 100 50], -1)",
                                  "android.os.Vibrator.cancel()"}));
}

} // namespace
} // namespace host
