#include "gameplay/CameraControl.h"

#include <memory>

#include "engine/core/Transform.h"
#include "engine/types/TypeRegistry.h"
#include "framework/Timer.h"
#include "gameplay/EffectControl.h"
#include "gameplay/RoadManager.h"
#include "resources/GameObjectPoolMgr.h"

ENGINE_CLASS(QX::CameraControl, QX::ISimulateControl) {
    c.Field("m_Camera", &QX::CameraControl::m_Camera);
    c.Field("m_Bubbel", &QX::CameraControl::m_Bubbel);
}

namespace QX {

void CameraControl::PlaySpeedMax() {
    GameObjectPoolMgr* pools = GameObjectPoolMgr::S();
    EffectControl* effects = EffectControl::S();
    Timer* timer = Timer::S();
    engine::GameObject* line = pools && effects ? pools->Allocate("SpeedLine_01") : nullptr;
    if (!line || !timer) return;
    line->transform().SetParent(&effects->transform(), false);
    line->transform().set_localPosition({-1.8f, -0.5f, -20});
    auto id = std::make_shared<int>(-1);
    engine::Ref<engine::GameObject> held(line);
    *id = timer->Post2Really(Run<int>([held, id](int) {
                                 const RoadManager* road = RoadManager::S();
                                 if (road && road->m_SpeedLevel > 3 && held) return;
                                 if (engine::GameObject* done = held.get())
                                     if (GameObjectPoolMgr* pools = GameObjectPoolMgr::S()) pools->Recycle(done);
                                 Timer::Cancel(*id);
                             }),
                             kSpeedLineWatch, -1);
}

} // namespace QX
