// What cuts, set-ups and wins leave behind in the record and the scene: the task counters and
// their gold, the gift and special flags, the record's mode, the combo sound and the stars.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Renderer.h"
#include "framework/AudioMgr.h"
#include "framework/EventID.h"
#include "framework/EventSystem.h"
#include "gameplay/Fruit.h"
#include "gameplay/KnifeManager.h"
#include "gameplay/LevelManager.h"
#include "gameplay/RoadManager.h"
#include "resources/GameObjectPoolMgr.h"
#include "tests/support/PlaySceneFixture.h"

namespace QX {
namespace {

using test::SentEvents;

// Task indexes of the task table by what they collect.
constexpr int kFruitTask = 0;
constexpr int kAppleTask = 1;
constexpr int kWeaponItemTask = 2; // with weapon 0
constexpr int kShousiTask = 3;
constexpr int kShousiLevelTask = 6;
constexpr int kChocolateTask = 9;
constexpr int kChocolateLevelTask = 10;
constexpr int kItemTask = 11;
constexpr int kSpecialTask = 12;
constexpr int kCupcakeTask = 14;

class SideEffectsTest : public test::PlaySceneTest {
protected:
    SideEffectsTest() { StartPlay(); }
    static LevelManager& Level() { return *LevelManager::S(); }

    // The task is the one shown, with its counter at 0.
    void ShowOnly(int task) {
        Player().m_CurrentTaskList = {task};
        Player().m_TaskCount[static_cast<std::size_t>(task)] = 0;
    }
    // A copy of the template placed as the row places it.
    FruitItemRootObj& Placed(const std::string& name) {
        engine::GameObject* item = GameObjectPoolMgr::S()->Allocate(name);
        EXPECT_NE(item, nullptr) << name;
        auto* root = item->GetComponent<FruitItemRootObj>();
        root->Init();
        return *root;
    }
    // One cut of a plain item by the rays, which name the object they hit.
    void CutItem(const std::string& name) { Placed(name).Split(name); }
};

TEST_F(SideEffectsTest, AnItemNamedByATaskWordPaysAHundredGoldAndOtherCountedCutsPayNothing) {
    struct Case {
        int task;
        const char* cut;
        int gold;
        int counted;
    };
    const Case cases[] = {
        {kAppleTask, "Apple", 100, 1}, {kAppleTask, "Orange", 0, 0},      {kCupcakeTask, "Cupcake", 100, 1},
        {kFruitTask, "Apple", 0, 1},   {kItemTask, "Shousi2", 0, 1},      {kShousiTask, "Shousi1", 0, 1},
        {kCupcakeTask, "Donut", 0, 0}, {kSpecialTask, "Special", 100, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.task) + " cut " + c.cut);
        ShowOnly(c.task);
        const int gold = Player().GetGoldCount();
        CutItem(c.cut);
        EXPECT_EQ(Player().GetGoldCount() - gold, c.gold);
        EXPECT_EQ(Player().GetTaskCount(c.task), c.counted);
    }
}

TEST_F(SideEffectsTest, TheSushiAndChocolateWordsCountOnlyTheirOwnThreeItems) {
    struct Case {
        int task;
        const char* cut;
        bool counted;
    };
    const Case cases[] = {
        {kShousiTask, "Shousi1", true},     {kShousiTask, "Shousi3", true},       {kShousiTask, "Chocolate2", false},
        {kShousiTask, "Apple", false},      {kChocolateTask, "Chocolate1", true}, {kChocolateTask, "Chocolate3", true},
        {kChocolateTask, "Shousi2", false}, {kChocolateTask, "CocoaBar", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.task) + " cut " + c.cut);
        ShowOnly(c.task);
        CutItem(c.cut);
        EXPECT_EQ(Player().GetTaskCount(c.task), c.counted ? 1 : 0);
    }
}

TEST_F(SideEffectsTest, TheWeaponItemWordCountsOnlyWithItsWeaponEquipped) {
    struct Case {
        int equipped;
        bool counted;
    };
    const Case cases[] = {{0, true}, {1, false}, {35, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE("weapon " + std::to_string(c.equipped));
        ShowOnly(kWeaponItemTask);
        Player().m_UseWeaponId = c.equipped;
        CutItem("Orange");
        EXPECT_EQ(Player().GetTaskCount(kWeaponItemTask), c.counted ? 1 : 0);
    }
}

// The win's animation step counts the level tasks by the number of the level just won and
// raises the star count, which runs from 1 to 6 and round again.
TEST_F(SideEffectsTest, AWinCountsTheLevelTasksByTheLevelsNumberAndRaisesTheStars) {
    struct Case {
        int won;
        int stars; // before the win
        bool sushiLevel;
        bool chocolateLevel;
        int starsAfter;
    };
    const Case cases[] = {
        {4, 0, true, false, 1},  {8, 1, false, true, 2},  {12, 5, true, false, 6},
        {16, 6, false, true, 1}, {6, 2, false, false, 3}, {1, 3, false, false, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.won));
        Player().m_CurrentTaskList = {kShousiLevelTask, kChocolateLevelTask};
        Player().m_TaskCount[kShousiLevelTask] = 0;
        Player().m_TaskCount[kChocolateLevelTask] = 0;
        Player().m_StarCount = c.stars;
        Player().SetCurrentLevel(c.won + 1);
        Level().SuccessAnim(0, {});
        EXPECT_EQ(Player().GetTaskCount(kShousiLevelTask), c.sushiLevel ? 1 : 0);
        EXPECT_EQ(Player().GetTaskCount(kChocolateLevelTask), c.chocolateLevel ? 1 : 0);
        EXPECT_EQ(Player().GetStarCount(), c.starsAfter);
    }
}

