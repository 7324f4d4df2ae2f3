/*
 * Runs the logo screen in a headless app and checks when it calls the action it was opened with,
 * how its loading text grows and what is left after it closes. Each test opens the panel through
 * the UI manager, moves time on with RunFor, then reads the panel's fields or the fixture's call
 * counter.
 */
#include "screens/LogoPanel.h"

#include <gtest/gtest.h>

#include <string>

#include "framework/Run.h"
#include "tests/support/HeadlessApp.h"
#include "ui/UIDataModule.h"
#include "ui/UIDefine.h"
#include "ui/UIMgr.h"

namespace QX {
namespace {

class LogoPanelTest : public ::testing::Test {
protected:
    // The app member is built before this body runs, and the panels must be registered before a
    // test opens one by its id.
    LogoPanelTest() { UIDataModule::RegisterStaticPanel(); }

    // Opens the logo as the game root does and runs the frame that opens it.
    LogoPanel* Open(const ObjectArray& args) {
        UIMgr::S()->OpenTopPanel(UIID::LogoPanel, nullptr, args);
        m_App.RunFrames(1);
        // Null if the panel is not open after that frame or is of another type.
        return dynamic_cast<LogoPanel*>(UIMgr::S()->FindPanel(UIID::LogoPanel));
    }
    ObjectArray Counting() {
        // Every action made here raises the same counter, so calls from several opens add up.
        return ObjectArray{QX::Run<>([this] { ++m_Calls; })};
    }

    testsupport::HeadlessApp m_App;
    int m_Calls = 0;
};

TEST_F(LogoPanelTest, TheActionIsCalledOnceAfterThreeSecondsOfRealTime) {
    LogoPanel* logo = Open(Counting());
    ASSERT_NE(logo, nullptr);
    EXPECT_FLOAT_EQ(logo->m_ShowTime, 3) << "the template's show time";
    EXPECT_NE(logo->m_LoadingText.get(), nullptr);
    EXPECT_GT(logo->m_TimeID, 0);
    // Stops just short of the 3 s; the next 0.2 s crosses it. The extra 5 s would show a timer
    // that repeats.
    m_App.RunFor(2.9);
    EXPECT_EQ(m_Calls, 0);
    m_App.RunFor(0.2);
    EXPECT_EQ(m_Calls, 1);
    EXPECT_EQ(logo->m_TimeID, -1);
    EXPECT_FALSE(logo->m_Listener);
    m_App.RunFor(5);
    EXPECT_EQ(m_Calls, 1);
}

TEST_F(LogoPanelTest, TheLoadingTextIsTypedOverFiveShowTimes) {
    LogoPanel* logo = Open({});
    engine::Text* loading = logo->m_LoadingText.get();
    ASSERT_NE(loading, nullptr);
    EXPECT_EQ(loading->text(), "") << "emptied at the open";
    std::size_t shown = 0;
    for (int second = 1; second <= 9; ++second) {
        m_App.RunFor(1);
        const std::string& text = loading->text();
        // Any beginning of the text passes, so the pace of single characters is left open; a
        // longer or different text fails.
        ASSERT_EQ(text, std::string("...  ").substr(0, text.size())) << "the text's start at " << second << " s";
        EXPECT_GE(text.size(), shown) << "it only grows";
        shown = text.size();
    }
    EXPECT_GT(shown, 0u);
    EXPECT_LT(shown, 5u) << "not whole after 9 s";
    // 9 s and 6.1 s make 15.1 s, just past five show times of 3 s.
    m_App.RunFor(6.1);
    EXPECT_EQ(loading->text(), "...  ") << "the whole text after 15 s";
}

TEST_F(LogoPanelTest, ASecondOpenWhileTheTimerRunsStartsAFullShowTimeAgain) {
    LogoPanel* logo = Open(Counting());
    const int first = logo->m_TimeID;
    m_App.RunFor(2);
    ASSERT_EQ(Open({}), logo) << "one logo at a time";
    EXPECT_GT(logo->m_TimeID, first);
    // 4 s after the first open: its own timer would have ended at 3 s, while the second, started
    // at 2 s, ends at 5 s. The last step reaches 5.1 s.
    m_App.RunFor(2);
    EXPECT_EQ(m_Calls, 0) << "the first timer was cancelled";
    m_App.RunFor(1.1);
    EXPECT_EQ(m_Calls, 1) << "the action of the first open was kept";
}

TEST_F(LogoPanelTest, WithoutAnActionTheTimerRunsAndCallsNothing) {
    struct Case {
        const char* what;
        ObjectArray args;
    };
    // The last case holds a Run that takes an int, which must not be accepted as the plain Run<>
    // the logo calls.
    for (const Case& c : {Case{"no arguments", {}}, Case{"not an action", ObjectArray{std::string("later")}},
                          Case{"an action of another kind", ObjectArray{QX::Run<int>([](int) {})}}}) {
        LogoPanel* logo = Open(c.args);
        ASSERT_NE(logo, nullptr) << c.what;
        EXPECT_FALSE(logo->m_Listener) << c.what;
        m_App.RunFor(3.1);
        EXPECT_EQ(logo->m_TimeID, -1) << c.what;
    }
    EXPECT_EQ(m_Calls, 0);
}

TEST_F(LogoPanelTest, ALogoClosedBeforeItsTimeLeavesNoTimerBehind) {
    Open(Counting());
    UIMgr::S()->ClosePanelAsUIID(UIID::LogoPanel);
    m_App.RunFrames(2);
    EXPECT_EQ(UIMgr::S()->FindPanel(UIID::LogoPanel), nullptr);
    // Longer than the 3 s show time, so a timer that outlived the panel would have raised the
    // counter.
    m_App.RunFor(4);
    EXPECT_EQ(m_Calls, 0);
}

TEST_F(LogoPanelTest, ALogoThatReportedEarlyAndThenClosedLeavesNoTimerBehind) {
    LogoPanel* logo = Open(Counting());
    // Called by hand, this uses up the action while the show timer started by the open has not yet
    // run out.
    logo->OnTimeReach(1);
    EXPECT_EQ(m_Calls, 1);
    UIMgr::S()->ClosePanelAsUIID(UIID::LogoPanel);
    m_App.RunFrames(2);
    m_App.RunFor(4); // the show timer's time passes after the screen is gone
    EXPECT_EQ(m_Calls, 1);
}

} // namespace
} // namespace QX
