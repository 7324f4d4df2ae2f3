/*
 * Holds the bodies behind the application manager: the paired pause and focus events, the quit
 * event, and the steps that StartApp runs in order, ending with the game root's InitGameMgr.
 */
#include "app/ApplicationMgr.h"

#include "engine/anim/Tween.h"
#include "engine/platform/Screen.h"

#include "framework/EngineEventID.h"
#include "framework/EventSystem.h"
#include "app/GameMgr.h"

namespace QX {

namespace ApplicationEvents {

void SendPauseChange(bool paused) {
    EventSystem& bus = EventSystem::S();
    // Both events carry the same flag. The After event is sent second, for listeners that must act
    // once the first has gone out.
    bus.Send(EngineEventID::OnApplicationPauseChange, ObjectArray{paused});
    bus.Send(EngineEventID::OnAfterApplicationPauseChange, ObjectArray{paused});
}

void SendFocusChange(bool focused) {
    EventSystem& bus = EventSystem::S();
    bus.Send(EngineEventID::OnApplicationFocusChange, ObjectArray{focused});
    bus.Send(EngineEventID::OnAfterApplicationFocusChange, ObjectArray{focused});
}

void SendQuit() {
    MonoSingleton::SetApplicationQuit(true);
    EventSystem::S().Send(EngineEventID::OnApplicationQuit);
}

} // namespace ApplicationEvents

void ApplicationMgr::InitThirdLibConfig() { engine::Tweens::Init(false, true, engine::TweenLogLevel::ErrorsOnly); }

void ApplicationMgr::InitAppEnvironment() { engine::Screen::set_sleepTimeout(engine::Screen::kNeverSleep); }

void ApplicationMgr::StartGame() {
    // There is no root while the application quits, and the game is then not started.
    if (GameMgr* root = GameMgr::S()) root->InitGameMgr();
}

} // namespace QX
