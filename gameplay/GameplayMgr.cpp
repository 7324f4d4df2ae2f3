/*
 * Makes sure the play scene's root exists when the module wakes, and later starts the play
 * controllers. OnComAwake looks for a root in the scene and otherwise clones one from its
 * template. StartGame is a separate later step whose order matters, since the player record has to
 * exist before the controllers read it.
 */
#include "gameplay/GameplayMgr.h"

#include <any>

#include "engine/assets/Template.h"
#include "engine/core/Scene.h"
#include "engine/types/TypeRegistry.h"
#include "framework/Log.h"
#include "gameplay/EffectControl.h"
#include "gameplay/KnifeManager.h"
#include "gameplay/LevelManager.h"
#include "gameplay/PlayerInfo.h"
#include "gameplay/RaycastCutControl.h"
#include "gameplay/RoadManager.h"
#include "gameplay/SimulationMgr.h"
#include "gameplay/TemplateLoad.h"
#include "resources/ResLoader.h"
#include "resources/ResMgr.h"

ENGINE_CLASS(QX::GameplayRoot, engine::MonoBehaviour) { c.Field("m_IsGame", &QX::GameplayRoot::m_IsGame); }

namespace QX {

GameplayMgr::GameplayMgr() = default;

GameplayMgr::~GameplayMgr() {
    // Clears the shared pointer only if it still names this module, so a newer one that has woken
    // meanwhile stays reachable.
    if (s_Instance == this) s_Instance = nullptr;
}

void GameplayMgr::OnComAwake() {
    s_Instance = this;
    LoadGamePlayRoot();
}

void GameplayMgr::LoadGamePlayRoot() {
    if (m_PlayRoot) return;
    GameplayRoot* root = engine::FindObjectOfType<GameplayRoot>();
    if (!root) root = LoadRootFromRes();
    m_PlayRoot = engine::Ref<GameplayRoot>(root);
    if (!m_PlayRoot) Log::e("Error : GamePlay root  is Null");
}

// Returns null when the template cannot be had or its clone carries no GameplayRoot;
// LoadGamePlayRoot then logs the error.
GameplayRoot* GameplayMgr::LoadRootFromRes() {
    std::shared_ptr<ResLoader> loader = ResLoader::Allocate("GameplayMgr");
    loader->Add2Load(kPlayRootName);
    loader->LoadSync();
    std::shared_ptr<AbstractRes> res = ResMgr::S() ? ResMgr::S()->GetRes(kPlayRootName, false) : nullptr;
    std::shared_ptr<const engine::Template> form = res ? TemplateOf(res->asset(), kPlayRootName) : nullptr;
    if (!form) {
        // On failure the loader goes back to its cache; on success m_RootLoader keeps it.
        loader->Recycle2Cache();
        return nullptr;
    }
    m_RootLoader = loader;
    engine::GameObject* clone = form->Instantiate();
    return clone ? clone->GetComponent<GameplayRoot>() : nullptr;
}

void GameplayMgr::StartGame() {
    // Every later step reads the player record.
    m_PlayerInfoMgr = std::make_unique<PlayerInfoMgr>();
    if (SimulationMgr* simulation = SimulationMgr::S()) simulation->StartSimulate();
    if (EffectControl* effects = EffectControl::S()) effects->InitMgr();
    if (RoadManager* road = RoadManager::S()) road->InitMgr();
    if (KnifeManager* knife = KnifeManager::S()) knife->InitMgr();
    // The level's set-up reads the level's kind before it builds the item row from it.
    if (LevelManager* level = LevelManager::S()) level->InitMgr();
    if (RaycastCutControl* rays = RaycastCutControl::S()) rays->InitMgr();
}

void GameplayMgr::OnFocusChanged(std::int32_t, const ObjectArray& param) {
    // The pointer form of any_cast gives null for another type instead of throwing, so a wrong
    // argument only logs a warning.
    if (param.empty() || !std::any_cast<bool>(&param[0])) Log::w("Focus change without its focus");
}

} // namespace QX
