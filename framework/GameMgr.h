#pragma once
// The game root: the one module manager that holds the game's modules. It lives at
// "[Game]/GameMgr" and is made by the application manager at the end of its start.
#include "framework/AbstractActor.h"
#include "framework/Singleton.h"

namespace QX {

class GameMgr : public AbstractModuleMgr, public ISingleton {
public:
    // The root, found in the scene or made at its path; no lock, main thread only. None
    // while the application quits.
    static GameMgr* S();

    void InitGameMgr();
    void OnSingletonInit() override {}

private:
    static inline engine::Ref<GameMgr> s_Instance;
};

template <>
struct TMonoSingletonAttribute<GameMgr> {
    static constexpr std::string_view AbsolutePath = "[Game]/GameMgr";
};

} // namespace QX
