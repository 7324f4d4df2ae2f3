#pragma once
// Tweens of values the tween package has no shortcut for: a scroll rect's normalised
// position along one axis, and an angle kept in a TransformHandler.
#include <functional>
#include <memory>

#include "engine/anim/Tween.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class ScrollRect;
class Transform;
} // namespace engine

namespace QX {

// One angle in degrees, shown as the target's local rotation about z.
class TransformHandler {
public:
    explicit TransformHandler(engine::Transform* target);

    float degreeValue() const { return m_DegreeValue; }
    void set_degreeValue(float value);
    static engine::Quaternion Degree2Quaternion(float degree);
    engine::Transform* target() const { return m_Target.get(); }

private:
    engine::Ref<engine::Transform> m_Target;
    float m_DegreeValue = 0;
};

class GlideExtend {
public:
    using FloatGetter = std::function<float()>;
    using FloatSetter = std::function<void(float)>;

    // From the current position to endValue, bound to the scroll rect.
    static engine::Tween DoScrollHorizontal(engine::ScrollRect& target, float endValue, float duration);
    static engine::Tween DoScrollVertical(engine::ScrollRect& target, float endValue, float duration);
    // Turns the handler's target; the tween stops once the handler or its target is gone.
    static engine::Tween DoCustomRotate(const std::shared_ptr<TransformHandler>& target, float endValue,
                                        float duration);
};

} // namespace QX
