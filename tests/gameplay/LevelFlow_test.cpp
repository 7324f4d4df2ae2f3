// The life of a level as a player plays it: chops to the aim, the pillow and the win
// timeline, failure through a stone, the aggressive mode, the next level's set-up, and the
// draws that the shops and rewards open.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/render/RenderSettings.h"
#include "framework/AbstractActor.h"
#include "framework/AudioMgr.h"
#include "app/DeveloperKeys.h"
#include "framework/EventID.h"
#include "framework/EventSystem.h"
#include "framework/InputModule.h"
#include "gameplay/BackGroundManager.h"
#include "gameplay/CameraControl.h"
#include "gameplay/EffectControl.h"
#include "gameplay/FruitManager.h"
#include "gameplay/KnifeManager.h"
#include "gameplay/LevelManager.h"
#include "gameplay/RoadManager.h"
#include "tests/support/PlaySceneFixture.h"

namespace QX {
namespace {

using test::SentEvents;

constexpr engine::Vector2 kFinger{200, 300};

// Every test starts in a running play scene. Times are taken from the unscaled clock, and RunUntil
// measures each offset from the same starting moment, so the overshoot of one wait does not add to
// the next.
class LevelFlowTest : public test::PlaySceneTest {
protected:
    LevelFlowTest() { StartPlay(); }
    static LevelManager& Level() { return *LevelManager::S(); }
    static KnifeManager& Knife() { return *KnifeManager::S(); }
    static float CameraX() { return CameraControl::S()->m_Camera->transform().localPosition().x; }
    static float Now() { return engine::Time::unscaledTime(); }

