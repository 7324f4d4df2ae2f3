/*
 * Exercises the revive screen, which counts down after a crash, and the failure screen that
 * follows it. OpenAfterAStone sets the crashed state by hand, then each test advances the clock
 * and reads the count from the digit in the sprite's name. Events, level flags and road speed show
 * which way out was taken: the count running out, the decline button or a paid ad. How ads behave
 * is fixed when the fixture is built, so the slow ad and the missing ad have fixtures of their
 * own.
 */
#include "screens/RelifePanel.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "gameplay/LevelManager.h"
#include "gameplay/RoadManager.h"
#include "tests/support/ScreenFixture.h"

namespace QX {
namespace {

using test::SentEvents;

// A missing image or sprite gives "(none)", so a comparison fails with a readable text instead of
// a null dereference.
std::string SpriteOf(const engine::Ref<engine::Image>& image) {
    return image && image->sprite() ? image->sprite()->name : "(none)";
}

class RelifePanelTest : public test::ScreenTest {
protected:
    // The ad settings go through the constructor because SetUp, which boots the game, runs after
    // it; by then they must be in place.
    explicit RelifePanelTest(const std::string& ads = test::QuickAds()) : ScreenTest(ads) {}
    void SetUp() override { BootToHome(); }

    RelifePanel* OpenAfterAStone() {
        LevelManager::S()->m_IsPause = true;
        LevelManager::m_IsStart = false;
        // Differs from the level 1 that a revive must restore; starting at 1 would let those
        // checks pass with nothing reset.
        RoadManager::S()->m_SpeedLevel = 3;
        return Open<RelifePanel>(UIID::RelifePanel);
    }
};

// A rewarded ad that the player watches for 12 s before it pays, longer than the whole count.
class SlowAdTest : public RelifePanelTest {
protected:
    SlowAdTest() : RelifePanelTest(test::QuickAds(12, 12.5)) {}
};

TEST_F(RelifePanelTest, TheCountRunsOutIntoTheFailureScreenWithTheRoadCleared) {
    // Made before the screen opens, so an event sent too early would show up in the empty check
    // below.
    SentEvents events({EventID::RecyleAllFruit});
    RelifePanel* revive = OpenAfterAStone();
    ASSERT_NE(revive, nullptr);
    EXPECT_EQ(SpriteOf(revive->m_TimeText), "9_RelifePanel");
    // The clock runs slightly past whole seconds: 1.05 s shows 8, 8.10 s in all shows 1, and 9.20
    // s lies beyond the ninth tick, when the failure screen takes over.
    m_App.RunFor(1.05);
    EXPECT_EQ(SpriteOf(revive->m_TimeText), "8_RelifePanel");
    m_App.RunFor(7.05); // each second's tick comes a frame after the second
    EXPECT_EQ(SpriteOf(revive->m_TimeText), "1_RelifePanel");
    EXPECT_TRUE(events.sent.empty());
    m_App.RunFor(1.1);
    EXPECT_EQ(Find(UIID::RelifePanel), nullptr);
    auto* failure = FindAs<FalsePanel>(UIID::FalsePanel);
    ASSERT_NE(failure, nullptr);
    EXPECT_EQ(events.sent.size(), 1u);
    EXPECT_EQ(failure->m_GoldSum->text(), std::to_string(Player().GetGoldCount()));
    EXPECT_EQ(failure->m_BestScore->text(), std::to_string(Player().GetBestScore()));
}

TEST_F(RelifePanelTest, TheFailureScreensBestScoreStarStandsBesideItsNumber) {
    // One, five and seven digits: the wider the number, the further left the star has to stand for
    // the pair to stay centred.
    for (int best : {7, 11340, 9999999}) {
        SCOPED_TRACE(best);
        Player().m_BestScore = best;
        auto* failure = Open<FalsePanel>(UIID::FalsePanel);
        ASSERT_NE(failure, nullptr);
        m_App.RunFor(0.4);
        // Brings the layout up to date with the new text before positions and widths are measured.
        engine::Canvas::ForceUpdateCanvases();
        // In the row's own units: the star's right edge and the number's glyphs, centred in their rect.
        const engine::Transform& crown = *failure->transform().Find("Card/Best/Crown");
        const float starLeft = crown.localPosition().x - 28, starRight = crown.localPosition().x + 28;
        const float numberMiddle = failure->m_BestScore->transform().localPosition().x;
        const float numberWidth = failure->m_BestScore->preferredWidth();
        EXPECT_LT(numberMiddle - numberWidth / 2 - starRight, 20) << "the number begins just after the star";
        // Half the sum of the two outer edges is the middle of the pair: a star starting at -90
        // and a number ending at 90 give 0.
        EXPECT_NEAR((starLeft + numberMiddle + numberWidth / 2) / 2, 0, 3) << "the pair is centred in its row";
        UIMgr::S()->ClosePanel(failure);
        m_App.RunFor(0.5);
    }
}

TEST_F(RelifePanelTest, TheDeclineButtonComesAfterTwoSecondsAndLeadsToARestart) {
    SentEvents events({EventID::RecyleAllFruit, EventID::InitEvery});
    RelifePanel* revive = OpenAfterAStone();
    EXPECT_FALSE(Tap(revive, "Card/NoThanksButton")) << "hidden for two seconds";
    // Past the two hidden seconds but short of the nine that the count lasts.
    m_App.RunFor(5);
    ASSERT_TRUE(Tap(revive, "Card/NoThanksButton"));
    EXPECT_EQ(Find(UIID::RelifePanel), nullptr);
    auto* failure = FindAs<FalsePanel>(UIID::FalsePanel);
    ASSERT_NE(failure, nullptr);
    // Ten seconds in all, more than the whole count. A countdown still running would have sent
    // RecyleAllFruit a second time by now.
    m_App.RunFor(5);
    EXPECT_EQ(events.sent, (std::vector<EventID>{EventID::RecyleAllFruit})) << "the countdown was cancelled";
    ASSERT_TRUE(TapQuietly(failure, "Card/RestartButton")); // the restart plays no sound
    EXPECT_EQ(Find(UIID::FalsePanel), nullptr);
    EXPECT_EQ(events.sent.back(), EventID::InitEvery);
}

TEST_F(RelifePanelTest, ARewardedAdRevivesTheSameLevel) {
    RelifePanel* revive = OpenAfterAStone();
    m_App.RunFor(3);
    ASSERT_TRUE(Tap(revive, "Card/ContinueButton"));
    ASSERT_TRUE(RunUntil([&] { return Find(UIID::RelifePanel) == nullptr; }, 240)) << "the reward closes the screen";
    EXPECT_EQ(Find(UIID::FalsePanel), nullptr);
    EXPECT_TRUE(LevelManager::m_IsStart);
    EXPECT_FALSE(LevelManager::S()->m_IsPause);
    EXPECT_EQ(RoadManager::S()->m_SpeedLevel, 1);
    // Levels count from one and the list from zero, so level 1 takes entry 0.
    EXPECT_FLOAT_EQ(RoadManager::S()->m_RoadSpeed, RoadManager::S()->m_RoadSpeedList[0]);
    EXPECT_EQ(Find(UIID::PopPanel), nullptr) << "the return from the watched ad opens no offer";
    // Were the flag left up, the next ordinary return to the game would open no offer.
    EXPECT_FALSE(Player().m_IsWatchAd) << "spent by that return";
}

TEST_F(SlowAdTest, TheCountStandsStillWhileTheAdPlaysSoASlowAdStillRevives) {
    RelifePanel* revive = OpenAfterAStone();
    m_App.RunFor(3.05);
    ASSERT_EQ(SpriteOf(revive->m_TimeText), "6_RelifePanel");
    ASSERT_TRUE(Tap(revive, "Card/ContinueButton"));
    // 14.05 s since the opening, well past the nine of the count, yet only 11 s into the ad, so
    // the reward, due at 12 s, must not be logged yet.
    m_App.RunFor(11);
    EXPECT_EQ(Find(UIID::FalsePanel), nullptr) << "longer than the whole count, and the count has not run out";
    EXPECT_EQ(SpriteOf(revive->m_TimeText), "6_RelifePanel");
    EXPECT_TRUE(m_Log.StartingWith("unitlog:AdmobReward").empty());
    ASSERT_TRUE(RunUntil([&] { return Find(UIID::RelifePanel) == nullptr; }, 120))
        << "the reward revives at the return";
    EXPECT_FALSE(m_Log.StartingWith("unitlog:AdmobReward").empty());
    EXPECT_EQ(Find(UIID::FalsePanel), nullptr);
    EXPECT_TRUE(LevelManager::m_IsStart);
    EXPECT_FALSE(LevelManager::S()->m_IsPause);
    EXPECT_EQ(RoadManager::S()->m_SpeedLevel, 1);
}

TEST_F(SlowAdTest, TheBackKeyDuringTheAdNeitherQuitsNorCostsTheReward) {
    RelifePanel* revive = OpenAfterAStone();
    m_App.RunFor(1);
    ASSERT_TRUE(Tap(revive, "Card/ContinueButton"));
    m_App.RunFor(0.2);
    // An open unit proves that the ad is on the screen; without this the key presses would test
    // the game's own panels.
    ASSERT_NE(host::Phone::Current()->ads().openUnit(), "");
    // Two presses, each with frames of its own to take effect, so a quit that needs a second press
    // would show as well.
    for (int press = 0; press < 2; ++press) {
        m_App.Key(engine::KeyCode::Escape);
        m_App.RunFrames(5);
    }
    EXPECT_FALSE(m_App.engine().quitRequested()) << "the ad's screen took both presses";
    EXPECT_NE(host::Phone::Current()->ads().openUnit(), "") << "its close button is hidden for 12 s";
    EXPECT_TRUE(m_Log.StartingWith("unitlog:AdmobReward").empty());
    ASSERT_TRUE(RunUntil([&] { return Find(UIID::RelifePanel) == nullptr; }, 900)) << "it paid and closed by itself";
    EXPECT_EQ(Find(UIID::FalsePanel), nullptr);
    EXPECT_FALSE(m_App.engine().quitRequested());
}

// No rewarded ad loads: the no-network panel opens and the count never stops.
class NoAdTest : public RelifePanelTest {
protected:
    NoAdTest() : RelifePanelTest(R"({"ads": {"default": {"fill": "nofill", "loadDelay": 0.05}}})") {}
};

TEST_F(NoAdTest, WithNoAdToShowTheCountGoesOnAtOnce) {
    RelifePanel* revive = OpenAfterAStone();
    m_App.RunFor(3.05);
    ASSERT_TRUE(Tap(revive, "Card/ContinueButton"));
    EXPECT_NE(Find(UIID::NoNETPanel), nullptr);
    EXPECT_FALSE(m_Log.StartingWith("unitlog:NotAdmobReward").empty());
    // The count never paused: 3.05 s plus 3 s shows 3, and another 3.2 s makes 9.25 s, past its
    // end.
    m_App.RunFor(3);
    EXPECT_EQ(SpriteOf(revive->m_TimeText), "3_RelifePanel");
    m_App.RunFor(3.2);
    EXPECT_NE(Find(UIID::FalsePanel), nullptr);
}

} // namespace
} // namespace QX
