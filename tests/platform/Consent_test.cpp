/*
 * Boots the game from its first scene with chosen consent keys and a scripted library answer, then
 * checks what is stored, whether the dialog shows and which kind of ad requests follow. Input
 * arrives two ways: through two stored preferences, the area and the player's answer, and through
 * the fake library, which is asked when the area is not stored. The objects the fake library hands
 * out all write into one record held by the fixture, and the tests read their counts from it.
 * Keys, bridge and library have to be in place before the boot, because the consent code runs
 * during it.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "platform/ConsentAdmob.h"
#include "platform/ConsentUI.h"
#include "tests/platform/BridgeFake.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/HeadlessApp.h"
#include "tests/support/PlatformFolders.h"

namespace {

// The consent library's stand-in for these tests: it answers where the device is after its
// check (or never) and records every call.
class FakeConsentLibrary : public ConsentLibraryQv {
public:
    // Lives in the fixture rather than in the library, so a test can still read it after the
    // library has been moved into Install.
    struct Record {
        std::optional<bool> inArea; // none: the library never answers
        int made = 0, checks = 0, personalised = 0, nonPersonalised = 0;
        // Holds the latest choice only: the personalised call clears it, the other one sets it.
        bool nonPersonalisedFlag = false;
    };
    class FakeObject : public Object {
    public:
        explicit FakeObject(Record& record) : m_Record(record) {}
        void checkConsentStatus() override { ++m_Record.checks; }
        void setConsentStatusP() override {
            ++m_Record.personalised;
            m_Record.nonPersonalisedFlag = false;
        }
        void setConsentStatusNonP() override {
            ++m_Record.nonPersonalised;
            m_Record.nonPersonalisedFlag = true;
        }

    private:
        Record& m_Record;
    };

    explicit FakeConsentLibrary(Record& record) : m_Record(record) {}
    // Each object gets the same record, so calls add up no matter how many objects the game
    // creates.
    std::shared_ptr<Object> New() override {
        ++m_Record.made;
        return std::make_shared<FakeObject>(m_Record);
    }
    // Becomes true only once a check was made and an answer is configured. With no answer it stays
    // false however often the game polls.
    bool bConsentUpdated() const override { return m_Record.checks > 0 && m_Record.inArea.has_value(); }
    // A missing answer reads as "not in the area", which is the same value as a real "outside".
    // Callers have to look at bConsentUpdated first to tell the two apart.
    bool isLocationInEea() const override { return m_Record.inArea.value_or(false); }
    bool isShowNonPersonalizedAdRequests() const override { return m_Record.nonPersonalisedFlag; }

private:
    Record& m_Record;
};

// The game booted from its first scene with the consent keys and the library's answer given.
class ConsentTest : public ::testing::Test {
protected:
    // An empty optional means that the key is not written at all, which is how a first start
    // looks. That differs from storing "false".
    void Boot(std::optional<std::string> storedArea, std::optional<std::string> storedAnswer,
              std::optional<bool> libraryInArea) {
        // The packaged content comes from the build's app folder, while the data directory belongs
        // to the headless app, so preferences are kept apart from the build output.
        const std::string folder = std::string(CHOPROAD_BINARY_DIR) + "/app/";
        testing_support::UsePlatformFolders(m_App.dataDir().string(), folder + "StreamingAssets",
                                            folder + "choproad.apk");
        m_Bridge = testing_support::RecordingBridge::InstallNew();
        m_Library.inArea = libraryInArea;
        ConsentLibraryQv::Install(std::make_unique<FakeConsentLibrary>(m_Library));
        if (storedArea) engine::Preferences::SetString(ConsentAdmob::isLocationInEeaStr, *storedArea);
        if (storedAnswer)
            engine::Preferences::SetString(ConsentAdmob::isShowNonPersonalizedAdRequestsStr, *storedAnswer);
        m_App.BootFirstScene();
        m_App.RunFor(5); // two polls of the library
    }

    // The dialog object may not exist in a run that never needed it, so the pointer is tested
    // before its panel.
    static bool DialogShown() { return ConsentUI::consentUI && ConsentUI::consentUI->consentObj->activeSelf(); }
    // The fallback text makes a key that was never written distinguishable from one that holds
    // "false".
    static std::string Stored(const char* key) { return engine::Preferences::GetString(key, "<absent>"); }

    // Taps where the player would see the button. The layout is forced first, since the corners
    // are meaningless until the canvas has been laid out. Corners 0 and 2 are diagonal, so their
    // midpoint is the centre: (10, 20) and (110, 60) give (60, 40). The frames afterwards let the
    // click be handled before the caller checks its effect.
    void TapButton(const engine::Ref<engine::Button>& button) {
        engine::Canvas::ForceUpdateCanvases();
        const auto corners = engine::RectOf(button->gameObject())->GetWorldCorners();
        m_App.Tap(engine::RectTransformUtility::WorldToScreenPoint(nullptr, (corners[0] + corners[2]) * 0.5f));
        m_App.RunFrames(3);
    }

    testsupport::HeadlessApp m_App;
    testing_support::CapturedLog m_Log;
    FakeConsentLibrary::Record m_Library;
    std::shared_ptr<testing_support::RecordingBridge::Shared> m_Bridge;
};

// The stored fields and the library's answer go in; the remaining fields are what must hold after
// the boot.
struct StartCase {
    const char* name;
    std::optional<std::string> storedArea, storedAnswer;
    std::optional<bool> libraryInArea;
    std::string areaAfter, answerAfter;
    bool dialog;
    int libraryChecks;
    bool nonPersonalisedRequests;
};

void PrintTo(const StartCase& c, std::ostream* out) { *out << c.name; }

class ConsentStartTest : public ConsentTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(ConsentStartTest, TheStartAsksWhatIsNotKnownYet) {
    const StartCase& c = GetParam();
    Boot(c.storedArea, c.storedAnswer, c.libraryInArea);
    EXPECT_EQ(Stored(ConsentAdmob::isLocationInEeaStr), c.areaAfter);
    EXPECT_EQ(Stored(ConsentAdmob::isShowNonPersonalizedAdRequestsStr), c.answerAfter);
    EXPECT_EQ(DialogShown(), c.dialog);
    if (c.dialog) {
        // At a start the dialog offers no way to close it without answering. This is checked only
        // when the dialog is expected, as there may be no dialog object otherwise.
        EXPECT_FALSE(ConsentUI::consentUI->closeObj->activeSelf());
    }
    EXPECT_EQ(m_Library.checks, c.libraryChecks);
    EXPECT_EQ(ConsentAdmob::RequestsNonPersonalized(), c.nonPersonalisedRequests);
}

// A stored area wins over the library: KnownOutside makes no check, though the library would say
// "inside". While the area is unknown, or known without an answer inside it, requests are
// non-personalised; LibraryNeverAnswers shows this with no dialog at all. Any odd text such as
// "yes" counts as true and is rewritten as "true".
INSTANTIATE_TEST_SUITE_P(
    Cases, ConsentStartTest,
    ::testing::Values(
        StartCase{"FirstStartInTheArea", {}, {}, true, "true", "<absent>", true, 1, true},
        StartCase{"FirstStartOutside", {}, {}, false, "false", "<absent>", false, 1, false},
        StartCase{"LibraryNeverAnswers", {}, {}, std::nullopt, "<absent>", "<absent>", false, 1, true},
        StartCase{"KnownInTheAreaWithoutAnswer", "true", {}, std::nullopt, "true", "<absent>", true, 0, true},
        StartCase{"KnownOutside", "false", {}, true, "false", "<absent>", false, 0, false},
        StartCase{"AnsweredPersonalised", "true", "false", std::nullopt, "true", "false", false, 0, false},
        StartCase{"AnsweredNonPersonalised", "true", "true", std::nullopt, "true", "true", false, 0, true},
        StartCase{"OddTextsCountAsTrue", "yes", {}, std::nullopt, "true", "<absent>", true, 0, true}),
    [](const ::testing::TestParamInfo<StartCase>& testCase) { return std::string(testCase.param.name); });

struct AnswerCase {
    const char* name;
    bool yes;
    // The key asks whether ads are non-personalised, so agreeing stores "false" and refusing
    // stores "true".
    std::string stored;
};

void PrintTo(const AnswerCase& c, std::ostream* out) { *out << c.name; }

class ConsentAnswerTest : public ConsentTest, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(ConsentAnswerTest, AnAnswerIsStoredHandedToTheLibraryAndNeverAskedAgain) {
    const AnswerCase& c = GetParam();
    // Inside the area with no stored answer is the state that brings up the dialog, without
    // waiting for the library.
    Boot("true", {}, std::nullopt);
    ASSERT_TRUE(DialogShown());
    TapButton(c.yes ? ConsentUI::consentUI->yesButton : ConsentUI::consentUI->noButton);
    EXPECT_FALSE(DialogShown());
    EXPECT_EQ(Stored(ConsentAdmob::isShowNonPersonalizedAdRequestsStr), c.stored);
    // Exactly one of the two setters may be called, and once only.
    EXPECT_EQ(m_Library.personalised, c.yes ? 1 : 0);
    EXPECT_EQ(m_Library.nonPersonalised, c.yes ? 0 : 1);
    EXPECT_EQ(ConsentAdmob::RequestsNonPersonalized(), !c.yes);
}

INSTANTIATE_TEST_SUITE_P(Cases, ConsentAnswerTest,
                         ::testing::Values(AnswerCase{"Yes", true, "false"}, AnswerCase{"No", false, "true"}),
                         [](const ::testing::TestParamInfo<AnswerCase>& testCase) {
                             return std::string(testCase.param.name);
                         });

TEST_F(ConsentTest, AboutOpensThePrivacyPageAndCloseStoresNothing) {
    Boot("true", {}, std::nullopt);
    ASSERT_TRUE(DialogShown());
    // Shows the dialog again in the form with a close button, which the one from the start does
    // not have.
    ConsentUI::consentUI->ShowConsent(true, true);
    ASSERT_TRUE(ConsentUI::consentUI->closeObj->activeSelf());
    TapButton(ConsentUI::consentUI->aboutButton);
    EXPECT_EQ(m_Bridge->urls, (std::vector<std::string>{"https://privacy.example/policy"}));
    // Reading the privacy page is not an answer, so the dialog has to remain open behind it.
    EXPECT_TRUE(DialogShown());
    TapButton(ConsentUI::consentUI->closeButton);
    EXPECT_FALSE(DialogShown());
    EXPECT_EQ(Stored(ConsentAdmob::isShowNonPersonalizedAdRequestsStr), "<absent>");
    EXPECT_EQ(m_Library.personalised + m_Library.nonPersonalised, 0);
}

} // namespace
