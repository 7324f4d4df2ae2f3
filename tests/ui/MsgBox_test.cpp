/*
 * Opens the message box through the shared MsgBox and through a builder of its own, then checks
 * the visible parts, the captions and what the buttons do. A Show call is followed by one or two
 * frames before the panel is looked up, and a tap on a button is expected to run its listener and
 * close the panel. All calls fill one and the same box, so much of what is checked is that nothing
 * from an earlier call remains.
 */
#include "ui/MsgBox.h"

#include "engine/ui/Text.h"
#include "tests/ui/FrameworkPanels.h"

namespace QX::testpanels {
namespace {

class MsgBoxTest : public FrameworkPanelTest {
protected:
    // Looks the panel up afresh each time and gives null once it is closed. The two helpers below
    // dereference it, so they need an open box.
    MsgBoxPanel* Box() const { return Find<MsgBoxPanel>(EngineUI::MsgBoxPanel); }
    std::string TextOf(std::string_view path) const { return Part(*Box(), path).GetComponent<engine::Text>()->text(); }
    bool Shown(std::string_view path) const { return Part(*Box(), path).activeInHierarchy(); }

    int m_Oks = 0;
    int m_Cancels = 0;
};

TEST_F(MsgBoxTest, EachStyleShowsItsPartsAndEmptyCaptionsReadOkAndCancel) {
    // The flags say which parts of the card the style should leave visible.
    struct Case {
        MsgBoxUIStyle style;
        bool title, context, ok, cancel, center;
    };
    for (const Case& c : {Case{MsgBoxUIStyle::Default, true, true, true, true, false},
                          Case{MsgBoxUIStyle::S_Title_Ok, true, false, false, false, true},
                          Case{MsgBoxUIStyle::S_Context_YesNo, false, true, true, true, false},
                          Case{MsgBoxUIStyle::S_Context_OK, false, true, false, false, true}}) {
        // The box is not closed between rounds, so each style also has to bring back or hide parts
        // that the previous one left differently. The empty captions ask for the default words.
        MsgBox::S().Show("Title", "Body", false, c.style, nullptr, nullptr, "", "");
        m_App.RunFrames(1);
        ASSERT_NE(Box(), nullptr);
        const int style = static_cast<int>(c.style);
        EXPECT_EQ(Shown("Card/Title"), c.title) << style;
        EXPECT_EQ(Shown("Card/Context"), c.context) << style;
        EXPECT_EQ(Shown("Card/OkButton"), c.ok) << style;
        EXPECT_EQ(Shown("Card/CancelButton"), c.cancel) << style;
        EXPECT_EQ(Shown("Card/CenterButton"), c.center) << style;
    }
    EXPECT_EQ(TextOf("Card/Title"), "Title");
    EXPECT_EQ(TextOf("Card/Context"), "Body");
    // The last style hides this button, but its text can still be read; only visibility depends on
    // the style.
    EXPECT_EQ(TextOf("Card/OkButton/Text"), "OK");
    EXPECT_EQ(TextOf("Card/CenterButton/Text"), "OK");
    EXPECT_EQ(TextOf("Card/CancelButton/Text"), "Cancel");
    // The shared builder keeps only its style once its box is filled.
    const MsgBox::MsgBoxBuilder& shared = MsgBox::S().tempBuilder();
    EXPECT_EQ(shared.title(), "");
    EXPECT_EQ(shared.context(), "");
    // A listener left in the shared builder could be called by a later box that was given none.
    EXPECT_FALSE(shared.hasOkListener());
    EXPECT_EQ(shared.uiStyle(), MsgBoxUIStyle::S_Context_OK);
}

TEST_F(MsgBoxTest, TheButtonsCallTheirListenersAndCloseTheBox) {
    // A builder of the test's own, separate from the shared one that is emptied after use.
    MsgBox::MsgBoxBuilder builder = MsgBox::CreateBuilder();
    builder.SetTitle("Quit?")
        .SetUIStyle(MsgBoxUIStyle::Default)
        .SetOKButtonTitle("Yes")
        .SetCancelButtonTitle("No")
        .SetOkListener([this] { ++m_Oks; })
        .SetCancelListener([this] { ++m_Cancels; });
    builder.Show();
    m_App.RunFrames(2);
    ASSERT_NE(Box(), nullptr);
    EXPECT_EQ(TextOf("Card/OkButton/Text"), "Yes");
    EXPECT_EQ(TextOf("Card/CancelButton/Text"), "No");
    TapOn(*Box(), "Card/CancelButton");
    EXPECT_EQ(m_Cancels, 1);
    EXPECT_EQ(m_Oks, 0);
    EXPECT_EQ(Box(), nullptr);

    // An own builder keeps its values and shows the same box again.
    EXPECT_EQ(builder.title(), "Quit?");
    // Shown again without setting anything: the listeners have to survive the first box, so each
    // counter ends at 1.
    builder.Show();
    m_App.RunFrames(2);
    TapOn(*Box(), "Card/OkButton");
    EXPECT_EQ(m_Oks, 1);
    EXPECT_EQ(m_Cancels, 1);
    EXPECT_EQ(Box(), nullptr);

    // Without a listener a button only closes the box.
    MsgBox::S().Show("", "Saved", false, MsgBoxUIStyle::S_Context_OK, nullptr, nullptr, "", "");
    m_App.RunFrames(2);
    TapOn(*Box(), "Card/CenterButton");
    EXPECT_EQ(Box(), nullptr);
    // Still 1, so the listener of the earlier box is not called by this one.
    EXPECT_EQ(m_Oks, 1);
}

TEST_F(MsgBoxTest, AModalBoxMasksThePanelsBelowAndASecondShowRefillsTheOneBox) {
    MsgBox::S().Show(
        "Wait", "", true, MsgBoxUIStyle::S_Title_Ok, [this] { ++m_Oks; }, nullptr, "", "");
    m_App.RunFrames(2);
    ASSERT_NE(Box(), nullptr);
    // The third argument, true, is what makes the box modal.
    EXPECT_EQ(Box()->hideMask(), PanelHideMask::UnInteractive);
    MsgBox::S().Show("Note", "", false, MsgBoxUIStyle::S_Title_Ok, nullptr, nullptr, "", "");
    m_App.RunFrames(2);
    // One box, filled again: the later one's listener replaced the first's.
    EXPECT_EQ(Box()->hideMask(), PanelHideMask::None);
    TapOn(*Box(), "Card/CenterButton");
    // The second call passed no listener, and that must clear the first one rather than keep it.
    EXPECT_EQ(m_Oks, 0);
}

} // namespace
} // namespace QX::testpanels