    // Holds the pointer until the recorder has heard the event or the time is up; the time
    // it came.
    float HoldUntil(const SentEvents& heard, EventID id, double seconds) {
        // The recorder keeps all it has heard, so an event recorded before the call ends the hold
        // at once. Otherwise the loop runs at most 60 frames for each second, 5400 for a limit of
        // 90. On a timeout the expectation fails but the test goes on, and the returned time is
        // then merely the time of giving up.
        const auto come = [&] { return std::find(heard.sent.begin(), heard.sent.end(), id) != heard.sent.end(); };
        m_App.Press(kFinger);
        for (int frame = 0; frame < seconds * 60 && !come(); ++frame) m_App.RunFrames(1);
        m_App.Release(kFinger);
        EXPECT_TRUE(come()) << "not within " << seconds << " s";
        return Now();
    }
    // Runs until the given time after `from`.
    void RunUntil(float from, float after) {
        while (Now() < from + after) m_App.RunFrames(1);
    }
    // A source counts only while it plays, since a stopped one may still hold its clip.
    bool Sounding(const std::string& clip) {
        for (auto* source : AudioMgr::S()->gameObject().GetComponents<engine::AudioSource>())
            if (source->isPlaying() && source->clip() && source->clip()->name() == clip) return true;
        return false;
    }
    // The request to open a screen by UI id: the screens are not part of this scene, so the
    // UI manager reports each request it cannot serve.
    bool Requested(int uiId) {
        // Either wording of the report counts. The log keeps its lines, so a request stays visible
        // until m_Log is cleared; a check that nothing was requested must come before the first
        // request or after a Clear.
        const std::string id = std::to_string(uiId);
        return m_Log.Has("UIID:" + id) || m_Log.Has("UI Template:" + id + " ");
    }
    // The level has to be written before InitEvery is sent, because the set-up reads it from the
    // player record.
    void SetUpLevel(int level) {
        Player().SetCurrentLevel(level);
        EventSystem::S().Send(EventID::InitEvery);
        m_App.RunFrames(2);
    }
};

TEST_F(LevelFlowTest, HoldingToTheAimBringsThePillowAndTheWinTimelineRunsOnRealTime) {
    SentEvents flow({EventID::Success, EventID::SuccessAnim, EventID::ClosePanel});
    // The base of every offset below. Most steps are checked just before and just after they are
    // due: 0.25 and 0.35 enclose the pillow sound at 0.3 s, 1.95 and 2.05 the success animation at
    // 2 s, 5.45 and 5.55 the free item at 5.5 s. The margin of 0.05 s is three frames.
    const float touched = HoldUntil(flow, EventID::Success, 90);
    // A stroke already under way at the touch may count one chop past the aim; how far it has
    // got depends on the sound clock, which keeps real time.
    EXPECT_GE(Player().GetScore(), 40) << "the chops reach the aim";
    EXPECT_LE(Player().GetScore(), 41) << "and stop there";
    EXPECT_EQ(Player().GetCurrentLevel(), 2) << "raised at the touch";
    PlayerInfoMgr::Save(false);
    EXPECT_EQ(ReadSaved()["m_CurrentLevel"], 2) << "and marked for saving";
    EXPECT_EQ(RoadManager::S()->m_RoadSpeed, 0);
    RunUntil(touched, 0.25f);
    EXPECT_FALSE(Sounding("PillowSound"));
    RunUntil(touched, 0.35f);
    EXPECT_TRUE(Sounding("PillowSound"));
    RunUntil(touched, 1.95f);
    EXPECT_EQ(flow.sent, (std::vector<EventID>{EventID::Success}));
    RunUntil(touched, 2.05f);
    // SuccessAnim sends ClosePanel before the recorder hears SuccessAnim.
    EXPECT_EQ(flow.sent, (std::vector<EventID>{EventID::Success, EventID::ClosePanel, EventID::SuccessAnim}));
    RunUntil(touched, 2.15f);
    // The fog is moved back for the display and returns to 9.5 when the next level is set up.
    EXPECT_EQ(engine::RenderSettings::Scene().fogEndDistance, 30);
    RunUntil(touched, 2.6f);
    EXPECT_NEAR(CameraX(), 10, 1e-3f) << "the camera has panned to the display";
    RunUntil(touched, 5.45f);
    EXPECT_FALSE(Requested(16));
    RunUntil(touched, 5.55f);
    EXPECT_TRUE(Requested(16)) << "winning level 1 offers its free item";
    // The item is unlocked as soon as it is offered, without a claim.
    EXPECT_TRUE(Player().m_FruitInfoList->at(29)->GetIsUnlock());

    // Sets up the level after the win. The touched flag must be cleared with the rest: while it is
    // set, the pillow watch sends no Success and the new level could not be won.
    EventSystem::S().Send(EventID::InitMap);
    m_App.RunFrames(2);
    EXPECT_NEAR(CameraX(), -0.8f, 1e-3f);
    EXPECT_FALSE(FruitManager::S()->m_Pillow);
    EXPECT_EQ(Level().m_AimScore, 42) << "level 2 is set up";
    EXPECT_EQ(Player().GetScore(), 0);
    EXPECT_FALSE(Player().GetisTouchPillow());
    EXPECT_EQ(engine::RenderSettings::Scene().fogEndDistance, 9.5f);
}

TEST_F(LevelFlowTest, AStoneEndsTheRunAndARestartSetsTheSameLevelUpAfresh) {
    // Stones only of the clamping kind and half of the items stones, so one soon rides under
    // the knife of level 7.
    FruitManager::S()->m_StoneRate = 2;
    FruitManager::S()->m_StoneList = {"Stone2"};
    // Called after the stone settings are narrowed, so that the items of this level are laid out
    // with them.
    SetUpLevel(7);
    // Created after the set-up, so the recorder hears only what the run itself sends.
    SentEvents flow({EventID::Pause, EventID::False});
    const float paused = HoldUntil(flow, EventID::Pause, 60);
    EXPECT_TRUE(Level().m_IsPause);
    EXPECT_EQ(RoadManager::S()->m_RoadSpeed, 0);
    RunUntil(paused, 1.95f);
    // Counts False alone, so the check does not depend on how many Pause events were recorded.
    EXPECT_EQ(std::count(flow.sent.begin(), flow.sent.end(), EventID::False), 0);
    RunUntil(paused, 2.05f);
    EXPECT_EQ(std::count(flow.sent.begin(), flow.sent.end(), EventID::False), 1);
    EXPECT_TRUE(Requested(18)) << "the revive screen is asked for";

    // Read after the failure and compared after the restart: setting the level up again must not
    // raise it.
    const int level = Player().GetCurrentLevel();
    EventSystem::S().Send(EventID::InitEvery);
    m_App.RunFrames(2);
    EXPECT_EQ(Player().GetCurrentLevel(), level);
    EXPECT_EQ(Player().GetScore(), 0);
    // The score in the player record and the one in the level manager are separate fields, and
    // both must return to zero.
    EXPECT_EQ(Level().m_CurrentScore, 0);
    EXPECT_EQ(Knife().m_DurCutTime, 0);
    EXPECT_FALSE(Level().m_IsPause);
    EXPECT_GT(RoadManager::S()->m_RoadSpeed, 0);
}

TEST_F(LevelFlowTest, TheAggressiveModeChosenBeforeTheFirstChopSetsThreeGoalsForOneLevel) {
    SetUpLevel(30);
    EXPECT_EQ(Level().m_ModeType, ModeType::Normal);
    // Written after the set-up, which would put the mode back to Normal. The goals are not
    // computed at this write but once the finger goes down, hence the press and the few frames
    // before they are read.
    Level().m_ModeType = ModeType::Aggresive; // as the mode switch writes it
    m_App.Press(kFinger);
    m_App.RunFrames(3);
    EXPECT_EQ(Level().m_AimScore, 300);
    // The last of the three goals is the aim itself, and m_Time holds one time for each goal.
    EXPECT_EQ(Level().m_AggresiveScore, (std::array<int, 3>{37, 150, 300}));
    EXPECT_EQ(Level().m_Time, (std::array<float, 3>{8, 15, 20}));
    m_App.Release(kFinger);
    // The level number is unchanged, so the different aim afterwards comes from the mode alone.
    EventSystem::S().Send(EventID::InitEvery);
    m_App.RunFrames(1);
    EXPECT_EQ(Level().m_ModeType, ModeType::Normal) << "every set-up returns to the normal mode";
    EXPECT_NE(Level().m_AimScore, 300);
}

TEST_F(LevelFlowTest, TheGiftScoreIsAMultipleOfTenBetweenFortyAndTheAimLessTwenty) {
    struct Case {
        int aim, low, high;
    };
    // The limit of aim less twenty is itself excluded. An aim of 300 gives 280, so 270 is the
    // highest score; 120 gives 100, so 90 is. At 60 the limit falls to 40 and 40 is the only
    // result left.
    for (const Case& c : {Case{300, 40, 270}, Case{120, 40, 90}, Case{60, 40, 40}}) {
        std::set<int> seen;
        // The score is drawn at random, so the range is judged from many draws. An aim of 300 has
        // 24 possible scores, and 400 draws make it practically certain that the lowest turns up,
        // which the exact check on it needs. The highest is checked only as a bound.
        for (int i = 0; i < 400; ++i) seen.insert(LevelManager::GiftScoreOf(c.aim));
        EXPECT_EQ(*seen.begin(), c.low) << c.aim;
        EXPECT_LE(*seen.rbegin(), c.high) << c.aim;
        for (int score : seen) EXPECT_EQ(score % 10, 0);
    }
}

TEST_F(LevelFlowTest, TheFreeItemFollowsTheFirstWinsAndEveryTenthLevel) {
    struct Case {
        const char* what;
        int reached; // the level after the win
        bool everyItemUnlocked;
        // 16 is the screen that offers an item, 2 the one requested in its place when no item is
        // offered.
        int uiId;
        int item; // unlocked, -1 for none
    };
    // The rows share one player record, and what a row unlocks stays unlocked. The row that
    // unlocks everything must therefore stay last: placed before the win of level 9, it would
    // leave that row nothing to draw.
    const Case cases[] = {
        {"level 1 won", 2, false, 16, 29},
        {"level 3 won", 4, false, 16, 12},
        {"level 10 won", 11, false, 2, -1},
        {"level 9 won", 10, false, 16, -1},
        {"level 19 won with nothing left to draw", 20, true, 2, -1},
    };
    for (const Case& c : cases) {
        // Without this a request for 16 from an earlier row would still be found when a later row
        // expects only 2.
        m_Log.Clear();
        Player().SetCurrentLevel(c.reached);
        if (c.everyItemUnlocked)
            for (int i = 3; i <= 34; ++i) Player().m_FruitInfoList->at(i)->m_IsUnlock = true;
        // Called directly in the form of an event handler, so no row has to play through the win
        // timeline.
        Level().FreeFruit(0, {});
        m_App.RunFrames(1);
        EXPECT_TRUE(Requested(c.uiId)) << c.what;
        // Exactly one of the two screens may be requested, so the other one is checked as well.
        EXPECT_FALSE(Requested(c.uiId == 2 ? 16 : 2)) << c.what;
        if (c.item >= 0) {
            EXPECT_TRUE(Player().m_FruitInfoList->at(c.item)->GetIsUnlock()) << c.what;
        }
    }
}

TEST_F(LevelFlowTest, EachLevelDressesTheSceneByItsNumberAndTheModeDarkensIt) {
    struct Case {
        int level;
        ModeType mode;
        // The index of the one active backdrop; -1 means that all five are off, since no index in
        // the loop below equals it.
        int backdrop;
        engine::Color fog;
    };
    // Converts channels of 0 to 255 into the range of 0 to 1 that the engine's colours use; 120
    // becomes about 0.47.
    const auto rgb = [](int r, int g, int b) { return engine::Color{r / 255.f, g / 255.f, b / 255.f, 1}; };
    const Case cases[] = {{9, ModeType::Normal, 1, rgb(120, 216, 255)},
                          {11, ModeType::Normal, -1, rgb(255, 144, 144)},
                          {16, ModeType::Normal, 0, rgb(227, 174, 255)},
                          {13, ModeType::Aggresive, -1, rgb(16, 45, 103)}};
    BackGroundManager& dressing = *BackGroundManager::S();
    ASSERT_EQ(dressing.m_Background.size(), 5u);
    for (const Case& c : cases) {
        Player().SetCurrentLevel(c.level);
        // The dressing takes the mode from the player record, so it is set there along with the
        // level before ChangeBg is called.
        Player().SetModeType(c.mode);
        dressing.ChangeBg();
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(dressing.m_Background[i]->activeSelf(), i == c.backdrop) << c.level << " backdrop " << i;
        const engine::RenderSettings& fog = engine::RenderSettings::Scene();
        // The tolerance is far below one colour step of 1/255, about 0.004, so a channel that is
        // off by one fails.
        EXPECT_NEAR(fog.fogColor.r, c.fog.r, 1e-4f) << c.level;
        EXPECT_NEAR(fog.fogColor.b, c.fog.b, 1e-4f) << c.level;
        EXPECT_EQ(fog.fogEndDistance, 9.5f);
    }
}

TEST_F(LevelFlowTest, ADisplayOfTheLevelJustWonStartsAfterThePan) {
    Player().SetCurrentLevel(9); // level 8 (a "Gold" level) was just won
    // Called without a win, which shows that the camera move itself starts the display and picks
    // it by the level before the current one.
    CameraControl::S()->MoveCamera(true);
    m_App.RunFor(0.2);
    EXPECT_TRUE(EffectControl::S()->m_CompleteEffect->transform().Find("Gift box")->gameObject().activeSelf());
}

TEST_F(LevelFlowTest, TheDeveloperKeyF4PansTheCameraToTheDisplay) {
    // The key handling needs an input module, which this scene lacks, so one is made here. The
    // frame after Wire lets it start before the key is pressed.
    engine::GameObject::Create("Actor")->AddComponent<AbstractModuleMgr>()->AddCom<InputModule>();
    DeveloperKeys::Wire();
    m_App.RunFrames(1);
    m_App.Key(engine::KeyCode::F4);
    m_App.RunFor(0.7);
    EXPECT_NEAR(CameraX(), 10, 1e-3f);
}

// An unlock has two steps here. UnLockWeapon or UnLockFruit with the name of a tab draws a prize
// and remembers it in the level manager; WeaponUnlockAnim or FruitUnlockAnim claims it, and only
// the claim pays and unlocks. Without a tab the event is a reward, which costs nothing and waits
// for no claim.
class UnlockDrawTest : public LevelFlowTest {
protected:
    // One leave and one return, with a frame after each so that the change is noticed. The check
    // in between reads the whole log, so this may be called only while screen 15 has not yet been
    // requested.
    void LeaveAndReturn() {
        m_App.engine().SetPaused(true);
        m_App.RunFrames(1);
        EXPECT_FALSE(Requested(15)) << "leaving opens nothing";
        m_App.engine().SetPaused(false);
        m_App.RunFrames(1);
    }
    // Every weapon of a tab unlocked but one, sold for gold the player has.
    int LeaveOneLocked(PlayerInfo::WeaponList& tab, std::size_t locked) {
        // With a single weapon left locked the draw has one possible result, which makes a random
        // choice predictable. `locked` is a position in the tab, while the returned value is the
        // index in the full weapon list.
        for (std::size_t i = 0; i < tab.size(); ++i) tab[i]->m_IsUnlock = i != locked;
        Player().AddGoldCount(tab[locked]->GetGoldCost());
        return tab[locked]->GetIndex();
    }
};

TEST_F(UnlockDrawTest, AShopDrawShowsItsWeaponAndTheClaimPaysEquipsAndRespawnsTheKnife) {
    const int drawn = LeaveOneLocked(Player().m_SurvivalInfoList, 4);
    SentEvents sent({EventID::WeaponUnlockEffect, EventID::UseWeapon, EventID::UnlockButton});
    // The argument names the tab to draw from; an event without it would be treated as a reward.
    EventSystem::S().Send(EventID::UnLockWeapon, ObjectArray{std::string("Survival")});
    m_App.RunFrames(1);
    EXPECT_TRUE(Requested(16));
    EXPECT_FALSE(Player().m_WeaponInfoList->at(drawn)->GetIsUnlock()) << "not before the claim";
    // Without an argument the claim completes the pending draw.
    EventSystem::S().Send(EventID::WeaponUnlockAnim);
    EXPECT_TRUE(Player().m_WeaponInfoList->at(drawn)->GetIsUnlock());
    // LeaveOneLocked added exactly the price, so paying leaves nothing.
    EXPECT_EQ(Player().GetGoldCount(), 0);
    EXPECT_EQ(Player().GetUseWeaponId(), drawn);
    EXPECT_EQ(Knife().m_Knife->name(), "Knife" + std::to_string(drawn));
    // An assertion rather than an expectation, because the lines below index from the end of the
    // list.
    ASSERT_GE(sent.sent.size(), 3u);
    EXPECT_EQ(sent.sent.front(), EventID::WeaponUnlockEffect);
    EXPECT_EQ(sent.sent[sent.sent.size() - 2], EventID::UseWeapon);
    EXPECT_EQ(sent.sent.back(), EventID::UnlockButton);
}

TEST_F(UnlockDrawTest, AShopDrawNeverShowsAPrizeTheClaimCouldNotGrant) {
    LeaveOneLocked(Player().m_EpicInfoList, 2);
    // Every other weapon of the tab is unlocked, so with this one out of reach the draw has no
    // candidate left: the list stays empty and no screen opens.
    Player().AddGoldCount(-1); // one coin short of its price
    EventSystem::S().Send(EventID::UnLockWeapon, ObjectArray{std::string("Epic")});
    m_App.RunFrames(1);
    EXPECT_FALSE(Requested(16));
    EXPECT_TRUE(Level().UnlockIndexList.empty());
}

TEST_F(UnlockDrawTest, ARewardWithoutATabUnlocksAndEquipsTheFirstLockedWeaponAtOnce) {
    auto& weapons = *Player().m_WeaponInfoList;
    // Weapons 0 to 4 are unlocked, which makes 5 the first locked one.
    for (int i = 0; i < 5; ++i) weapons[i]->m_IsUnlock = true;
    const int counted = Player().m_UnlockWeaponCount;
    EventSystem::S().Send(EventID::UnLockWeapon);
    // Checked before a frame has run: the unlock and the equipping happen during the send, and
    // only the screen request is looked for a frame later.
    EXPECT_TRUE(weapons[5]->GetIsUnlock());
    EXPECT_EQ(Player().GetUseWeaponId(), 5);
    EXPECT_EQ(Player().m_UnlockWeaponCount, counted);
    m_App.RunFrames(1);
    EXPECT_TRUE(Requested(16));
}

TEST_F(UnlockDrawTest, AnItemRewardWithoutATabClearsTheLastShopDraw) {
    // Plenty of gold, so the price rules out neither the draw nor the claim.
    Player().AddGoldCount(100000);
    EventSystem::S().Send(EventID::UnLockFruit, ObjectArray{std::string("Pizza")});
    ASSERT_FALSE(Level().UnlockFruitIndexList.empty());
    const int drawn = Level().UnlockFruitIndexList[Level().m_UnlockFruitIndexIndex];
    // The reward must discard the pending draw. If it were kept, the claim on the next line would
    // buy the item drawn in the shop.
    EventSystem::S().Send(EventID::UnLockFruit);
    EventSystem::S().Send(EventID::FruitUnlockAnim);
    EXPECT_FALSE(Player().m_FruitInfoList->at(drawn)->GetIsUnlock()) << "the claim completes nothing";
}

TEST_F(UnlockDrawTest, TheClaimOfAnotherPrizeLeavesTheShopDrawsAloneAndLightsOnlyItsOwnCell) {
    Player().AddGoldCount(100000);
    EventSystem::S().Send(EventID::UnLockWeapon, ObjectArray{std::string("Epic")});
    EventSystem::S().Send(EventID::UnLockFruit, ObjectArray{std::string("Sweet")});
    // The pending prize is the entry of the drawn list at the stored position; both are kept until
    // a claim completes them.
    const int weapon = Level().UnlockIndexList.at(Level().m_UnlockIndexIndex);
    const int item = Level().UnlockFruitIndexList.at(Level().m_UnlockFruitIndexIndex);
    const int gold = Player().GetGoldCount();
    // The handlers share ownership of the list, so it stays valid for as long as they are
    // registered, even after the test body has ended.
    auto lit = std::make_shared<std::vector<int>>();
    auto light =
        OnEvent([lit](std::int32_t, const ObjectArray& args) { lit->push_back(std::any_cast<int>(args.at(0))); });
    EventSystem::S().Register(EventID::WeaponUnlockEffect, light);
    EventSystem::S().Register(EventID::FruitUnlockEffect, light);
    SentEvents sent({EventID::UseWeapon, EventID::UnlockButton});

    // Prizes that a reward gave (and so unlocked), claimed while the draws wait.
    Player().m_WeaponInfoList->at(3)->m_IsUnlock = true;
    Player().m_FruitInfoList->at(5)->m_IsUnlock = true;
    // With an argument the claim names its prize. Weapon 3 is not the pending one, so it only
    // lights its cell and refreshes the buttons; equipping, paying and the waiting draw are left
    // alone.
    EventSystem::S().Send(EventID::WeaponUnlockAnim, ObjectArray{3});
    EventSystem::S().Send(EventID::FruitUnlockAnim, ObjectArray{5});
    EXPECT_EQ(*lit, (std::vector<int>{3, 5}));
    EXPECT_EQ(sent.sent, (std::vector<EventID>{EventID::UnlockButton, EventID::UnlockButton}))
        << "no knife is equipped";
    EXPECT_FALSE(Player().m_WeaponInfoList->at(weapon)->GetIsUnlock());
    EXPECT_FALSE(Player().m_FruitInfoList->at(item)->GetIsUnlock());
    EXPECT_EQ(Player().GetGoldCount(), gold) << "nothing is bought";
    EXPECT_EQ(Player().GetUseWeaponId(), 0);

    // The draws' own prizes, claimed.
    EventSystem::S().Send(EventID::WeaponUnlockAnim, ObjectArray{weapon});
    EventSystem::S().Send(EventID::FruitUnlockAnim, ObjectArray{item});
    EXPECT_TRUE(Player().m_WeaponInfoList->at(weapon)->GetIsUnlock());
    EXPECT_TRUE(Player().m_FruitInfoList->at(item)->GetIsUnlock());
    EXPECT_EQ(Player().GetUseWeaponId(), weapon);
    // Both prices are taken from the gold noted before the first claim, so a charge made by either
    // of the reward claims would show up here too.
    EXPECT_EQ(Player().GetGoldCount(), gold - Player().m_WeaponInfoList->at(weapon)->GetGoldCost() -
                                           Player().m_FruitInfoList->at(item)->GetGoldCost());
}

TEST_F(UnlockDrawTest, ReturningRightAfterAnAdvertisementOpensNothingAndTheNextReturnOffersTheWeapons) {
    // The flag covers a single return: the first one clears it and opens nothing, so the second
    // finds it clear and offers the weapons.
    Player().m_IsWatchAd = true;
    LeaveAndReturn();
    EXPECT_FALSE(Player().m_IsWatchAd);
    EXPECT_FALSE(Requested(15));
    LeaveAndReturn();
    EXPECT_TRUE(Requested(15));
}

} // namespace
} // namespace QX
