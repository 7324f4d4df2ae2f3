/*
 * Casts rays straight down from the ray points and acts on what they meet, by two separate routes.
 * RaycastCut runs on request and stops at the first ray whose hit has a tag it handles, while the
 * pillow watch is a repeating timer that looks for the "Pillow" tag alone. Both go through
 * CastDown and overwrite m_Ray, but the watch keeps its hit in a local, so m_Hit belongs to the
 * cutting route. Init starts the first watch and registers for later ones; OnDestroy undoes both.
 */
#include "gameplay/RaycastCutControl.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Physics.h"
#include "engine/types/TypeRegistry.h"
#include "framework/EventID.h"
#include "framework/EventSystem.h"
#include "gameplay/Fruit.h"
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
    // The -1 keeps the watch repeating until OnPillowWatchTick cancels it through m_TimeID.
    m_TimeID = timer->Post2Really(Run<int>(this, &RaycastCutControl::OnPillowWatchTick), kPillowWatchInterval, -1);
    m_Timers.Add(m_TimeID);
}

bool RaycastCutControl::CastDown(int i, engine::RaycastHit& hit) {
    engine::Transform* origin = m_RaycastTransformList[i].get();
    // A list entry without a live transform counts as a miss, so the callers go on to the next
    // ray.
    if (!origin) return false;
    m_Ray = {origin->position(), kDown};
    return engine::Physics::Raycast(m_Ray.origin, m_Ray.direction, hit);
}

void RaycastCutControl::RaycastCut() {
    for (int i = 0; i < static_cast<int>(m_RaycastTransformList.size()); ++i)
        if (Raycast(i)) return;
}

bool RaycastCutControl::Raycast(int i) {
    m_Hit = {};
    if (!CastDown(i, m_Hit)) return false;
    engine::GameObject* hit = m_Hit.gameObject();
    if (!hit) return false;
    const std::string& tag = hit->tag();
    if (tag == "Stone") {
        // Seconds until the cut-stone flag is cleared: 1 for an object named "Stone0", 3 for any
        // other stone.
        const float delay = hit->name() == "Stone0" ? kBounceStoneFlag : kStoneFlag;
        if (Timer* timer = Timer::S())
            m_Timers.Add(timer->Post2Really(Run<int>([](int) {
                                                // The record is looked up when the timer fires, not
                                                // captured when it is posted.
                                                if (PlayerInfo* player = PlayerInfoMgr::data())
                                                    player->SetIsCutStone(false);
                                            }),
                                            delay));
        engine::Transform* parent = transform().parent();
        if (KnifeManager* knife = parent ? parent->gameObject().GetComponent<KnifeManager>() : nullptr)
            knife->TouchStone(*hit);
        // The stone counts as handled even when the parent has no KnifeManager, so no further ray
        // is tried.
        return true;
    }
    auto* item = hit->GetComponent<FruitItemRootObj>();
    if (tag == "Fruit") {
        if (item) item->Split(hit->name());
        return true;
    }
    if (tag == "Special") {
        if (item) item->CutSpecial();
        return true;
    }
    if (tag == "Gift") {
        if (item) item->CutGift();
        return true;
    }
    return false;
}

void RaycastCutControl::OnPillowWatchTick(int) {
    for (int i = 0; i < static_cast<int>(m_RaycastTransformList.size()); ++i) {
        engine::RaycastHit hit;
        if (!CastDown(i, hit)) continue;
        engine::GameObject* touched = hit.gameObject();
        PlayerInfo* player = PlayerInfoMgr::data();
        // Setting the flag below makes the remaining rays of this tick fail this test, so one
        // landing sends Success once.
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
    m_Timers.Clear();
}

} // namespace QX
