/*
 * Contains the steps of the start process: environment, tables, modules and login. A node does its
 * work in OnBegin or OnExecute and reports its end through set_isFinish. All but the table node
 * finish within the call that does their work; that one starts the loading in OnBegin and is asked
 * again in OnExecute.
 */
#include "app/StartNodes.h"

#include <typeinfo>

#include "engine/core/Application.h"
#include "framework/AppConfig.h"
#include "framework/ClassName.h"
#include "app/DeveloperKeys.h"
#include "app/GameMgr.h"
#include "tutorial/GuideModule.h"
#include "framework/InputModule.h"
#include "framework/Log.h"
#include "framework/RandomHelper.h"
#include "framework/SignSystem.h"
#include "gameplay/GameplayMgr.h"
#include "resources/CommonResModule.h"
#include "resources/ResMgr.h"
#include "tables/TableModule.h"
#include "ui/ColorModule.h"
#include "ui/UIDataModule.h"

namespace QX {

namespace {

void LogStep(const ExecuteNode& node) { Log::i("ExecuteNode:" + ClassName(typeid(node))); }

} // namespace

void InitEnvironmentNode::OnBegin() {
    LogStep(*this);
    if (ResMgr* resources = ResMgr::S()) resources->InitResMgr();
    // Without any settings asset (already logged as an error) the log level stays as it is.
    if (const std::shared_ptr<AppConfig> config = AppConfig::S()) config->InitAppConfig();
    // A run given a seed repeats itself, so a recorded run replays the same.
    if (const std::optional<std::uint32_t> seed = engine::Application::randomSeed())
        RandomHelper::SetSeed(static_cast<std::int32_t>(*seed));
    else RandomHelper::SeedFromClock();
    set_isFinish(true);
}

void LoadTableNode::OnBegin() {
    LogStep(*this);
    if (GameMgr* root = GameMgr::S()) m_TableModule = root->AddCom<TableModule>();
}

// Follows the module's state at each call. Without a module the node counts as unfinished, so it
// cannot pass for loaded tables.
void LoadTableNode::OnExecute() { set_isFinish(m_TableModule && m_TableModule->isTableLoadFinish()); }

void InitModuleNode::OnBegin() {
    LogStep(*this);
    GameMgr* root = GameMgr::S();
    if (root) {
        root->AddCom<UIDataModule>();
        root->AddCom<InputModule>();
        root->AddCom<CommonResModule>();
        root->AddCom<GuideModule>();
    }
    // The keys, the colours and the sign-in system do not hang on the root and are set up even
    // without one. GameplayMgr is added after the other modules.
    DeveloperKeys::Wire();
    ColorModule::S().Init();
    if (root) root->AddCom<GameplayMgr>();
    SignSystem::S().InitSignSystem();
    set_isFinish(true);
}

void LoginNode::OnExecute() {
    LogStep(*this);
    set_isFinish(true);
}

} // namespace QX
