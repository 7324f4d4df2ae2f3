#include "gameplay/GameplayMgr.h"

#include <any>

#include "engine/assets/Template.h"
#include "engine/core/Scene.h"
#include "engine/types/TypeRegistry.h"
#include "framework/Log.h"
#include "gameplay/PlayerInfo.h"
#include "gameplay/RaycastCutControl.h"
#include "gameplay/SimulationMgr.h"
#include "resources/LoadedAsset.h"
#include "resources/ResLoader.h"
#include "resources/ResMgr.h"

ENGINE_CLASS(QX::GameplayRoot, engine::MonoBehaviour) { c.Field("m_IsGame", &QX::GameplayRoot::m_IsGame); }

namespace QX {

namespace {

// The object template a loaded bundle asset holds; none when it is not one (logged by the
// parser).
std::shared_ptr<const engine::Template> TemplateOf(const std::any& asset, const std::string& name) {
    const auto* text = std::any_cast<std::shared_ptr<TextAsset>>(&asset);
    if (!text || !*text) return nullptr;
    return engine::Template::Parse((*text)->text, name);
}

} // namespace

GameplayMgr::GameplayMgr() = default;

GameplayMgr::~GameplayMgr() {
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

GameplayRoot* GameplayMgr::LoadRootFromRes() {
    std::shared_ptr<ResLoader> loader = ResLoader::Allocate("GameplayMgr");
    loader->Add2Load(kPlayRootName);
    loader->LoadSync();
    std::shared_ptr<AbstractRes> res = ResMgr::S() ? ResMgr::S()->GetRes(kPlayRootName, false) : nullptr;
    std::shared_ptr<const engine::Template> form = res ? TemplateOf(res->asset(), kPlayRootName) : nullptr;
    if (!form) {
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
    if (RaycastCutControl* rays = RaycastCutControl::S()) rays->InitMgr();
}

} // namespace QX
