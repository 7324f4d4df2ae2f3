/*
 * Polls a position, compares one axis of it with a moving mark and lets the callback push the mark
 * on until it lies beyond the position. Update does nothing until Init has supplied a getter.
 */
#include "framework/PositionTrigger.h"

#include "framework/Log.h"

namespace QX {

void PositionTrigger::Init(engine::Vector3 initTriggerPos, PositionGetter positionGetter, TriggerAction callBack,
                           DirMode dirMode) {
    m_TriggerPosition = initTriggerPos;
    m_PositionGetter = std::move(positionGetter);
    m_OnTriggerActive = std::move(callBack);
    m_DirMode = dirMode;
}

void PositionTrigger::Update() {
    if (!m_PositionGetter) return;
    const engine::Vector3 target = m_PositionGetter();
    // With the mark at 10, the position at 25 and steps of 10, the callback fires at 10 and at 20,
    // leaving the mark at 30.
    while (IsPassTrigger(target)) {
        const float step = m_OnTriggerActive ? m_OnTriggerActive() : 0.f;
        if (!(step > 0)) {
            Log::w("PositionTrigger step must be positive, got {0}", step);
            return;
        }
        AddTriggerOffset(step);
    }
}

void PositionTrigger::AddTriggerOffset(float value) { m_TriggerPosition[INDEX()] += value; }

bool PositionTrigger::IsPassTrigger(engine::Vector3 targetPosition) const {
    return targetPosition[INDEX()] >= m_TriggerPosition[INDEX()];
}

} // namespace QX
