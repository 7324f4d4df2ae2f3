/*
 * Puts a won level into the player's record, opens the success screen and follows the gold from
 * there to the next map. A single claim pays at once and moves on after the gold's flight or the
 * interstitial; the five-fold claim pays through a pop-up. The InitMap event stands for moving on,
 * so counting it shows that repeated taps do not start the next level twice. Two rules are also
 * checked as tables without opening a screen.
 */
#include "screens/SuccessPanel.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "gameplay/LevelManager.h"
#include "screens/GetPanel.h"
#include "tests/support/ScreenFixture.h"

namespace QX {
namespace {

using test::Count;
using test::SentEvents;

class SuccessPanelTest : public test::ScreenTest {
protected:
    void SetUp() override { BootToHome(); }

    // The record as the level flow leaves it after a win: the level already raised.
    SuccessPanel* OpenAfterWinning(int nextLevel, int stars, bool isTan = false, int logLevel = 0) {
        // The record is filled before the panel opens, since the screen takes its stars, gold and
        // buttons from it.
        Player().SetCurrentLevel(nextLevel);
        Player().m_StarCount = stars;
        Player().m_IsTan = isTan;
        Player().m_LogLevel = logLevel;
        return Open<SuccessPanel>(UIID::SuccessPanel);
    }
};

TEST_F(SuccessPanelTest, TheInterstitialAndStarRulesAsTables) {
    struct Rule {
        bool isTan;
        int level, logLevel;
        bool shows;
    };
    // With the first flag set, the rows show the ad at levels 5 and 9 but not at 4 and 6. With it
    // clear, level 4 shows the ad at a log level of 2 and not at 3.
    for (const Rule r :
         {Rule{true, 4, 0, false}, Rule{true, 5, 0, true}, Rule{true, 6, 1, false}, Rule{true, 9, 0, true},
          Rule{false, 4, 2, true}, Rule{false, 4, 3, false}, Rule{false, 7, 1, true}})
        EXPECT_EQ(SuccessPanel::ShowsInterstitial(r.isTan, r.level, r.logLevel), r.shows)
            << r.isTan << " " << r.level << " " << r.logLevel;
    // The entry at 0 is a filler so that the counter can be used as the index. The result is half
    // the counter rounded down: 3 gives 1, 4 gives 2, 6 gives 3.
    const int filled[] = {0, 0, 1, 1, 2, 2, 3};
    for (int s = 1; s <= 6; ++s) EXPECT_EQ(SuccessPanel::FilledStars(s), filled[s]) << s;
}

TEST_F(SuccessPanelTest, TheStarsAndTheClipFollowTheStarCounter) {
    struct Case {
        int stars;
        const char* clip;
        float lastStepAt;
        int filled;
    };
    for (const Case c : {Case{1, "2_1", 1.0f, 0}, Case{4, "02", 5.5f, 2}, Case{6, "02", 5.5f, 3}}) {
        SuccessPanel* screen = OpenAfterWinning(8, c.stars);
        ASSERT_NE(screen, nullptr);
        EXPECT_TRUE(screen->m_Animation->IsPlaying(c.clip)) << c.stars;
        // The stars appear step by step, so they are counted a tenth of a second after the last
        // step of the clip.
        m_App.RunFor(c.lastStepAt + 0.1);
        int filled = 0, dark = 0;
        for (int i = 0; i < 3; ++i) {
            // An active object adds 1. Filled and dark stars are counted apart, so a star showing
            // both or neither image is noticed.
            filled += screen->m_StarImage[i]->activeSelf();
            dark += screen->m_AnStarImage[i]->activeSelf();
        }
        EXPECT_EQ(filled, c.filled) << c.stars;
        EXPECT_EQ(dark, 3 - c.filled) << c.stars;
        UIMgr::S()->ClosePanelAsUIID(UIID::SuccessPanel);
        // Lets the close take effect before the next case opens the same panel.
        m_App.RunFrames(2);
    }
}

TEST_F(SuccessPanelTest, ASpecialLevelWithItsGiftCutPaysFiftyFive) {
    LevelManager::S()->m_CurItemType = ItemType::SPECIAL;
    Player().m_IsCutGift = true;
    SuccessPanel* screen = OpenAfterWinning(8, 1);
    // The amount is checked both as the number to be paid and as the text the player sees.
    EXPECT_EQ(screen->m_gold, 55);
    EXPECT_EQ(screen->m_GoldText->text(), "55");
}

TEST_F(SuccessPanelTest, TheKnifeOfferSaysItOpensTheShopAndCoversTheLevelRibbon) {
    // The offer follows one claim in three past level 7: the player wins until it shows.
    SuccessPanel* screen = nullptr;
    // The loop is bounded so that a missing offer fails instead of running on. If each claim is an
    // independent one-in-three chance, thirty misses in a row happen about five times in a
    // million.
    for (int attempt = 0; attempt < 30 && !screen; ++attempt) {
        SuccessPanel* won = OpenAfterWinning(8, 1, true);
        ASSERT_NE(won, nullptr);
        m_App.RunFor(3.2); // the decline shows late from level 8
        ASSERT_TRUE(Tap(won, "Card/AdReward/NoThanks2Button")) << attempt;
        m_App.RunFor(1.6); // the gold's flight, then the offer or the way on
        // The comparison comes first because the panel may have closed by now; its members are
        // read just when it is still the one shown.
        if (Find(UIID::SuccessPanel) == won && won->m_KnifeReward->activeSelf()) screen = won;
        else m_App.RunFor(1);
    }
    ASSERT_NE(screen, nullptr) << "the offer showed";
    // Checked through the hierarchy, so it does not matter whether the ribbon or one of its
    // parents was switched off.
    EXPECT_FALSE(screen->m_CompleteImage->gameObject().activeInHierarchy()) << "no ribbon above the offer";
    EXPECT_EQ(screen->transform().Find("Card/KnifeReward/Title")->gameObject().GetComponent<engine::Text>()->text(),
              "New knives in the shop!");
    ASSERT_TRUE(Tap(screen, "Card/KnifeReward/GetKnifeButton"));
    m_App.RunFor(0.5);
    EXPECT_NE(Find(UIID::WeaponPanel), nullptr) << "the button opens the knife shop, as its text says";
}

TEST_F(SuccessPanelTest, TheSingleClaimPaysOnceHoweverOftenTappedAndGoesOnOnce) {
    SentEvents events({EventID::InitMap});
    SuccessPanel* screen = OpenAfterWinning(6, 3, true); // no interstitial at level 6
    ASSERT_NE(screen, nullptr);
    const int gold = Player().GetGoldCount();
    // Despite its name this holds the gold of the won level, not the level's number.
    const int level = screen->m_gold;
    ASSERT_GT(level, 0);
    ASSERT_TRUE(Tap(screen, "Card/AdReward/NoThanks2Button"));
    // The results of the repeated taps are ignored, because a button that has already reacted may
    // refuse them. What counts is the gold and the single InitMap.
    Tap(screen, "Card/AdReward/NoThanks2Button");
    Tap(screen, "Card/AdReward/Claim5");
    EXPECT_EQ(Player().GetGoldCount(), gold + level);
    m_App.RunFor(1.6);
    EXPECT_EQ(Find(UIID::SuccessPanel), nullptr) << "the way on follows the gold's flight";
    EXPECT_EQ(Find(UIID::GetPanel), nullptr) << "no five-fold on top";
    EXPECT_EQ(Player().GetGoldCount(), gold + level);
    EXPECT_EQ(Count(events, EventID::InitMap), 1);
}

TEST_F(SuccessPanelTest, TheSingleClaimShowsTheInterstitialAndGoesOnOnceItCloses) {
    SentEvents events({EventID::InitMap});
    // Level 5 with this flag is a row of the table above that shows the interstitial.
    SuccessPanel* screen = OpenAfterWinning(5, 3, true);
    ASSERT_TRUE(Tap(screen, "Card/AdReward/NoThanks2Button"));
    m_App.RunFor(1.4);
    EXPECT_TRUE(Player().m_IsWatchAd);
    // No tap closes the ad here; these two seconds cover its end and the continuation that
    // follows.
    m_App.RunFor(2);
    EXPECT_EQ(Count(events, EventID::InitMap), 1) << "the continuation ran once";
    EXPECT_EQ(Find(UIID::SuccessPanel), nullptr);
}

TEST_F(SuccessPanelTest, TheFiveFoldAdPaysFiveTimesOnceThroughThePopUp) {
    SentEvents events({EventID::InitMap, EventID::FreeFruit});
    SuccessPanel* screen = OpenAfterWinning(6, 3);
    const int gold = Player().GetGoldCount();
    const int level = screen->m_gold;
    ASSERT_TRUE(Tap(screen, "Card/AdReward/Claim5"));
    Tap(screen, "Card/AdReward/Claim5");
    GetPanel* popup = nullptr;
    // The wait ends as soon as the pop-up exists, and the condition also stores it for the checks
    // below.
    ASSERT_TRUE(RunUntil([&] { return (popup = FindAs<GetPanel>(UIID::GetPanel)) != nullptr; }, 300)) << "the ad pays";
    EXPECT_EQ(popup->m_GoldReward->text(), std::to_string(level * 5));
    EXPECT_EQ(Player().GetGoldCount(), gold) << "paid at the pop-up's claim";
    m_App.RunFor(0.5);
    ASSERT_TRUE(Tap(popup, "Card/ClaimButton"));
    m_App.RunFor(0.5);
    EXPECT_EQ(Player().GetGoldCount(), gold + level * 5);
    EXPECT_EQ(Find(UIID::SuccessPanel), nullptr);
    EXPECT_EQ(Find(UIID::GetPanel), nullptr);
    EXPECT_EQ(Count(events, EventID::InitMap), 1);
    // Leaves time for a second reward from the repeated tap, which would raise the gold again.
    m_App.RunFor(3);
    EXPECT_EQ(Player().GetGoldCount(), gold + level * 5) << "one reward";
}

TEST_F(SuccessPanelTest, EarlyLevelsTakeTheFiveFoldWithoutAnAdWhileTheCounterStillRuns) {
    SuccessPanel* screen = OpenAfterWinning(3, 2);
    EXPECT_FALSE(screen->m_AdReward->activeSelf());
    ASSERT_TRUE(Tap(screen, "Card/ThreeClaimButton"));
    // Two frames are enough because no ad comes between the tap and the pop-up at this level.
    m_App.RunFrames(2);
    GetPanel* popup = FindAs<GetPanel>(UIID::GetPanel);
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(Tap(popup, "Card/ClaimButton"));
    // The screen is still there at this moment. Closing it while its counter runs is the case
    // under test, and the time below carries it through.
    EXPECT_TRUE(screen->goldCountUp().running()) << "the success screen's counter climbs when it is closed";
    m_App.RunFor(1.5);
    EXPECT_EQ(Find(UIID::SuccessPanel), nullptr);
}

} // namespace
} // namespace QX