TEST_F(SideEffectsTest, TheFirstGiftCutOfALevelSetsTheGiftFlagAndBurstsTheGift) {
    struct Case {
        const char* what;
        bool cutBefore;
        bool burst;
    };
    const Case cases[] = {{"first gift", false, true}, {"a gift after the level's first", true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Player().m_IsCutGift = c.cutBefore;
        FruitItemRootObj& gift = Placed("Gift");
        gift.CutGift();
        EXPECT_TRUE(Player().m_IsCutGift);
        EXPECT_EQ(gift.gameObject().GetComponent<engine::MeshRenderer>()->enabled(), !c.burst);
        EXPECT_EQ(gift.transform().Find("Emitted_PF_02")->gameObject().activeSelf(), c.burst);
    }
}

TEST_F(SideEffectsTest, OnlyTheFirstSpecialCutOfALevelSendsChangeFruit) {
    SentEvents heard({EventID::ChangeFruit});
    struct Case {
        const char* what;
        bool setUpFirst;
        int sent; // in all, after this cut
    };
    const Case cases[] = {{"the level's first", false, 1},
                          {"another special item", false, 1},
                          {"the next level's first", true, 2},
                          {"its second", false, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.setUpFirst) EventSystem::S().Send(EventID::InitEvery);
        Placed("Pudding").CutSpecial();
        EXPECT_EQ(static_cast<int>(heard.sent.size()), c.sent);
        EXPECT_TRUE(Player().m_isCutSpecial);
        EXPECT_EQ(Level().m_CurItemType, ItemType::SPECIAL);
    }
}

TEST_F(SideEffectsTest, ASetUpPlaysTheNormalModeAndWritesItIntoTheRecord) {
    struct Case {
        ModeType recorded;
        ModeType played;
    };
    const Case cases[] = {{ModeType::Aggresive, ModeType::Aggresive},
                          {ModeType::Aggresive, ModeType::Normal},
                          {ModeType::Normal, ModeType::Aggresive}};
    for (const Case& c : cases) {
        Player().SetModeType(c.recorded);
        Level().m_ModeType = c.played;
        EventSystem::S().Send(EventID::InitEvery);
        EXPECT_EQ(Player().GetModeType(), ModeType::Normal);
        EXPECT_EQ(Level().m_ModeType, ModeType::Normal);
    }
}

// A chop tells the road the whole seconds held: the combo sound of second 5 plays once until
// the speed level rises again.
TEST_F(SideEffectsTest, TheComboSoundOfTheFifthSecondPlaysOnceUntilTheLevelRisesAgain) {
    RoadManager& road = *RoadManager::S();
    KnifeManager& knife = *KnifeManager::S();
    // The plays of the clip that the step started, once its clip has loaded; then silence.
    const auto fifthPlaysOf = [&](const std::function<void()>& step) {
        step();
        m_App.RunFrames(3);
        int plays = 0;
        for (auto* source : AudioMgr::S()->gameObject().GetComponents<engine::AudioSource>()) {
            if (source->isPlaying() && source->clip() && source->clip()->name() == "PsCombo5") ++plays;
            source->Stop();
        }
        return plays;
    };
    struct Case {
        const char* what;
        std::vector<int> heldSeconds; // a chop each; a negative one a release with that much hold left
        int plays;
    };
    const Case cases[] = {
        {"past five seconds", {4, 5}, 1},
        {"every chop after it", {4, 5, 5, 6, 7}, 1},
        {"again after the level fell and rose", {4, 5, -1, 4, 5}, 2},
        {"not after a fall alone", {4, 5, -4, 5}, 1},
        {"not below five", {4, 4}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        road.m_SpeedLevel = 0;
        road.m_RoadSpeed = road.m_RoadSpeedList[0];
        int plays = 0;
        for (int seconds : c.heldSeconds) {
            plays += fifthPlaysOf([&] {
                if (seconds < 0) {
                    knife.m_DurCutTime = static_cast<float>(-seconds);
                    road.AddSpeed(-1, false);
                    knife.m_DurCutTime = 0;
                } else {
                    road.AddSpeed(seconds, true);
                }
            });
        }
        EXPECT_EQ(plays, c.plays);
    }
}

} // namespace
} // namespace QX
