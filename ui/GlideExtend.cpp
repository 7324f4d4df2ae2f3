/*
 * Builds tweens from a getter, a setter and an end value. Both scroll directions share one helper
 * that reads and writes a single axis, while a rotation goes through the angle kept in a
 * TransformHandler, which turns its target on each write. The callbacks do not own what they move:
 * they look it up on each call and leave it alone once it is gone.
 */
#include "ui/GlideExtend.h"

#include "engine/core/Transform.h"
#include "engine/ui/ScrollRect.h"

namespace QX {

TransformHandler::TransformHandler(engine::Transform* target) : m_Target(target) {}

// The number is kept even without a target. Tweens read it back instead of the rotation, so going
// from 0 to 720 makes two full turns, which the end rotation alone could not tell from none.
void TransformHandler::set_degreeValue(float value) {
    m_DegreeValue = value;
    if (engine::Transform* target = m_Target.get()) target->set_localRotation(Degree2Quaternion(value));
}

engine::Quaternion TransformHandler::Degree2Quaternion(float degree) {
    return engine::Quaternion::Euler({0, 0, degree});
}

namespace {

engine::Tween ScrollTween(engine::ScrollRect& target, float endValue, float duration, bool horizontal) {
    engine::Ref<engine::ScrollRect> scroll = &target;
    return engine::Tweens::To<float>(
        engine::TweenTarget::Of(target),
        [scroll, horizontal] {
            engine::ScrollRect* live = scroll.get();
            if (!live) return 0.f;
            return horizontal ? live->horizontalNormalizedPosition() : live->verticalNormalizedPosition();
        },
        [scroll, horizontal](float value) {
            engine::ScrollRect* live = scroll.get();
            if (!live) return;
            if (horizontal) live->set_horizontalNormalizedPosition(value);
            else live->set_verticalNormalizedPosition(value);
        },
        endValue, duration);
}

} // namespace

engine::Tween GlideExtend::DoScrollHorizontal(engine::ScrollRect& target, float endValue, float duration) {
    return ScrollTween(target, endValue, duration, true);
}

engine::Tween GlideExtend::DoScrollVertical(engine::ScrollRect& target, float endValue, float duration) {
    return ScrollTween(target, endValue, duration, false);
}

engine::Tween GlideExtend::DoCustomRotate(const std::shared_ptr<TransformHandler>& target, float endValue,
                                          float duration) {
    // A weak reference, so the tween does not keep the handler alive.
    std::weak_ptr<TransformHandler> handler = target;
    engine::TweenTarget bound;
    // Without a target the key keeps its default, and the alive test below answers false.
    if (target && target->target()) bound.key = engine::TweenTarget::KeyOf(*target->target());
    bound.alive = [handler] {
        std::shared_ptr<TransformHandler> live = handler.lock();
        return live && live->target();
    };
    return engine::Tweens::To<float>(
        std::move(bound),
        [handler] {
            std::shared_ptr<TransformHandler> live = handler.lock();
            return live ? live->degreeValue() : 0.f;
        },
        [handler](float value) {
            if (std::shared_ptr<TransformHandler> live = handler.lock()) live->set_degreeValue(value);
        },
        endValue, duration);
}

} // namespace QX
