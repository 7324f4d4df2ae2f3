#include "gameplay/RaycastCutControl.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Physics.h"
#include "engine/types/TypeRegistry.h"
#include "framework/EventID.h"
#include "framework/EventSystem.h"
#include "gameplay/KnifeManager.h"
#include "gameplay/PlayerInfo.h"

ENGINE_CLASS(QX::RaycastCutControl, engine::MonoBehaviour) {
    c.Field("m_RaycastTransformList", &QX::RaycastCutControl::m_RaycastTransformList);
}

namespace QX {

namespace {

constexpr engine::Vector3 kDown{0, -1, 0};

} // namespace

void RaycastCutControl::Init(std::int32_t, const ObjectArray&) {
    TouchPillow(0, {});
    EventSystem::S().Register(EventID::TouchPillow, OnEvent(this, &RaycastCutControl::TouchPillow));
}

void RaycastCutControl::TouchPillow(std::int32_t, const ObjectArray&) {
    Timer* timer = Timer::S();
    if (!timer) return;
    m_TimeID = timer->Post2Really(Run<int>(this, &RaycastCutControl::OnPillowWatchTick), kPillowWatchInterval, -1);
    m_WatchTimers.Add(m_TimeID);
}

void RaycastCutControl::OnPillowWatchTick(int) {
    for (const engine::Ref<engine::Transform>& point : m_RaycastTransformList) {
        engine::Transform* origin = point.get();
        if (!origin) continue;
        engine::RaycastHit hit;
        if (!engine::Physics::Raycast(origin->position(), kDown, hit)) continue;
        engine::GameObject* touched = hit.gameObject();
        PlayerInfo* player = PlayerInfoMgr::data();
        if (!touched || touched->tag() != "Pillow" || !player || player->GetisTouchPillow()) continue;
        if (KnifeManager* knife = KnifeManager::S()) knife->DeleteKnife();
        player->SetisTouchPillow(true);
        EventSystem::S().Send(EventID::Success);
        Timer::Cancel(m_TimeID);
        m_TimeID = -1;
    }
}

void RaycastCutControl::OnDestroy() {
    // Neither the bus nor the timer may call a freed control.
    EventSystem::S().UnRegister(EventID::TouchPillow, OnEvent(this, &RaycastCutControl::TouchPillow));
    m_WatchTimers.Clear();
}

} // namespace QX
