/*
 * Boots the game's first scene inside the test and follows start-up to the home screen, mostly by
 * comparing the frames in which log lines appeared. Play needs two reports, the end of the start
 * process and the end of the logo's time, and the tests let them arrive in either order. Further
 * tests cover what quitting saves and how a later launch treats the record left by an earlier one.
 * That earlier launch runs as a separate process and hands its state over through the data folder.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/platform/Preferences.h"
#include "framework/EventID.h"
#include "framework/EventSystem.h"
#include "app/GameMgr.h"
#include "framework/TimeHelper.h"
#include "framework/Log.h"
#include "app/StartProcess.h"
#include "gameplay/GameplayMgr.h"
#include "gameplay/PlayerInfo.h"
#include "resources/SaveTextCipher.h"
#include "screens/LogoPanel.h"
#include "tests/support/StartUpFixture.h"
#include "ui/UIDefine.h"
#include "ui/UIMgr.h"

namespace QX {
namespace {

using Json = nlohmann::json;

class StartUpTest : public test::StartUpTest {
protected:
    // Tests Existing() for null first, so it can be polled from the first frame, before there is a
    // UIMgr.
    static bool IsOpen(UIID id) { return UIMgr::Existing() && UIMgr::Existing()->FindPanel(id); }
    bool RunUntilHome() {
        return RunUntil([] { return IsOpen(UIID::HomePanel); }, 1200);
    }
    static PlayerInfo& Player() { return *PlayerInfoMgr::data(); }

    // The first launch, played by the game's binary on this data folder: it reaches the home
    // screen, takes the developer gold key and quits cleanly.
    void FirstLaunchElsewhere() {
        const std::filesystem::path script = m_App.dataDir() / "first-launch.txt";
        // The key comes at 4 s and the run lasts 360 frames, 6 s at 60 frames per second, which
        // leaves about 2 s for the gold to be added and saved.
        std::ofstream(script) << "4 key F1\n";
        ASSERT_EQ(
            m_App.Relaunch(
                360, {}, {"--input", script.string(), "--screenshot", (m_App.dataDir() / "first-launch.png").string()}),
            0);
        ASSERT_TRUE(std::filesystem::exists(PlayerInfoMgr::dataFilePath()));
    }
};

TEST_F(StartUpTest, TheStartStepsRunOneAfterAnotherAndTheProcessThenLeavesTheRoot) {
    m_App.BootFirstScene();
    ASSERT_TRUE(RunUntil([] { return GameMgr::S() && GameMgr::S()->GetCom<StartProcessModule>(); }, 5));
    GameMgr* root = GameMgr::S();
    ASSERT_TRUE(RunUntil([&] { return root->GetCom<StartProcessModule>() == nullptr; }, 600));

    // The exact list proves order and count: a step run twice or skipped changes it. It also shows
    // that the four lines were logged, so the frames looked up below are real ones and not the -1
    // of an absent line.
    EXPECT_EQ(m_Log.StartingWith("ExecuteNode:"),
              (std::vector<std::string>{"ExecuteNode:InitEnvironmentNode", "ExecuteNode:LoadTableNode",
                                        "ExecuteNode:InitModuleNode", "ExecuteNode:LoginNode"}));
    const int environment = m_Log.FrameOf("ExecuteNode:InitEnvironmentNode");
    const int tables = m_Log.FrameOf("ExecuteNode:LoadTableNode");
    const int modules = m_Log.FrameOf("ExecuteNode:InitModuleNode");
    const int login = m_Log.FrameOf("ExecuteNode:LoginNode");
    const int end = m_Log.FrameOf("#BaseStartProcess: OnAllExecuteNodeEnd");
    EXPECT_EQ(m_Log.FrameOf("Init[ResMgr]"), environment);
    EXPECT_EQ(m_Log.FrameOf("Init[AppConfig]"), environment);
    // With the environment step in frame 10, the tables start in 11, the modules in 12 at the
    // earliest, and login follows two frames after the modules, in 14 at the earliest, together
    // with the end of the process.
    EXPECT_EQ(tables, environment + 1);
    EXPECT_GE(modules, tables + 1) << "the tables take at least one poll";
    EXPECT_EQ(m_Log.FrameOf("Init ColorModule."), modules);
    EXPECT_EQ(login, modules + 2) << "the login step begins a frame after the modules and logs when driven";
    EXPECT_EQ(end, login);

    EXPECT_EQ(root->comsNameList(), (std::vector<std::string>{"TableModule", "UIDataModule", "InputModule",
                                                              "CommonResModule", "GuideModule", "GameplayMgr"}));
    EXPECT_EQ(root->gameObject().GetComponent<StartProcessModule>(), nullptr) << "the scene component is gone";
    ASSERT_NE(GameplayMgr::S(), nullptr);
    EXPECT_NE(GameplayMgr::S()->playRoot(), nullptr);
    EXPECT_EQ(Log::Level(), LogLevel::Normal) << "the settings' level";
    // The schedule counts the reports play waits for: 1 after either the process or the logo, 2
    // once both are in and play has begun.
    EXPECT_EQ(root->gameplayInitSchedule(), 1) << "the logo has not reported yet";
    EXPECT_TRUE(IsOpen(UIID::LogoPanel));
    EXPECT_EQ(PlayerInfoMgr::data(), nullptr) << "no play before the logo's time";
}

TEST_F(StartUpTest, AFirstLaunchReachesTheHomeScreenAfterTheLogosThreeSecondsAndMarksTheLaunch) {
    ASSERT_FALSE(engine::Preferences::HasKey(GameMgr::kLaunchKey));
    m_App.BootFirstScene();
    ASSERT_TRUE(RunUntilHome());

    const int created = m_Log.FrameOf("Init[GameMgr]");
    const int processEnd = m_Log.FrameOf("#BaseStartProcess: OnAllExecuteNodeEnd");
    const int play = m_Log.FrameOf("开始游戏");
    ASSERT_GE(created, 0);
    ASSERT_GT(processEnd, created);
    // Counted from the creation of GameMgr, not from the end of the process: created in frame 4,
    // play must begin in frames 184 to 186.
    EXPECT_GE(play - created, 180) << "3 s of real time at 60 frames per second";
    EXPECT_LE(play - created, 182);
    EXPECT_TRUE(m_Log.HasLine(engine::LogChannel::Error, "开始游戏")) << "written to the error channel";

    EXPECT_FALSE(IsOpen(UIID::LogoPanel));
    EXPECT_FALSE(IsOpen(UIID::PopPanel)) << "no offer on the first launch";
    EXPECT_EQ(engine::Preferences::GetInt(GameMgr::kLaunchKey, 0), 1);
    ASSERT_NE(PlayerInfoMgr::data(), nullptr);
    EXPECT_TRUE(Player().m_IsTan);
    EXPECT_TRUE(PlayerInfoMgr::autoSave());
    EXPECT_EQ(GameMgr::S()->gameplayInitSchedule(), 2);

    // Another 5 s, longer than the logo's whole time, so a repeated start would show up in the
    // log.
    m_App.RunFrames(300);
    EXPECT_EQ(m_Log.CountOf("开始游戏"), 1u) << "play starts once";
}

TEST_F(StartUpTest, ALogoThatReportsBeforeTheProcessEndsStartsPlayWhenTheProcessEnds) {
    m_App.BootFirstScene();
    LogoPanel* logo = nullptr;
    ASSERT_TRUE(RunUntil(
        [&] {
            logo =
                UIMgr::Existing() ? dynamic_cast<LogoPanel*>(UIMgr::Existing()->FindPanel(UIID::LogoPanel)) : nullptr;
            return logo && logo->hasOpen();
        },
        5));
    // Guards the premise of the test: if the process had already ended, the report below would
    // start play at once.
    ASSERT_EQ(m_Log.FrameOf("#BaseStartProcess: OnAllExecuteNodeEnd"), -1) << "the process is still running";
    // Reports by hand in place of the timer. The pointer is not used after this, because the logo
    // screen is closed by the time play has begun.
    logo->OnTimeReach(1);
    EXPECT_EQ(GameMgr::S()->gameplayInitSchedule(), 1);
    EXPECT_EQ(PlayerInfoMgr::data(), nullptr);

    ASSERT_TRUE(RunUntilHome());
    EXPECT_EQ(m_Log.FrameOf("开始游戏"), m_Log.FrameOf("#BaseStartProcess: OnAllExecuteNodeEnd"));
    // More than the 180 frames of the logo's timer, so a second report from it would have arrived
    // and raised the schedule above 2.
    m_App.RunFrames(200); // the logo's own timer was cancelled with the screen
    EXPECT_EQ(GameMgr::S()->gameplayInitSchedule(), 2);
}

TEST_F(StartUpTest, QuittingSendsTheBuffEventThenRecordsTheLeaveTimeWhichTheSaveAtQuitWrites) {
    m_App.BootFirstScene();
    ASSERT_TRUE(RunUntilHome());
    // A marker no real clock gives. It is saved and the record is clean before quitting, so a
    // later time in the file must have been written by the quit itself.
    Player().m_LeaveTime = "1";
    PlayerInfoMgr::Save(true);
    ASSERT_FALSE(Player().GetIsDataDirty());
    std::string leaveTimeAtEvent;
    // The handler captures a local by reference and runs during Quit, so the string has to live
    // until after that call.
    EventSystem::S().Register(EventID::RecordBuffTime, OnEvent([&](std::int32_t, const ObjectArray&) {
                                  leaveTimeAtEvent = Player().m_LeaveTime.value_or("");
                              }));
    const std::int64_t before = Helper::GetCurrentTimeSecond();
    m_App.Quit();

    EXPECT_EQ(leaveTimeAtEvent, "1") << "the event comes before the leave time";
    EXPECT_TRUE(m_Log.HasLine(engine::LogChannel::Info, "离开时记录时间"));
    const Json saved = ReadSaved();
    ASSERT_TRUE(saved["m_LeaveTime"].is_string());
    const std::int64_t left = std::stoll(saved["m_LeaveTime"].get<std::string>());
    // The saved time must lie between the clock readings taken before and after quitting; the
    // marker 1 would fail the lower bound.
    EXPECT_GE(left, before);
    EXPECT_LE(left, Helper::GetCurrentTimeSecond());
}

// A later launch on the record a first launch left, changed as a case asks; whether the
// offer panel opens over the home screen.
struct LaterLaunch {
    // Also becomes the test's name in the suite, so it may hold only letters, digits and
    // underscores and must differ between cases.
    const char* what;
    // A plain function pointer, which only lambdas without captures convert to.
    void (*change)(Json& record);
    bool offerOpens;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of the raw
// bytes of the struct.
void PrintTo(const LaterLaunch& launch, std::ostream* out) { *out << launch.what; }

class LaterLaunchTest : public StartUpTest, public ::testing::WithParamInterface<LaterLaunch> {};

TEST_P(LaterLaunchTest, KeepsGoldAndLevelAndOpensTheOfferWhileAWeaponIsLocked) {
    FirstLaunchElsewhere();
    ASSERT_EQ(engine::Preferences::GetInt(GameMgr::kLaunchKey, 0), 1) << "the first launch marked it";
    Json record = ReadSaved();
    ASSERT_EQ(record["m_GoldCount"], 50000) << "the first launch's developer key";
    record["m_CurrentLevel"] = 7;
    // Runs after the level is set and before the file is written, so a case edits the complete
    // record.
    GetParam().change(record);
    WriteSaved(record);

    m_App.BootFirstScene();
    ASSERT_TRUE(RunUntilHome());
    EXPECT_EQ(engine::Preferences::GetInt(GameMgr::kLaunchKey, 0), 1);
    EXPECT_EQ(Player().GetGoldCount(), 50000);
    EXPECT_EQ(Player().GetCurrentLevel(), 7);
    EXPECT_EQ(Player().m_LogLevel, 7);
    // The offer is checked a little after the home screen appears, to give it frames in which to
    // open.
    m_App.RunFrames(2);
    EXPECT_EQ(IsOpen(UIID::PopPanel), GetParam().offerOpens);
    EXPECT_TRUE(IsOpen(UIID::HomePanel));
}

// Unlocks from the front of the list, so a count of 35 out of 36 leaves just the last weapon
// locked.
void UnlockWeapons(Json& record, int count) {
    for (int i = 0; i < count; ++i) record["m_WeaponInfoList"][i]["m_IsUnlock"] = true;
}

INSTANTIATE_TEST_SUITE_P(
    Records, LaterLaunchTest,
    ::testing::Values(LaterLaunch{"AsLeft", [](Json&) {}, true},
                      LaterLaunch{"OnlyTheLastWeaponLocked", [](Json& r) { UnlockWeapons(r, 35); }, true},
                      LaterLaunch{"EveryWeaponUnlocked", [](Json& r) { UnlockWeapons(r, 36); }, false},
                      LaterLaunch{"EveryItemUsedAndTheWeaponCountFull",
                                  [](Json& r) {
                                      r["m_UsedFruitInfoList"] = r["m_FruitInfoList"];
                                      r["m_UnlockWeaponCount"] = 36;
                                  },
                                  false}),
    [](const ::testing::TestParamInfo<LaterLaunch>& testCase) { return std::string(testCase.param.what); });

} // namespace
} // namespace QX
