/*
 * Pans the play camera between the road and the level-complete display, and drives the bubble
 * overlay and a pooled speed line. A pan to the display also posts a delayed step through
 * m_Timers, which OnDestroy clears; that step lengthens the fog and passes the won level's type to
 * EffectControl. The speed line is watched by a repeating timer of its own, which cancels itself.
 */
#include "gameplay/CameraControl.h"

#include <memory>

#include "engine/anim/ObjectTweens.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderSettings.h"
#include "engine/types/TypeRegistry.h"
#include "framework/Timer.h"
#include "gameplay/EffectControl.h"
#include "gameplay/LevelManager.h"
#include "gameplay/PlayerInfo.h"
#include "gameplay/RoadManager.h"
#include "resources/GameObjectPoolMgr.h"

ENGINE_CLASS(QX::CameraControl, QX::ISimulateControl) {
    c.Field("m_Camera", &QX::CameraControl::m_Camera);
    c.Field("m_Bubbel", &QX::CameraControl::m_Bubbel);
}

namespace QX {

void CameraControl::MoveCamera(bool b) {
    engine::GameObject* camera = m_Camera.get();
    if (!camera) return;
    engine::TweenLocalMoveAxis(camera->transform(), engine::Axis::X, b ? kDisplayX : kRoadX, b ? kPanTime : 0);
    if (!b) return;
    // The step fires at 0.1 s, while the 0.5 s pan is still running.
    if (Timer* timer = Timer::S())
        m_Timers.Add(timer->Post2Really(Run<int>(this, &CameraControl::OnDisplayDelay), kDisplayDelay));
}

void CameraControl::OnDisplayDelay(int) {
    engine::RenderSettings::Scene().fogEndDistance = kDisplayFogEnd;
    PlayerInfo* player = PlayerInfoMgr::data();
    EffectControl* effects = EffectControl::S();
    if (!player || !effects) return;
    // The level just won: the win has already raised the current level. Past the table's
    // end it is the authored level the level flow played in its place.
    std::optional<std::string> type;
    // After a win on level 7 the current level is already 8, so level 7 is looked up. Without a
    // handler the type stays empty, which DisplayFor turns into a silent juicer.
    if (auto won = LevelManager::HandlerOf(player->GetCurrentLevel() - 1)) type = won->info()->GetType();
    effects->PlayCompleteAnim(type);
}

void CameraControl::PlayPudding() {
    engine::GameObject* bubble = m_Bubbel.get();
    if (!bubble) return;
    bubble->SetActive(true);
    const RoadManager* road = RoadManager::S();
    const PlayerInfo* player = PlayerInfoMgr::data();
    if ((road && road->m_SpeedLevel == 0) || (player && player->GetisTouchPillow())) bubble->SetActive(false);
}

void CameraControl::OpenCamera() {
    if (engine::GameObject* camera = m_Camera.get()) camera->SetActive(true);
}

void CameraControl::PlaySpeedMax() {
    GameObjectPoolMgr* pools = GameObjectPoolMgr::S();
    EffectControl* effects = EffectControl::S();
    Timer* timer = Timer::S();
    engine::GameObject* line = pools && effects ? pools->Allocate("SpeedLine_01") : nullptr;
    if (!line || !timer) return;
    line->transform().SetParent(&effects->transform(), false);
    line->transform().set_localPosition({-1.8f, -0.5f, -20});
    // The callback needs its own timer id to cancel itself, but the id is known only once the post
    // returns, so both sides share this int.
    auto id = std::make_shared<int>(-1);
    engine::Ref<engine::GameObject> held(line);
    *id = timer->Post2Really(Run<int>([held, id](int) {
                                 const RoadManager* road = RoadManager::S();
                                 // Speed level 4 keeps the line up; level 3, a missing road or a
                                 // destroyed line ends the watch.
                                 if (road && road->m_SpeedLevel > 3 && held) return;
                                 if (engine::GameObject* done = held.get())
                                     if (GameObjectPoolMgr* pool = GameObjectPoolMgr::S()) pool->Recycle(done);
                                 Timer::Cancel(*id);
                             }),
                             kSpeedLineWatch, -1);
}

} // namespace QX
