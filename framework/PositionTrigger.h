#pragma once
// Fires a callback each time a tracked position passes a mark on one axis; the callback
// answers with the step by which the mark moves on.
#include <cstdint>
#include <functional>

#include "engine/core/Math.h"

namespace QX {

class PositionTrigger {
public:
    enum class DirMode : std::int32_t { X = 0, Y = 1, Z = 2 };
    using PositionGetter = std::function<engine::Vector3()>;
    using TriggerAction = std::function<float()>;

    void Init(engine::Vector3 initTriggerPos, PositionGetter positionGetter, TriggerAction callBack, DirMode dirMode);
    // Reads the position once and fires once for every step it has passed. A step that is not
    // positive would never let the mark get ahead, so it ends the check with a warning.
    void Update();
    void AddTriggerOffset(float value);
    bool IsPassTrigger(engine::Vector3 targetPosition) const;

    engine::Vector3 triggerPosition() const { return m_TriggerPosition; }
    int INDEX() const { return static_cast<int>(m_DirMode); }

private:
    engine::Vector3 m_TriggerPosition;
    DirMode m_DirMode = DirMode::X;
    PositionGetter m_PositionGetter;
    TriggerAction m_OnTriggerActive;
};

} // namespace QX
