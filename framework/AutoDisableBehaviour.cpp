/*
 * OnEnable posts a timer whose tick deactivates the object, and OnDisable cancels one still
 * pending.
 */
#include "framework/AutoDisableBehaviour.h"

#include "engine/core/GameObject.h"
#include "engine/types/TypeRegistry.h"
#include "framework/Timer.h"

ENGINE_CLASS(QX::AutoDisableBehaviour, engine::MonoBehaviour) {
    c.Field("m_DelayTime", &QX::AutoDisableBehaviour::m_DelayTime);
}

namespace QX {

void AutoDisableBehaviour::OnEnable() {
    if (m_DelayTime <= 0) return;
    Timer* timer = Timer::S();
    if (!timer) return; // quitting: nothing counts down any more
    // The timer may outlast the component, so the callback checks the reference before using it.
    engine::Ref<AutoDisableBehaviour> self(this);
    m_TimeItemID = timer->Post2Scale(
        [self](int tick) {
            if (AutoDisableBehaviour* alive = self.get()) alive->OnTimeReach(tick);
        },
        m_DelayTime);
}

void AutoDisableBehaviour::OnDisable() {
    if (m_TimeItemID <= 0) return;
    Timer::Cancel(m_TimeItemID);
    m_TimeItemID = 0;
}

void AutoDisableBehaviour::OnTimeReach(int) {
    // Cleared first because deactivating runs OnDisable, which would otherwise cancel the timer
    // that just fired.
    m_TimeItemID = 0;
    gameObject().SetActive(false);
}

} // namespace QX
