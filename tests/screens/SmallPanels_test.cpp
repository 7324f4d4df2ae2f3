/*
 * Opens the small notice and choice panels directly over the home screen and checks how they
 * close, what they show and what they store. The notices leave after an animation, so time runs
 * between tap and check, while the mode panel is gone straight after its tap.
 */
#include "screens/SmallPanels.h"

#include <gtest/gtest.h>

#include "gameplay/LevelManager.h"
#include "tests/support/ScreenFixture.h"

namespace QX {
namespace {

class SmallPanelsTest : public test::ScreenTest {
protected:
    void SetUp() override { BootToHome(); }
};

TEST_F(SmallPanelsTest, TheNoticesCloseOnceAfterTheirAnimationHoweverOftenTapped) {
    for (UIID id : {UIID::NoNETPanel, UIID::RewardTipsPanel, UIID::ModeTipPanel}) {
        GameScreen* notice = Open<GameScreen>(id);
        ASSERT_NE(notice, nullptr) << static_cast<int>(id);
        ASSERT_TRUE(Tap(notice, "Card/CloseButton"));
        // At 0.15 seconds the notice is still closing; another 0.3 seconds take it past the end.
        m_App.RunFor(0.15);
        EXPECT_NE(Find(id), nullptr) << "the close animation plays first";
        TapQuietly(notice, "Card/CloseButton"); // a repeat the closing screen ignores
        m_App.RunFor(0.3);
        EXPECT_EQ(Find(id), nullptr) << static_cast<int>(id);
        m_App.RunFor(0.5); // a second tap's closing timer, had it posted one, would fire here
    }
}

TEST_F(SmallPanelsTest, TheLevelTipShowsItsColouredNumber) {
    auto* tip = Open<RewardTipsPanel>(UIID::RewardTipsPanel);
    ASSERT_NE(tip, nullptr);
    // The colour tags are part of the stored text, so they are compared along with the number.
    EXPECT_EQ(tip->m_TipsText->text(), "YOU NEED PASS LV <color=#F46312FF>30</color> FIRST");
}

TEST_F(SmallPanelsTest, TheModeChoiceShowsTheModeAndStoresTheNormalToggle) {
    // Set before the panel opens, because the toggles are expected to show the current mode from
    // the start.
    LevelManager::S()->m_ModeType = ModeType::Aggresive;
    auto* choice = Open<ModePanel>(UIID::ModePanel);
    ASSERT_NE(choice, nullptr);
    EXPECT_TRUE(choice->m_AggresiveToggle->isOn());
    EXPECT_FALSE(choice->m_NormalToggle->isOn()) << "one group";
    ASSERT_TRUE(TapQuietly(choice, "Card/Toggles/Normal")); // the mode is stored, nothing else follows
    // The choice has to reach both the running level manager and the player's record, and to mark
    // the record as changed.
    EXPECT_EQ(LevelManager::S()->m_ModeType, ModeType::Normal);
    EXPECT_EQ(Player().GetModeType(), ModeType::Normal);
    EXPECT_TRUE(Player().GetIsDataDirty());
    ASSERT_TRUE(Tap(choice, "Card/CloseButton"));
    EXPECT_EQ(Find(UIID::ModePanel), nullptr) << "closed at once";
}

} // namespace
} // namespace QX
