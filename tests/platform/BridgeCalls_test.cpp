// The calls that leave the game for the Android side: store pages, the share sheet, the
// privacy page; outside editor and test mode only.
#include "platform/GameManager.h"

#include "platform/Ads.h"
#include "platform/O3dCall.h"
#include "tests/platform/AdsFixture.h"
#include "engine/assets/Resources.h"
#include "tests/support/FakeOpener.h"
#include "tests/support/TempFolder.h"

namespace adstest {
namespace {

// Selects which entry point of the game a row calls.
enum class StoreCall { Download, Rate, MoreGames };

struct StoreCase {
    const char* name;
    const char* settings;
    StoreCall call;
    // Read by the Download rows alone; the Rate and MoreGames rows leave it null, since those
    // calls take no package.
    const char* package;
    bool testMode;
    // At most one of this and the next field is set in a row. When both are null, nothing may be
    // opened by either route.
    const char* intentData; // the store app is asked to show this, or null
    const char* opened;     // the desktop's URL opener is given this, or null
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name in a failure
// message, where it would otherwise dump the raw bytes of the struct.
void PrintTo(const StoreCase& c, std::ostream* out) { *out << c.name; }

class StorePage : public AdsFixture, public ::testing::WithParamInterface<StoreCase> {};

constexpr const char* kDetails = "https://play.google.com/store/apps/details?id=com.example.game";
constexpr const char* kStoreApp = R"({"android": {"installed": ["com.android.vending"]}})";

// The store app is preferred when it is installed. If it is missing, or the check for it throws,
// the same address goes to the URL opener. A package such as "com.x;reboot" opens neither,
// although the store app is there. The developer name is percent-encoded before it goes into the
// search address: "Tavrel & Co" becomes "Tavrel%20%26%20Co", because a bare & would end the q
// parameter early.
const StoreCase kStoreCases[] = {
    {"ThroughTheStoreApp", kStoreApp, StoreCall::Download, "com.example.game", false, kDetails, nullptr},
    {"ThroughTheUrlOpenerWithoutTheStoreApp", "{}", StoreCall::Download, "com.example.game", false, nullptr, kDetails},
    {"ThroughTheUrlOpenerWhenTheCheckFails",
     R"({"android": {"installed": ["com.android.vending"], "throw": ["android.content.pm.PackageManager.getLaunchIntentForPackage"]}})",
     StoreCall::Download, "com.example.game", false, nullptr, kDetails},
    {"NotForSomethingElseThanAPackageId", kStoreApp, StoreCall::Download, "com.x;reboot", false, nullptr, nullptr},
    {"NotInTestMode", kStoreApp, StoreCall::Download, "com.example.game", true, nullptr, nullptr},
    {"RatingOpensTheGamesOwnPage", "{}", StoreCall::Rate, nullptr, false, nullptr,
     "https://play.google.com/store/apps/details?id=com.tavrel.plumb"},
    {"MoreGamesSearchesTheDevelopersEncodedName", R"({"android": {"ids": {"developer": "Tavrel & Co"}}})",
     StoreCall::MoreGames, nullptr, false, nullptr,
     "https://play.google.com/store/search?q=pub:Tavrel%20%26%20Co&c=apps"},
    {"MoreGamesThroughTheStoreApp",
     R"({"android": {"installed": ["com.android.vending"], "ids": {"developer": "Tavrel"}}})", StoreCall::MoreGames,
     nullptr, false, "https://play.google.com/store/search?q=pub:Tavrel&c=apps", nullptr},
};

TEST_P(StorePage, Opens) {
    const StoreCase& c = GetParam();
    // Created before the boot and kept for the whole test, so it is already in place when the game
    // opens an address.
    testing_support::FakeOpener opener;
    Boot(c.settings);
    GameManager::SetTestMode(c.testMode);
    // Set to true first, so that the check at the end can tell a cleared flag from one that was
    // never set.
    AdsManager::SetResumeAd(true);
    switch (c.call) {
    case StoreCall::Download: GameManager::OpenDownload(c.package); break;
    case StoreCall::Rate: GameManager::RateGame(); break;
    case StoreCall::MoreGames: O3dCall::ShowMoreGames(); break;
    }
    const auto& started = Android().currentActivity().startedIntents();
    if (c.intentData) {
        // A fatal check, because the lines below index the first element.
        ASSERT_EQ(started.size(), 1u);
        EXPECT_EQ(started[0].action, "android.intent.action.VIEW");
        EXPECT_EQ(started[0].package, "com.android.vending");
        EXPECT_EQ(started[0].data, c.intentData);
    } else {
        EXPECT_TRUE(started.empty());
    }
    if (c.opened) {
        // The closing "end" proves that the address arrived as a single argument: had it been
        // split, its other pieces would stand before "end".
        EXPECT_EQ(opener.Arguments(), (std::vector<std::string>{c.opened, "end"}));
    } else {
        EXPECT_TRUE(opener.Arguments(0).empty());
    }
    // In test mode the call returns without touching the flag, so it stays true. In the other rows
    // it ends up false, even for the refused package "com.x;reboot", where nothing is opened.
    EXPECT_EQ(AdsFromResume::bShowAdsFromResume, c.testMode) << "leaving the app clears the ad-on-resume flag";
}

INSTANTIATE_TEST_SUITE_P(Cases, StorePage, ::testing::ValuesIn(kStoreCases),
                         [](const ::testing::TestParamInfo<StoreCase>& testCase) {
                             // The name becomes part of the test's name, where GoogleTest accepts
                             // only letters, digits and underscores, so row names are written
                             // without blanks.
                             return std::string(testCase.param.name);
                         });

class BridgeCalls : public AdsFixture {};

TEST_F(BridgeCalls, TheShareSheetOffersTheGamesText) {
    Boot();
    GameManager::ShareOther();
    const auto& started = Android().currentActivity().startedIntents();
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0].action, "android.intent.action.CHOOSER");
    EXPECT_EQ(started[0].chooserTitle, "Share Games");
    // The chooser only wraps the real share intent, which sits in its target. The check is fatal
    // because the target is dereferenced next.
    ASSERT_TRUE(started[0].target);
    const host::Intent& share = *started[0].target;
    EXPECT_EQ(share.action, "android.intent.action.SEND");
    EXPECT_EQ(share.type, "text/plain");
    EXPECT_EQ(share.flags, 0x10000000);
    // The extras are compared as a list of pairs, so their order counts as well as their content:
    // the subject has to be added before the text.
    EXPECT_EQ(share.extras, (std::vector<std::pair<std::string, std::string>>{
                                {"android.intent.extra.SUBJECT", "Brisk Nomad Tale Dust"},
                                {"android.intent.extra.TEXT",
                                 "Brisk Nomad Tale Dust Great Game. Download Url "
                                 "https://play.google.com/store/apps/details?id=com.tavrel.plumb"}}));
}

TEST_F(BridgeCalls, ThePrivacyPageReachesTheUrlOpenerAsOneArgument) {
    testing_support::FakeOpener opener;
    // A shell would split this address at its blanks, run the touch command after the semicolon
    // and expand $(id). The test expects the text to arrive unchanged as one argument and the file
    // "ran" not to exist afterwards.
    std::string url = "https://example.com/privacy?lang=en;touch " + (opener.folder() / "ran") + " $(id) and more";
    Boot(R"({"android": {"ids": {"privacyPolicyUrl": ")" + url + R"("}}})");
    GameManager::OpenPrivateURL();
    EXPECT_EQ(opener.Arguments(), (std::vector<std::string>{url, "end"}));
    EXPECT_FALSE(std::filesystem::exists(opener.folder() / "ran"));
    EXPECT_TRUE(Called("new com.admob.eu.consent.AdMobEUConsent()"));
}

TEST_F(BridgeCalls, ThePrivacyPageInTheEeaIsTheConsentDialog) {
    Boot(R"({"android": {"consent": {"location": "InEea", "answerDelay": 0}}})");
    // The location is known only after a status check has been answered. With a delay of 0 the
    // answer is there after one frame, so the check and the frame must both come before
    // OpenPrivateURL, which then shows the dialog instead of the page.
    host::AndroidJavaObject("com.admob.eu.consent.AdMobEUConsent").Call("checkConsentStatus");
    m_App.RunFrames(1);
    GameManager::OpenPrivateURL();
    EXPECT_TRUE(Called("qv.qvsdk.AdsManager.showConsentDialog()"));
}

TEST_F(BridgeCalls, StoreAddressFormsOfTheWrongKindKeepTheirDefaults) {
    testing_support::TempFolder root;
    root.Write(
        "Config/StoreConfig.json",
        R"({"m_AppDetailsUri": 5, "m_DeveloperSearchUri": ["x"], "m_AppWebAddress": "https://store.example/{0}"})");
    // The root has to point at the written file before Links() is asked for the forms. The number
    // and the array are each reported and leave their default in place, without spoiling the valid
    // third field.
    engine::Resources::SetRoot(root.Path());
    const O3dCall::StoreLinks& links = O3dCall::Links();
    EXPECT_EQ(links.appDetails, "https://play.google.com/store/apps/details?id={0}");
    EXPECT_EQ(links.developerSearch, "https://play.google.com/store/search?q=pub:{0}&c=apps");
    EXPECT_EQ(links.appWebAddress, "https://store.example/{0}") << "the field that fits is read";
    EXPECT_TRUE(m_Log.Has(engine::LogChannel::Warning, "Resources/Config/StoreConfig: \"m_AppDetailsUri\""));
    EXPECT_TRUE(m_Log.Has(engine::LogChannel::Warning, "\"m_DeveloperSearchUri\""));
}

TEST_F(BridgeCalls, AFailingAndroidCallReachesItsCaller) {
    Boot();
    // A negative score is passed on unchanged, with no clamping on the way.
    GameManager::submitScore("best", -5);
    EXPECT_TRUE(Called("qv.qvsdk.PlayGameManager.submitScore(best, -5)"));
    Android().ThrowOn("qv.qvsdk.PlayGameManager.submitScore");
    // The bridge's exception has to pass through submitScore. Code that calls it must therefore be
    // ready to catch it, since nothing in between swallows the failure.
    EXPECT_THROW(GameManager::submitScore("best", 0), host::BridgeException);
}

} // namespace
} // namespace adstest
