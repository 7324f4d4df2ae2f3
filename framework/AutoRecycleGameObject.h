#pragma once
// Returns its object to the scene-object pools a while after each activation, on scaled game
// time. Each activation starts a fresh countdown and each deactivation drops it, so a clone
// taken again counts anew and one recycled early leaves no timer behind.
#include "engine/core/Component.h"

namespace QX {

class AutoRecycleGameObject : public engine::MonoBehaviour {
public:
    // The pending timer's id, -1 when none.
    int timer() const { return m_Timer; }

    float m_DelayTime = 1;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnTimerTick(int tick);
    void CancelTimer();

    int m_Timer = -1;
};

} // namespace QX
