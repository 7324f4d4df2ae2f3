/*
 * Caches the game root in s_Instance and asks CreateMonoSingleton for another only while that
 * reference is empty.
 */
#include "framework/GameMgr.h"

#include "framework/ClassName.h"
#include "framework/Log.h"

namespace QX {

GameMgr* GameMgr::S() {
    if (GameMgr* live = s_Instance.get()) return live;
    s_Instance = MonoSingleton::CreateMonoSingleton<GameMgr>();
    return s_Instance.get();
}

void GameMgr::InitGameMgr() { Log::i("Init[{0}]", ClassName(typeid(*this))); }

} // namespace QX
