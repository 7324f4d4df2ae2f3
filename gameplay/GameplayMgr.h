#pragma once
// The gameplay module of the game root. When added it makes sure the play scene exists (the
// play root already in the scene, or a clone of the template "GamePlayRoot"); when the game
// root lets play begin, StartGame loads the player record and starts the play-scene
// controllers in their fixed order.
#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "framework/Com.h"
#include "framework/ObjectArray.h"

namespace QX {

class PlayerInfoMgr;
class ResLoader;

// Marks the top object of the play scene.
class GameplayRoot : public engine::MonoBehaviour {
public:
    bool m_IsGame = false;
};

class GameplayMgr : public AbstractModule {
public:
    static constexpr const char* kPlayRootName = "GamePlayRoot";

    GameplayMgr();
    ~GameplayMgr() override;

    // The woken module; none before the start step that adds it.
    static GameplayMgr* S() { return s_Instance; }

    void LoadGamePlayRoot();
    // Called once, when both start conditions of the game root have reported.
    void StartGame();

    GameplayRoot* playRoot() const { return m_PlayRoot.get(); }
    // A focus change, its argument the focus (a bool); play needs nothing more from it.
    void OnFocusChanged(std::int32_t, const ObjectArray& param);

protected:
    void OnComAwake() override;

private:
    GameplayRoot* LoadRootFromRes();

    static inline GameplayMgr* s_Instance = nullptr;
    engine::Ref<GameplayRoot> m_PlayRoot;
    // Holds the play root's template for the life of the program.
    std::shared_ptr<ResLoader> m_RootLoader;
    std::unique_ptr<PlayerInfoMgr> m_PlayerInfoMgr;
};

} // namespace QX
