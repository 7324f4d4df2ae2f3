/*
 * The tests run panel transitions from the builder's settings to the closing of the transition
 * panel. A transition covers the screen, opens the next panel while it is hidden, closes the
 * previous one if asked to, uncovers and then closes itself. The tests check which panels are open
 * at chosen moments, and for the animated kinds also how far the cover has come.
 */
#include "ui/TransitionPanel.h"

#include "engine/ui/Image.h"
#include "tests/ui/FrameworkPanels.h"
#include "ui/RatePanel.h"
#include "ui/ShaderEffects.h"
#include "ui/UIData.h"

namespace QX::testpanels {
namespace {

class TransitionPanelTest : public FrameworkPanelTest {
protected:
    void SetUp() override {
        FrameworkPanelTest::SetUp();
        // The framework's registry has none; a caller that runs transitions adds it.
        UIDataTable::SetABMode(true);
        UIDataTable::AddPanelData(EngineUI::TransitionPanel, nullptr, "Common/TransitionPanel", true, 1);
        UIDataTable::SetABMode(false);
    }
    bool IsOpen(EngineUI id) const { return m_Mgr->FindPanel(id) != nullptr; }
};

TEST_F(TransitionPanelTest, TheDefaultActionOpensTheNextPanelClosesThePreviousAndThenItself) {
    m_Mgr->OpenPanel(EngineUI::RatePanel);
    m_App.RunFrames(2);
    AbstractPanel* rate = m_Mgr->FindPanel(EngineUI::RatePanel);
    ASSERT_NE(rate, nullptr);
    // The builder is created behind a pointer and its setters return a reference, hence one arrow
    // followed by dots.
    TransitionHelper::CreateBuilder()
        ->SetPrePanel(rate)
        .SetNeedClosePrePanel(true)
        .SetNextPanelUIID(EngineUI::MsgBoxPanel)
        .Open();
    // The default action has no animation to wait for, so a few frames take it through all its
    // stages.
    m_App.RunFrames(6);
    EXPECT_TRUE(IsOpen(EngineUI::MsgBoxPanel));
    EXPECT_FALSE(IsOpen(EngineUI::RatePanel));
    EXPECT_FALSE(IsOpen(EngineUI::TransitionPanel));
}

TEST_F(TransitionPanelTest, WithoutANextPanelTheStagesRunAndNothingOpens) {
    TransitionHelper::CreateBuilder()->Open();
    m_App.RunFrames(4);
    EXPECT_FALSE(IsOpen(EngineUI::TransitionPanel));
    // A top panel of -1 means that no panel is open.
    EXPECT_EQ(m_Mgr->FindTopPanel(), -1);
    // Without parameters the panel closes at once.
    m_Mgr->OpenTopPanel(EngineUI::TransitionPanel, nullptr);
    m_App.RunFrames(3);
    EXPECT_FALSE(IsOpen(EngineUI::TransitionPanel));
}

TEST_F(TransitionPanelTest, TheColourFadeCoversThenUncoversAfterItsDelay) {
    auto param = TransitionHelper::CreateBuilder();
    param->SetNextPanelUIID(EngineUI::MsgBoxPanel);
    m_Mgr->OpenTopPanel(EngineUI::ColorFadeTransition, nullptr, ObjectArray{param});
    m_App.RunFrames(1);
    auto* fade = Find<ColorFadeTransition>(EngineUI::ColorFadeTransition);
    ASSERT_NE(fade, nullptr);
    // The delay is set on the live panel while it is still covering, early enough to count.
    // Covering takes 0.5 seconds, the hold lasts 0.2 and uncovering takes 1, so the panel is
    // finished about 1.7 seconds after it opens.
    fade->m_FadeOutDelayTime = 0.2f;
    engine::RawImage* cover = fade->m_FadeImage.get();
    ASSERT_NE(cover, nullptr);
    m_App.RunFor(0.25);
    EXPECT_NEAR(cover->color().a, 0.5f, 0.1f);
    // The next panel must not appear while the cover is half transparent, as the user would see it
    // open.
    EXPECT_FALSE(IsOpen(EngineUI::MsgBoxPanel));
    m_App.RunFor(0.3);
    EXPECT_TRUE(IsOpen(EngineUI::MsgBoxPanel));
    // Fully covered until the delay has passed, then half way after another half second.
    m_App.RunFor(0.15);
    EXPECT_FLOAT_EQ(cover->color().a, 1);
    m_App.RunFor(0.55);
    EXPECT_NEAR(cover->color().a, 0.5f, 0.1f);
    m_App.RunFor(0.6);
    // About 1.85 seconds have passed, so the fade is over and its panel closed. The cover belongs
    // to that panel and must not be read from here on.
    EXPECT_FALSE(IsOpen(EngineUI::ColorFadeTransition));
    EXPECT_TRUE(IsOpen(EngineUI::MsgBoxPanel));
}

TEST_F(TransitionPanelTest, TheShaderSwitchCoversWithItsEffectThenOpensTheNextPanel) {
    auto action = std::make_shared<FadeInOutAction>();
    TransitionHelper::CreateBuilder()->SetNextPanelUIID(EngineUI::MsgBoxPanel).SetTransitionAction(action).Open();
    m_App.RunFrames(3);
    auto* panel = Find<TransitionPanel>(EngineUI::TransitionPanel);
    ASSERT_NE(panel, nullptr);
    auto* effect = panel->gameObject().GetComponentInChildren<SwitchAnimShaderEffect>();
    ASSERT_NE(effect, nullptr);
    // Covering: the radius shrinks; the next panel opens once it is covered.
    EXPECT_LT(effect->radium(), 0.46f);
    EXPECT_FALSE(IsOpen(EngineUI::MsgBoxPanel));
    m_App.RunFor(0.7);
    EXPECT_TRUE(IsOpen(EngineUI::MsgBoxPanel));
    // The uncovering ends within this time and the transition panel closes, taking the effect with
    // it, so only the panel ids are checked afterwards.
    m_App.RunFor(0.8);
    EXPECT_FALSE(IsOpen(EngineUI::TransitionPanel));
    EXPECT_TRUE(IsOpen(EngineUI::MsgBoxPanel));
}

} // namespace
} // namespace QX::testpanels
