/*
 * Plays the lottery as a player does, from the developer key through the spins, reward pop-ups and
 * advertisement to closing, and checks the player's data and the widgets after each stage. The
 * grid is filled when the panel opens, so tests that limit the prizes change the player's rows or
 * knives first. Spins are made predictable by replacing m_StopCount, and time passes as the app
 * runs frames. One test examines a rendered picture, and the last checks the spin's timing
 * function with no screen at all.
 */
#include "screens/DrawPanel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "screens/GetPanel.h"
#include "tests/screens/LayoutCheck.h"
#include "tests/support/ScreenFixture.h"

namespace QX {
namespace {

using test::SentEvents;

class DrawPanelTest : public test::ScreenTest {
protected:
    void SetUp() override { BootToHome(); }

    // The developer key, then the ring's pop-in.
    DrawPanel* OpenWithKey() {
        // F2 opens the lottery and F3 closes it. The result is null if no panel came up, so tests
        // assert on it before use.
        m_App.Key(engine::KeyCode::F2);
        m_App.RunFor(2.5);
        return FindAs<DrawPanel>(UIID::DrawPanel);
    }
    // Only the first rows can join the grid: every later row becomes an item already owned.
    static void OnlyFirstRowsEligible(int rows) {
        // Must run before the lottery opens, since the rows are read when the grid is filled.
        auto& draws = *Player().m_DrawInfoList;
        for (std::size_t i = static_cast<std::size_t>(rows); i < draws.size(); ++i) {
            draws[i]->m_Reward = "Fruit";
            draws[i]->m_Num = 0;
        }
    }
    // The ring position whose cell offers this row.
    static int RingOf(int row) {
        // Prizes are stored by grid slot while spins count ring positions, and kRingSlots
        // translates between them. The middle slot belongs to no ring position, so a row placed
        // there gives -1, as does a row that is not offered. The size check covers grids with
        // fewer than nine prizes.
        const auto& prizes = *Player().m_DrawButtonInfoList;
        for (int ring = 0; ring < DrawPanel::kRing; ++ring) {
            const auto slot = static_cast<std::size_t>(DrawPanel::kRingSlots[static_cast<std::size_t>(ring)]);
            if (slot < prizes.size() && prizes[slot]->GetIndex() == row) return ring;
        }
        return -1;
    }
    // A press of Go that stops on the ring position, through the spin and the pop-up's delay.
    void SpinTo(DrawPanel& lottery, int ring) {
        // The ring has eight cells, so 40 is five full rounds and the remainder is the position:
        // for ring 3 the light makes 43 steps, and 43 % 8 = 3.
        lottery.m_StopCount = [ring] { return 40 + ring; };
        ASSERT_TRUE(Tap(&lottery, "Card/GoButton"));
        m_App.RunFor(6);
    }
    // Claims the reward pop-up that the spin opened.
    void Claim() {
        auto* reward = FindAs<GetPanel>(UIID::GetPanel);
        ASSERT_NE(reward, nullptr);
        ASSERT_TRUE(Tap(reward, "Card/ClaimButton"));
        m_App.RunFor(1.5);
    }
};

// Walks through one whole lottery: three free spins with a prize of each type, the advertisement
// that gives more, a stop that must be drawn again, and the close that leads on to the next level.
TEST_F(DrawPanelTest, ThreeSpinsPayGoldAKnifeAndAnItemThenAnAdvertisementGivesThreeMore) {
    // Rows 0 to 8: gold 50, gold 80, knife 4, gold 100, item 5, then gold.
    OnlyFirstRowsEligible(9);
    DrawPanel* lottery = OpenWithKey();
    // The hidden middle cell is never won: reopen until the three prizes sit on the ring.
    while (lottery && (RingOf(1) < 0 || RingOf(2) < 0 || RingOf(4) < 0)) {
        // With exactly nine rows to offer, all nine are in the grid and one of them is in the
        // middle. The loop therefore repeats just when that one is row 1, 2 or 4. It also ends on
        // a null panel, which the assert below reports.
        m_App.Key(engine::KeyCode::F3);
        m_App.RunFrames(2);
        lottery = OpenWithKey();
    }
    ASSERT_NE(lottery, nullptr);
    ASSERT_EQ(Player().m_DrawButtonInfoList->size(), 9u);
    EXPECT_FALSE(lottery->m_CloseButton->gameObject().activeSelf()) << "no way out before the free spins";
    const int goldBefore = Player().GetGoldCount();

    SpinTo(*lottery, RingOf(1));
    EXPECT_EQ(lottery->m_ChoseList, std::vector<int>{RingOf(1)});
    Claim();
    EXPECT_EQ(Player().GetGoldCount(), goldBefore + 80);

    SpinTo(*lottery, RingOf(2));
    ASSERT_EQ(lottery->m_ChoseList.size(), 2u);
    auto knife = Player().GetWeaponInfoHelper()->GetInfoByKey(4);
    EXPECT_TRUE(knife->GetIsUnlock());
    EXPECT_EQ(Player().GetUseWeaponId(), 4) << "the won knife is in the hand";
    Claim();

    SpinTo(*lottery, RingOf(4));
    // Item 5 is found under key 37 + 5 = 42 in this helper, while m_FruitInfoList is indexed by
    // the bare item number.
    EXPECT_TRUE(Player().GetFruitInfoHelper()->GetInfoByKey(37 + 5)->GetIsUnlock());
    Claim();
    EXPECT_EQ(Player().m_DrawCount, 3);
    EXPECT_TRUE(lottery->m_WatchAdButton->gameObject().activeSelf());
    EXPECT_FALSE(lottery->m_GoButton->gameObject().activeSelf());
    EXPECT_TRUE(lottery->m_CloseButton->gameObject().activeSelf());

    ASSERT_TRUE(Tap(lottery, "Card/WatchAdButton"));
    m_App.RunFor(1.5);
    // The advertisement sets the spin count back to 0, which brings Go back, but it does not clear
    // m_ChoseList: the positions won so far stay taken.
    EXPECT_EQ(Player().m_DrawCount, 0);
    EXPECT_TRUE(lottery->m_GoButton->gameObject().activeSelf());
    EXPECT_TRUE(lottery->m_GoButton->interactable());
    // Finds the lowest ring position not yet won. Three of the eight are taken, so this stops at 3
    // at the latest.
    int free = 0;
    while (std::ranges::find(lottery->m_ChoseList, free) != lottery->m_ChoseList.end()) ++free;
    int draws = 0;
    // The first stop drawn is a position won already, so it is drawn again.
    lottery->m_StopCount = [&draws, won = RingOf(1), free] { return 40 + (draws++ == 0 ? won : free); };
    ASSERT_TRUE(Tap(lottery, "Card/GoButton"));
    m_App.RunFor(6);
    // The redrawn stop leaves no trace: the list grows from three to four, and its last entry is
    // the free position.
    EXPECT_EQ(lottery->m_ChoseList.size(), 4u);
    EXPECT_EQ(lottery->m_ChoseList.back(), free);
    Claim();

    // Recording begins just before the close, so the exact comparison below sees nothing from the
    // spins.
    SentEvents sent({EventID::InitMap});
    ASSERT_TRUE(Tap(lottery, "Card/CloseButton"));
    EXPECT_EQ(Find(UIID::DrawPanel), nullptr) << "closes at once";
    EXPECT_EQ(sent.sent, std::vector<EventID>{EventID::InitMap}) << "the next level's set-up";
    // Closing clears the count even though a spin was made after the advertisement.
    EXPECT_EQ(Player().m_DrawCount, 0);
}

TEST_F(DrawPanelTest, TheLightTravelsOverTheCoversAndBoxesLeftAfterTheFreeSpinsAreLockedNotTicked) {
    DrawPanel* lottery = OpenWithKey();
    ASSERT_NE(lottery, nullptr);
    // Gives null when the cell, the named child or its image is absent, so a cell without a light
    // can be skipped in the sampling loop.
    const auto part = [](const engine::Ref<engine::GameObject>& cell, const char* name) {
        engine::Transform* found = cell ? cell->transform().Find(name) : nullptr;
        return found ? found->gameObject().GetComponent<engine::Image>() : nullptr;
    };
    lottery->m_StopCount = [] { return 44; };
    ASSERT_TRUE(Tap(lottery, "Card/GoButton"));
    std::set<int> lit;
    // Eight samples 0.2 seconds apart watch the first 1.6 seconds of the spin, while the light is
    // still moving.
    for (int sample = 0; sample < 8; ++sample) {
        m_App.RunFor(0.2);
        // Brings the canvases up to date first, so that the depths compared below belong to the
        // frame just reached.
        engine::Canvas::ForceUpdateCanvases();
        for (int ring = 0; ring < DrawPanel::kRing; ++ring) {
            const auto& cell = lottery->m_DrawButtonAnimList[static_cast<std::size_t>(ring)];
            const engine::Image* light = part(cell, "GuangImg");
            if (!light || !light->gameObject().activeInHierarchy()) continue;
            lit.insert(ring);
            EXPECT_GT(light->depth(), part(cell, "Ask")->depth()) << "the light is drawn over the cell's cover";
        }
    }
    EXPECT_GE(lit.size(), 3u) << "the light moves from cell to cell";
    m_App.RunFor(6);
    for (int spin = 0; spin < 2; ++spin) {
        Claim();
        // Each stop is one past the last won, so no position repeats and none is redrawn: after
        // 44, which is position 4, come 45 and 46 for positions 5 and 6. The modulo keeps the step
        // from 7 to 0 on the ring.
        const int next = 40 + (lottery->m_ChoseList.back() + 1) % DrawPanel::kRing;
        lottery->m_StopCount = [next] { return next; };
        ASSERT_TRUE(Tap(lottery, "Card/GoButton"));
        m_App.RunFor(6);
    }
    Claim();
    ASSERT_EQ(Player().m_DrawCount, 3);
    int locked = 0;
    for (int ring = 0; ring < DrawPanel::kRing; ++ring) {
        const auto& cell = lottery->m_DrawButtonAnimList[static_cast<std::size_t>(ring)];
        // Positions 4, 5 and 6 are won and skipped, which leaves 0, 1, 2, 3 and 7: five locked
        // boxes, or kRing - 3.
        if (std::ranges::find(lottery->m_ChoseList, ring) != lottery->m_ChoseList.end()) continue;
        const engine::Image* mark = part(cell, "CheckImage/Lock");
        ASSERT_NE(mark, nullptr);
        EXPECT_TRUE(mark->gameObject().activeInHierarchy());
        EXPECT_EQ(ShownSprite(mark), "lock") << "an unopened box is not ticked as won";
        ++locked;
    }
    EXPECT_EQ(locked, DrawPanel::kRing - 3);
    // The spent lottery with its advertisement button, as the layout check sees it.
    m_App.RunFor(1.5);
    ASSERT_TRUE(lottery->m_WatchAdButton->gameObject().activeInHierarchy());
    const std::filesystem::path drawTemplate =
        std::filesystem::path(CHOPROAD_TEST_DATA_DIR) / ".." / ".." / "Resources/UI/Panels/GamePanel/DrawPanel.json";
    const std::vector<test::OpenScreen> stack = {{&lottery->transform(), drawTemplate}};
    // The open panel is checked against its own template, and each fault is added as a separate
    // failure, so one run lists them all.
    for (const test::LayoutFault& fault :
         test::LayoutCheck(UIMgr::Existing()->uiRoot()->uiCamera()->View()).Check(stack))
        ADD_FAILURE() << fault;
}

// With five rows left the fill has to stop short of nine instead of searching on. Such a lottery
// offers no spin, so the close button must be there from the start.
TEST_F(DrawPanelTest, FewerThanNineOfferableRowsStillOpenALotteryThatCanClose) {
    OnlyFirstRowsEligible(5);
    DrawPanel* lottery = OpenWithKey();
    ASSERT_NE(lottery, nullptr);
    EXPECT_EQ(Player().m_DrawShowInfoList.size(), 5u) << "the fill ends";
    EXPECT_TRUE(lottery->m_CloseButton->gameObject().activeSelf());
    EXPECT_FALSE(lottery->m_GoButton->gameObject().activeSelf());
    ASSERT_TRUE(Tap(lottery, "Card/CloseButton"));
    EXPECT_EQ(Find(UIID::DrawPanel), nullptr);
}

// A count of 3 means the free spins are used up. Opening has to start again from 0, so that one
// spin leaves 1 and Go can be tapped at all.
TEST_F(DrawPanelTest, ACountLeftFromAnUnclosedLotteryStillGivesThreeFreeSpins) {
    Player().m_DrawCount = 3;
    DrawPanel* lottery = OpenWithKey();
    ASSERT_NE(lottery, nullptr);
    SpinTo(*lottery, 0);
    EXPECT_EQ(lottery->m_ChoseList, std::vector<int>{0});
    EXPECT_EQ(Player().m_DrawCount, 1);
}

TEST_F(DrawPanelTest, TheGridOffersNineDifferentRowsAtMostOneKnifeAndNothingOwned) {
    // Unlocks every knife except 13 and 22. Two are left on purpose: with a single one, the limit
    // of one knife in the grid would hold by itself.
    for (int i = 0; i < 36; ++i) Player().GetWeaponInfoHelper()->GetInfoByKey(i)->m_IsUnlock = i != 13 && i != 22;
    DrawPanel* lottery = OpenWithKey();
    ASSERT_NE(lottery, nullptr);
    const auto& shown = Player().m_DrawShowInfoList;
    ASSERT_EQ(shown.size(), 9u);
    // A set drops duplicates, so nine elements in it mean nine different rows.
    EXPECT_EQ(std::set<int>(shown.begin(), shown.end()).size(), 9u);
    int knives = 0;
    for (int row : shown) {
        const DrawInfo& draw = *(*Player().m_DrawInfoList)[static_cast<std::size_t>(row)];
        if (draw.GetReward() == "Weapon") {
            ++knives;
            EXPECT_TRUE(draw.GetNum() == 13 || draw.GetNum() == 22) << draw.GetNum();
        }
        if (draw.GetReward() == "Fruit") {
            EXPECT_FALSE((*Player().m_FruitInfoList)[static_cast<std::size_t>(draw.GetNum())]->GetIsUnlock());
        }
    }
    // A grid with no knife passes as well: the rule is an upper limit.
    EXPECT_LE(knives, 1);
    m_App.Key(engine::KeyCode::F3);
    m_App.RunFrames(2);
    EXPECT_EQ(Find(UIID::DrawPanel), nullptr) << "the developer key closes it";
}

TEST_F(DrawPanelTest, TheLotteryShowsEightCoveredCellsRoundAnEmptyMiddleAndThreeStars) {
    // The developer key after the logo, then the ring's pop-in.
    const engine::Texture2D screen = Screenshot(7.5, "4.5 keydown F2\n4.6 keyup F2\n");
    ASSERT_GT(screen.width(), 0);
    EXPECT_EQ(PixelsIn(screen, 0, 0, 720, 1280, ErrorColour), 0);
    const auto blue = [](engine::Color32 c) { return c.b > 200 && c.r < 110; };
    // The limits ask for part of an area, not all of it, as the cells also carry other drawing.
    // This one is 160 by 160 pixels, 25600 in all, of which more than 10000 must be blue.
    EXPECT_GT(PixelsIn(screen, 80, 387, 240, 547, blue), 10000) << "the top left cell's cover";
    EXPECT_GT(PixelsIn(screen, 520, 587, 640, 747, blue), 8000) << "the right cell's cover";
    EXPECT_GT(
        PixelsIn(screen, 287, 593, 427, 740, [](engine::Color32 c) { return c.r > 240 && c.g > 230 && c.b > 210; }),
        9000)
        << "the hidden middle shows the card";
    // Looks for yellow in a strip of 200 by 42 pixels, 8400 in all. Stars fill little of it, hence
    // the low limit of 500.
    EXPECT_GT(
        PixelsIn(screen, 260, 307, 460, 349, [](engine::Color32 c) { return c.r > 200 && c.g > 150 && c.b < 100; }),
        500)
        << "three free spins";
}

TEST(DrawSpinTest, TheLightSlowsAtBothEndsOfTheSpin) {
    struct Step {
        int i;
        float wait;
    };
    for (const Step step : {Step{0, 0.25f}, Step{9, 0.07f}, Step{10, 0.05f}, Step{24, 0.05f}, Step{25, 0.05f},
                            Step{27, 0.09f}, Step{30, 0.15f}})
        EXPECT_NEAR(DrawPanel::StepDelay(step.i, 30), step.wait, 1e-5f) << step.i;
}

} // namespace
} // namespace QX
