// Levels played as a player plays them: the finger held on the road to the aim, and every
// screen after it tapped through, from the win or the stone to the next level's menu.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "gameplay/CameraControl.h"
#include "gameplay/FruitManager.h"
#include "gameplay/LevelManager.h"
#include "gameplay/RoadManager.h"
#include "screens/GetPanel.h"
#include "screens/HomePanel.h"
#include "screens/RelifePanel.h"
#include "screens/SuccessPanel.h"
#include "tests/support/ScreenFixture.h"

namespace QX {
namespace {

using test::Count;
using test::SentEvents;

class PlayThroughTest : public test::ScreenTest {
protected:
    void SetUp() override { BootToHome(); }

    void SetUpLevel(int level) {
        Player().SetCurrentLevel(level);
        EventSystem::S().Send(EventID::InitEvery);
        m_App.RunFrames(2);
    }
    // Holds the finger on the road until the event is heard (at most `seconds`), then lifts.
    void HoldUntil(const SentEvents& heard, EventID id, double seconds) {
        const auto point = PointOf(Find(UIID::HomePanel), "", 0.5f, 0.42f);
        ASSERT_TRUE(point);
        m_App.Press(*point);
        for (int frame = 0; frame < seconds * 60 && Count(heard, id) == 0; ++frame) m_App.RunFrames(1);
        m_App.Release(*point);
        m_App.RunFrames(2);
        ASSERT_GT(Count(heard, id), 0) << "not within " << seconds << " s";
    }
    template <class T>
    T* WaitFor(UIID id, double seconds) {
        T* found = nullptr;
        RunUntil([&] { return (found = FindAs<T>(id)) != nullptr; }, static_cast<int>(seconds * 60));
        return found;
    }
    // The home screen's menu is back for the level.
    void ExpectMenuOf(int level) {
        auto* home = FindAs<HomePanel>(UIID::HomePanel);
        ASSERT_NE(home, nullptr);
        EXPECT_TRUE(home->m_BeforTouch->activeInHierarchy());
        EXPECT_EQ(home->m_LevelText->text(), "level  " + std::to_string(level));
        EXPECT_EQ(home->m_GoldSum->text(), std::to_string(Player().GetGoldCount()));
    }
    // The special tasks shown and the pudding, the sweets' special item, owned.
    static void OwnPuddingWithTheSpecialTasksShown() {
        Player().m_CurrentTaskList.assign(std::begin(kSpecialTasks), std::end(kSpecialTasks));
        Player().m_TaskShowNum = 3;
        for (const auto& item : *Player().m_FruitInfoList)
            if (item->GetFruitName() == "Pudding") Player().AddUsedFruitInfo(item);
    }
    static constexpr int kSpecialTasks[] = {12, 20, 28};
    // Stones only of the clamping kind, and half the items stones.
    static void ManyStones() {
        FruitManager::S()->m_StoneRate = 2;
        FruitManager::S()->m_StoneList = {"Stone2"};
    }
};

TEST_F(PlayThroughTest, TheFirstLevelIsWonThroughTheFreeItemAndTheFreeFiveFold) {
    SentEvents flow({EventID::Success, EventID::InitMap});
    HoldUntil(flow, EventID::Success, 90);
    auto* item = WaitFor<GetPanel>(UIID::GetPanel, 7);
    ASSERT_NE(item, nullptr) << "a free item after the first win";
    EXPECT_EQ(item->m_WeaponOrFruit, static_cast<int>(GetPanelRewardKind::FreeItem));
    ASSERT_TRUE(Tap(item, "Card/ClaimButton"));
    auto* success = FindAs<SuccessPanel>(UIID::SuccessPanel);
    ASSERT_NE(success, nullptr) << "the claim opens the success screen at once";
    m_App.RunFor(0.5);
    const int gold = Player().GetGoldCount();
    const int five = success->m_gold * 5;
    ASSERT_TRUE(Tap(success, "Card/ThreeClaimButton")) << "free for the first wins";
    auto* popup = WaitFor<GetPanel>(UIID::GetPanel, 1);
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(Tap(popup, "Card/ClaimButton"));
    m_App.RunFor(1);
    EXPECT_EQ(Player().GetGoldCount(), gold + five);
    EXPECT_EQ(Count(flow, EventID::InitMap), 1);
    EXPECT_EQ(Find(UIID::SuccessPanel), nullptr);
    ExpectMenuOf(2);
}

TEST_F(PlayThroughTest, ALaterLevelPaysFiveFoldForAnAdOnceAndKeepsTheGold) {
    SetUpLevel(5);
    SentEvents flow({EventID::Success, EventID::InitMap});
    HoldUntil(flow, EventID::Success, 120);
    auto* success = WaitFor<SuccessPanel>(UIID::SuccessPanel, 7);
    ASSERT_NE(success, nullptr) << "no free item at level 6";
    m_App.RunFor(0.5);
    const int gold = Player().GetGoldCount();
    const int five = success->m_gold * 5;
    ASSERT_TRUE(Tap(success, "Card/AdReward/Claim5"));
    auto* popup = WaitFor<GetPanel>(UIID::GetPanel, 5);
    ASSERT_NE(popup, nullptr) << "the ad paid";
    m_App.RunFor(1); // the ad closes over the pop-up
    ASSERT_TRUE(Tap(popup, "Card/ClaimButton"));
    m_App.RunFor(2);
    EXPECT_EQ(Player().GetGoldCount(), gold + five);
    EXPECT_EQ(Count(flow, EventID::InitMap), 1);
    ExpectMenuOf(6);
    PlayerInfoMgr::Save(true);
    EXPECT_FALSE(Player().GetIsDataDirty()) << "the gold is saved";
}

TEST_F(PlayThroughTest, ALevelWonWithoutTheAdGoesOnOnceAfterTheInterstitial) {
    SetUpLevel(5);
    SentEvents flow({EventID::Success, EventID::InitMap});
    HoldUntil(flow, EventID::Success, 120);
    auto* success = WaitFor<SuccessPanel>(UIID::SuccessPanel, 7);
    ASSERT_NE(success, nullptr);
    m_App.RunFor(0.5);
    const int gold = Player().GetGoldCount() + success->m_gold;
    Player().m_IsTan = false;
    Player().m_LogLevel = 6; // the same parity as the level: an interstitial
    ASSERT_TRUE(Tap(success, "Card/AdReward/NoThanks2Button"));
    Tap(success, "Card/AdReward/NoThanks2Button");
    m_App.RunFor(4);
    EXPECT_EQ(m_Log.StartingWith("ShowInterstitial_A_finish").size(), 1u) << "one interstitial after the claim";
    EXPECT_EQ(Player().GetGoldCount(), gold);
    EXPECT_EQ(Count(flow, EventID::InitMap), 1);
    ExpectMenuOf(6);
}

TEST_F(PlayThroughTest, AStoneBringsTheReviveScreenAndAnAdRevivesTheLevel) {
    ManyStones();
    SetUpLevel(7);
    SentEvents flow({EventID::Pause, EventID::InitEvery});
    HoldUntil(flow, EventID::Pause, 60);
    const int chops = Player().GetScore();
    auto* revive = WaitFor<RelifePanel>(UIID::RelifePanel, 3);
    ASSERT_NE(revive, nullptr);
    ASSERT_TRUE(Tap(revive, "Card/ContinueButton"));
    ASSERT_TRUE(RunUntil([&] { return Find(UIID::RelifePanel) == nullptr; }, 300));
    EXPECT_EQ(Find(UIID::FalsePanel), nullptr);
    EXPECT_FALSE(LevelManager::S()->m_IsPause);
    EXPECT_EQ(RoadManager::S()->m_SpeedLevel, 1);
    EXPECT_EQ(Player().GetScore(), chops) << "the level goes on with its chops";
    EXPECT_EQ(Player().GetCurrentLevel(), 7);
    EXPECT_EQ(Count(flow, EventID::InitEvery), 0);
}

TEST_F(PlayThroughTest, AStoneAndTheCountRunningOutLeadToTheFailureScreenAndARestart) {
    ManyStones();
    SetUpLevel(7);
    SentEvents flow({EventID::Pause, EventID::RecyleAllFruit, EventID::InitEvery});
    HoldUntil(flow, EventID::Pause, 60);
    ASSERT_NE(WaitFor<RelifePanel>(UIID::RelifePanel, 3), nullptr);
    auto* failure = WaitFor<FalsePanel>(UIID::FalsePanel, 10);
    ASSERT_NE(failure, nullptr) << "after nine seconds";
    EXPECT_EQ(Count(flow, EventID::RecyleAllFruit), 1);
    ASSERT_TRUE(TapQuietly(failure, "Card/RestartButton")); // the restart plays no sound
    EXPECT_EQ(Count(flow, EventID::InitEvery), 1);
    m_App.RunFrames(2);
    EXPECT_EQ(Player().GetCurrentLevel(), 7);
    EXPECT_EQ(Player().GetScore(), 0);
    EXPECT_EQ(LevelManager::S()->m_ModeType, ModeType::Normal);
    ExpectMenuOf(7);
}

TEST_F(PlayThroughTest, TheAggressiveModeChosenAtLevelThirtyCountsDownItsGoals) {
    SetUpLevel(30);
    auto* home = FindAs<HomePanel>(UIID::HomePanel);
    ASSERT_TRUE(Tap(home, "BeforTouch/ModeButton"));
    ASSERT_EQ(LevelManager::S()->m_ModeType, ModeType::Aggresive);
    m_App.RunFor(2.1);
    SentEvents flow({EventID::CheckAggresiveTime});
    const auto point = PointOf(home, "", 0.5f, 0.42f);
    m_App.Press(*point);
    m_App.RunFor(1.5);
    EXPECT_EQ(Count(flow, EventID::CheckAggresiveTime), 1) << "the first chop";
    EXPECT_TRUE(home->m_Time->gameObject().activeInHierarchy());
    EXPECT_TRUE(home->m_Time->text().ends_with("S"));
    EXPECT_GT(home->m_TimeID, 0) << "the countdown runs";
    m_App.Release(*point);
}

TEST_F(PlayThroughTest, AfterAnAggressiveLevelTheFirstPressOfTheModeButtonChoosesItAgain) {
    SetUpLevel(30);
    auto* home = FindAs<HomePanel>(UIID::HomePanel);
    ASSERT_TRUE(Tap(home, "BeforTouch/ModeButton"));
    ASSERT_EQ(LevelManager::S()->m_ModeType, ModeType::Aggresive);
    m_App.RunFor(1.1);
    // The next set-up, as the failure screen's restart and the next level send it.
    SetUpLevel(30);
    ASSERT_EQ(LevelManager::S()->m_ModeType, ModeType::Normal);
    EXPECT_FALSE(HomePanel::m_isMode);
    ASSERT_TRUE(Tap(home, "BeforTouch/ModeButton"));
    EXPECT_EQ(LevelManager::S()->m_ModeType, ModeType::Aggresive);
    EXPECT_EQ(Player().GetModeType(), ModeType::Aggresive);
}

// Pudding is the special item of the sweets: a sweet level that holds it turns special at its
// first cut, and the special items that follow finish the special tasks.
TEST_F(PlayThroughTest, ASweetLevelHoldingTheSpecialItemTurnsSpecialAndCountsTheSpecialTasks) {
    OwnPuddingWithTheSpecialTasksShown();
    // Level 2 as the win of level 1 leaves it: its table row in hand for the set-up.
    LevelManager::S()->m_Level = 2;
    LevelManager::S()->handler = LevelManager::HandlerOf(2);
    SetUpLevel(2);
    ASSERT_EQ(LevelManager::S()->m_CurItemType, ItemType::Sweet);
    SentEvents flow({EventID::ChangeFruit});
    const int gold = Player().GetGoldCount();
    HoldUntil(flow, EventID::ChangeFruit, 20);
    EXPECT_EQ(Count(flow, EventID::ChangeFruit), 1);
    EXPECT_EQ(LevelManager::S()->m_CurItemType, ItemType::SPECIAL);
    EXPECT_TRUE(CameraControl::S()->m_Bubbel->activeSelf()) << "the bubble shows while special items ride";
    for (int task : kSpecialTasks) EXPECT_GE(Player().GetTaskCount(task), 1) << task;
    EXPECT_GE(Player().GetGoldCount(), gold + 300) << "each special task names the cut item: 100 gold each";

    // The refills are special items now, each cut counting again.
    const int before = Player().GetTaskCount(12);
    SentEvents won({EventID::Success});
    HoldUntil(won, EventID::Success, 40);
    EXPECT_GT(Player().GetTaskCount(12), before);
    for (int task : kSpecialTasks) EXPECT_EQ(Player().GetTaskCount(task), Player().GetTaskCount(12));
    EXPECT_FALSE(CameraControl::S()->m_Bubbel->activeSelf()) << "hidden at the win";
}

// The game's binary on the record of a player at level 2, a sweet level, who owns the pudding:
// the finger held on the road cuts it and the special items after it.
TEST_F(PlayThroughTest, TheGamesBinaryCutsTheSpecialItemOfASweetLevelAndCountsTheSpecialTasks) {
    OwnPuddingWithTheSpecialTasksShown();
    Player().SetCurrentLevel(2);
    PlayerInfoMgr::Save(true);
    const std::filesystem::path script = m_App.dataDir() / "input.txt";
    std::ofstream(script) << kCloseOffer << "4 down 360 640\n9 up\n";
    ASSERT_EQ(m_App.Relaunch(10 * 60, {}, {"--input", script.string()}), 0);
    std::ifstream in(PlayerInfoMgr::dataFilePath(), std::ios::binary);
    const test::Json saved =
        test::Json::parse(SaveTextCipher::Decipher(std::string(std::istreambuf_iterator<char>(in), {})));
    EXPECT_EQ(saved["m_CurrentLevel"], 2);
    EXPECT_EQ(saved["m_isCutSpecial"], true);
    for (int task : kSpecialTasks) EXPECT_GE(saved["m_TaskCount"][task].get<int>(), 3) << task;
}

// The game's binary: the finger held on the road through the first level, the free item's
// claim tapped; the pop-up and then the success screen are photographed.
TEST_F(PlayThroughTest, TheRewardAndSuccessScreensAreDrawnWithTheirSpritesAndNumbers) {
    const std::string script = std::string(kCloseOffer) + "4 down 360 640\n25 up\n31 down 360 360\n31.1 up\n";
    const engine::Texture2D popup = Screenshot(30, script);
    ASSERT_GT(popup.width(), 0);
    EXPECT_GT(PixelsIn(popup, 500, 40, 680, 104, GoldText), 40) << "the gold number";
    EXPECT_EQ(PixelsIn(popup, 200, 420, 520, 740, MissingSprite), 0) << "the prize has its sprite";
    EXPECT_EQ(PixelsIn(popup, 0, 0, 720, 1280, ErrorColour), 0);

    const engine::Texture2D success = Screenshot(36, script);
    ASSERT_GT(success.width(), 0);
    EXPECT_GT(PixelsIn(success, 280, 665, 480, 735, GoldText), 40) << "the level's gold";
    EXPECT_GT(PixelsIn(success, 100, 520, 380, 620,
                       [](engine::Color32 c) { return c.r > 220 && c.g > 90 && c.g < 150 && c.b < 60; }),
              100)
        << "the score in orange";
    EXPECT_EQ(PixelsIn(success, 60, 180, 660, 520, MissingSprite), 0) << "the title and the stars have their sprites";
    EXPECT_EQ(PixelsIn(success, 0, 0, 720, 1280, ErrorColour), 0);
}

} // namespace
} // namespace QX
