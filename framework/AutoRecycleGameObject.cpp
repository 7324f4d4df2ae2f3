/*
 * OnEnable posts the countdown, and its tick hands the object to GameObjectPoolMgr. CancelTimer is
 * shared by all paths and does nothing without a pending timer.
 */
#include "framework/AutoRecycleGameObject.h"

#include "engine/types/TypeRegistry.h"
#include "framework/Timer.h"
#include "resources/GameObjectPoolMgr.h"

ENGINE_CLASS(QX::AutoRecycleGameObject, engine::MonoBehaviour) {
    c.Field("m_DelayTime", &QX::AutoRecycleGameObject::m_DelayTime);
}

namespace QX {

void AutoRecycleGameObject::OnEnable() {
    // Dropping an earlier countdown first keeps at most one timer per component.
    CancelTimer();
    Timer* timer = Timer::S();
    if (!timer) return; // quitting: nothing counts down any more
    engine::Ref<AutoRecycleGameObject> self(this);
    m_Timer = timer->Post2Scale(
        [self](int tick) {
            if (AutoRecycleGameObject* alive = self.get()) alive->OnTimerTick(tick);
        },
        m_DelayTime);
}

void AutoRecycleGameObject::OnDisable() { CancelTimer(); }

void AutoRecycleGameObject::OnTimerTick(int) {
    // Forgets the fired timer before recycling, so a following OnDisable finds nothing to cancel.
    CancelTimer();
    if (GameObjectPoolMgr* pools = GameObjectPoolMgr::S()) pools->Recycle(&gameObject());
}

void AutoRecycleGameObject::CancelTimer() {
    if (m_Timer <= 0) return;
    Timer::Cancel(m_Timer);
    m_Timer = -1;
}

} // namespace QX
