/*
 * Checks that gold counters fit their places, both in width and beside the rest of the HUD. The
 * first test sets the largest gold, opens one screen after another and measures the text against
 * its rectangle. The second puts the home screen into play, opens a reward pop-up over it and
 * compares the two rectangles on the screen.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "engine/ui/Text.h"
#include "framework/EventID.h"
#include "framework/EventSystem.h"
#include "tests/support/ScreenFixture.h"

namespace QX {
namespace {

class GoldCountersTest : public test::ScreenTest {
protected:
    void SetUp() override { BootToHome(); }
};

// Every counter of the player's gold has room for every digit of the largest gold a record
// holds, on one line.
TEST_F(GoldCountersTest, EveryCounterShowsEveryDigitOfTheLargestGold) {
    struct Counter {
        UIID screen;
        ObjectArray args;
        // The path from the screen's root to the text object. Moving or renaming a part in a
        // template makes the lookup below fail.
        const char* text;
    };
    // The reward pop-up alone gets arguments, because with none it logs an error and has no reward
    // to show.
    const Counter counters[] = {
        {UIID::HomePanel, {}, "BeforTouch/GoldBar/GoldSum"},
        {UIID::WeaponPanel, {}, "GoldBar/GoldSum"},
        {UIID::FruitPanel, {}, "GoldBar/GoldSum"},
        {UIID::TaskPanel, {}, "GoldSum/Num"},
        {UIID::SigninPanel, {}, "GoldBar/GoldSum"},
        {UIID::TimePanel, {}, "GoldBar/GoldSum"},
        {UIID::DrawPanel, {}, "GoldBar/GoldSum"},
        {UIID::GetPanel, {std::string("Coin_GetPanel"), 150}, "GoldBar/GoldNum"},
        {UIID::SuccessPanel, {}, "GoldBar/GoldNum"},
        {UIID::FalsePanel, {}, "GoldBar/GoldNum"},
    };
    // With a 32-bit int this is 2147483647, ten digits.
    const int most = std::numeric_limits<int>::max();
    SetGold(most);
    for (const Counter& counter : counters) {
        const std::string name = "screen " + std::to_string(static_cast<int>(counter.screen));
        // The home screen is already open after the boot and is looked up; the others are opened
        // here and closed again at the end of the round.
        AbstractPanel* screen = counter.screen == UIID::HomePanel ? Find(UIID::HomePanel)
                                                                  : Open<AbstractPanel>(counter.screen, counter.args);
        ASSERT_NE(screen, nullptr) << name;
        m_App.RunFor(1); // counters that count up come within 30 of the gold at once
        engine::Transform* part = screen->transform().Find(counter.text);
        ASSERT_NE(part, nullptr) << name << " " << counter.text;
        auto* text = part->gameObject().GetComponent<engine::Text>();
        ASSERT_NE(text, nullptr) << name;
        // Comparing lengths and not values allows for a count still under way: 30 below the
        // largest is 2147483617, also ten digits.
        EXPECT_EQ(text->text().size(), std::to_string(most).size()) << name;
        const auto* rect = part->gameObject().GetComponent<engine::RectTransform>();
        EXPECT_LE(text->preferredWidth(), rect->rect().width) << name << " cuts or wraps " << text->text();
        if (counter.screen != UIID::HomePanel) UIMgr::S()->ClosePanelAsUIID(counter.screen);
        m_App.RunFor(0.5);
    }
}

// A pop-up's gold counter sits over the dimmed HUD; the HUD's score stays clear of it.
TEST_F(GoldCountersTest, APopUpsCounterLeavesTheHudScoreUncovered) {
    auto* home = Find(UIID::HomePanel);
    // Level 1 shows no play group, so the score would be inactive there.
    Player().SetCurrentLevel(2);
    Player().SetIsStartGame(true);
    EventSystem::S().Send(EventID::CheckAfterOrBefore);
    AbstractPanel* popup = Open<AbstractPanel>(UIID::GetPanel, {std::string("Coin_GetPanel"), 150});
    ASSERT_NE(popup, nullptr);
    m_App.RunFor(0.5);
    engine::Transform* score = home->transform().Find("AfterTouch/ScoreText");
    ASSERT_TRUE(score && score->gameObject().activeInHierarchy());
    const auto scoreLow = PointOf(score, 0, 0), scoreHigh = PointOf(score, 1, 1);
    const auto barLow = PointOf(popup, "GoldBar", 0, 0), barHigh = PointOf(popup, "GoldBar", 1, 1);
    ASSERT_TRUE(scoreLow && scoreHigh && barLow && barHigh);
    // Two rectangles are apart when, on at least one axis, one ends before the other begins.
    // Touching edges count as apart: a score ending at x 420 and a bar starting at 420 pass.
    const bool apart = scoreHigh->x <= barLow->x || barHigh->x <= scoreLow->x || scoreHigh->y <= barLow->y ||
                       barHigh->y <= scoreLow->y;
    EXPECT_TRUE(apart) << "score from (" << scoreLow->x << ", " << scoreLow->y << ") to (" << scoreHigh->x << ", "
                       << scoreHigh->y << "), gold counter from (" << barLow->x << ", " << barLow->y << ") to ("
                       << barHigh->x << ", " << barHigh->y << ")";
}

} // namespace
} // namespace QX
