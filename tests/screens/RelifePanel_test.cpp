#include "screens/RelifePanel.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "gameplay/LevelManager.h"
#include "gameplay/RoadManager.h"
#include "tests/screens/ScreenFixture.h"

namespace QX {
namespace {

using test::SentEvents;

std::string SpriteOf(const engine::Ref<engine::Image>& image) { return image && image->sprite() ? image->sprite()->name : "(none)"; }

class RelifePanelTest : public test::ScreenTest {
protected:
    explicit RelifePanelTest(const std::string& ads = test::QuickAds()) : ScreenTest(ads) {}
    void SetUp() override { BootToHome(); }

    RelifePanel* OpenAfterAStone() {
        LevelManager::S()->m_IsPause = true;
        LevelManager::m_IsStart = false;
        RoadManager::S()->m_SpeedLevel = 3;
        return Open<RelifePanel>(UIID::RelifePanel);
    }
};

// A rewarded ad that the player watches for 12 s before it pays.
class SlowAdTest : public RelifePanelTest {
protected:
    SlowAdTest() : RelifePanelTest(test::QuickAds(12, 12.5)) {}
};

TEST_F(RelifePanelTest, TheCountRunsOutIntoTheFailureScreenWithTheRoadCleared) {
    SentEvents events({EventID::RecyleAllFruit});
    RelifePanel* revive = OpenAfterAStone();
    ASSERT_NE(revive, nullptr);
    EXPECT_EQ(SpriteOf(revive->m_TimeText), "9_RelifePanel");
    m_App.RunFor(1.05);
    EXPECT_EQ(SpriteOf(revive->m_TimeText), "8_RelifePanel");
    m_App.RunFor(7.05);  // each second's tick comes a frame after the second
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

TEST_F(RelifePanelTest, TheDeclineButtonComesAfterTwoSecondsAndLeadsToARestart) {
    SentEvents events({EventID::RecyleAllFruit, EventID::InitEvery});
    RelifePanel* revive = OpenAfterAStone();
    EXPECT_FALSE(Tap(revive, "Card/NoThanksButton")) << "hidden for two seconds";
    m_App.RunFor(5);
    ASSERT_TRUE(Tap(revive, "Card/NoThanksButton"));
    EXPECT_EQ(Find(UIID::RelifePanel), nullptr);
    auto* failure = FindAs<FalsePanel>(UIID::FalsePanel);
    ASSERT_NE(failure, nullptr);
    m_App.RunFor(5);
    EXPECT_EQ(events.sent, (std::vector<EventID>{EventID::RecyleAllFruit})) << "the countdown was cancelled";
    ASSERT_TRUE(TapQuietly(failure, "Card/RestartButton"));  // the restart plays no sound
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
    EXPECT_FLOAT_EQ(RoadManager::S()->m_RoadSpeed, RoadManager::S()->m_RoadSpeedList[0]);
    EXPECT_TRUE(Player().m_IsWatchAd);
}

TEST_F(SlowAdTest, ARewardAfterTheCountRanOutLeavesTheFailureScreenAlone) {
    RelifePanel* revive = OpenAfterAStone();
    m_App.RunFor(3);
    ASSERT_TRUE(Tap(revive, "Card/ContinueButton"));
    m_App.RunFor(7);
    ASSERT_NE(Find(UIID::FalsePanel), nullptr) << "the count ran out while the ad played";
    ASSERT_TRUE(LinesStartingWith("unitlog:AdmobReward").empty());
    m_App.RunFor(8);
    ASSERT_FALSE(LinesStartingWith("unitlog:AdmobReward").empty()) << "the ad paid";
    EXPECT_NE(Find(UIID::FalsePanel), nullptr);
    EXPECT_TRUE(LevelManager::S()->m_IsPause) << "no revive under the failure screen";
    EXPECT_FALSE(LevelManager::m_IsStart);
    EXPECT_EQ(RoadManager::S()->m_SpeedLevel, 3);
}

} // namespace
} // namespace QX
