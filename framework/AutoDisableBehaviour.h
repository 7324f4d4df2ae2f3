#pragma once
// Deactivates its object a while after each activation, on scaled game time, so a paused or
// slowed game holds it too. The delay comes from the object template; 0 or less never fires.
#include "engine/core/Component.h"

namespace QX {

class AutoDisableBehaviour : public engine::MonoBehaviour {
public:
    float delayTime() const { return m_DelayTime; }
    void set_delayTime(float delay) { m_DelayTime = delay; }
    // The pending timer's id, 0 when none.
    int timeItemID() const { return m_TimeItemID; }

    float m_DelayTime = -1;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnTimeReach(int tick);

    int m_TimeItemID = 0;
};

} // namespace QX
