/*
 * Boots the first scene and follows the start process until it removes itself from the root, then
 * checks what was logged, in which frame, and what remains. The fixture's log look-ups supply the
 * evidence, so the exact log texts matter here.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "framework/GameMgr.h"
#include "framework/Log.h"
#include "framework/StartProcess.h"
#include "gameplay/GameplayMgr.h"
#include "tests/framework/StartUpFixture.h"

namespace QX {
namespace {

using StartUpTest = test::StartUpTest;

TEST_F(StartUpTest, TheStartStepsRunOneAfterAnotherAndTheProcessThenLeavesTheRoot) {
    m_App.BootFirstScene();
    // Waiting for the process to appear comes first; otherwise the next wait, for its absence,
    // could succeed before it was ever added. S may still be null during boot.
    ASSERT_TRUE(RunUntil([] { return GameMgr::S() && GameMgr::S()->GetCom<StartProcessModule>(); }, 5));
    GameMgr* root = GameMgr::S();
    ASSERT_TRUE(RunUntil([&] { return root->GetCom<StartProcessModule>() == nullptr; }, 600));

    // Comparing the whole list also catches a step that runs twice.
    EXPECT_EQ(LinesStartingWith("ExecuteNode:"),
              (std::vector<std::string>{"ExecuteNode:InitEnvironmentNode", "ExecuteNode:LoadTableNode",
                                        "ExecuteNode:InitModuleNode", "ExecuteNode:LoginNode"}));
    const int environment = FrameOf("ExecuteNode:InitEnvironmentNode");
    const int tables = FrameOf("ExecuteNode:LoadTableNode");
    const int modules = FrameOf("ExecuteNode:InitModuleNode");
    const int login = FrameOf("ExecuteNode:LoginNode");
    const int end = FrameOf("#BaseStartProcess: OnAllExecuteNodeEnd");
    // The environment step does its initialising within its own frame. If that is frame 10, the
    // tables start in 11, the modules in 12 or later, and the login logs two frames after the
    // modules.
    EXPECT_EQ(FrameOf("Init[ResMgr]"), environment);
    EXPECT_EQ(FrameOf("Init[AppConfig]"), environment);
    EXPECT_EQ(tables, environment + 1);
    EXPECT_GE(modules, tables + 1) << "the tables take at least one poll";
    EXPECT_EQ(login, modules + 2) << "the login step begins a frame after the modules and logs when driven";
    EXPECT_EQ(end, login);

    EXPECT_EQ(root->comsNameList(),
              (std::vector<std::string>{"TableModule", "InputModule", "GuideModule", "GameplayMgr"}));
    EXPECT_EQ(root->gameObject().GetComponent<StartProcessModule>(), nullptr) << "the scene component is gone";
    ASSERT_NE(GameplayMgr::S(), nullptr);
    EXPECT_NE(GameplayMgr::S()->playRoot(), nullptr);
    EXPECT_EQ(Log::Level(), LogLevel::Normal) << "the settings' level";
    EXPECT_EQ(root->gameplayInitSchedule(), 1);
}

} // namespace
} // namespace QX
