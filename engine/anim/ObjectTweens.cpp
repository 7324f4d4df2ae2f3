/*
 * Builds tweens that read and write a property of a scene object through accessors that check
 * whether the object still exists. Most functions here hand a getter and a setter to Bound, which
 * wraps them with Live and passes them to Tweens::To; rotation does the same by hand for
 * Tweens::Rotate. The object's handle serves twice: packed into a key it lets KillTweens and
 * IsTweening find the tweens again, and captured in closures it tells whether the object is alive.
 */
#include "engine/anim/ObjectTweens.h"

namespace engine {

// Packs the index into the high 32 bits and the generation into the low ones: index 3, generation
// 2 gives 0x0000000300000002. An index reused under a new generation therefore has a new key, and
// tweens of the former object don't match it.
std::uint64_t TweenTarget::KeyOf(const Object& object) {
    Handle handle = object.handle();
    return (static_cast<std::uint64_t>(handle.index) << 32) | handle.generation;
}

TweenTarget TweenTarget::Of(const Object& object) {
    Handle handle = object.handle();
    // The closure holds the handle and not a reference, so it can be called after the object is
    // gone.
    return {KeyOf(object), [handle] { return Object::FromHandle(handle) != nullptr; }};
}

// Matches the key of the very object passed: the transform tweens below are keyed by the
// Transform, the colour and scroll tweens by their owner component.
int KillTweens(const Object& target, bool complete) { return Tweens::Kill(TweenTarget::KeyOf(target), complete); }

bool IsTweening(const Object& target) { return Tweens::IsTweening(TweenTarget::KeyOf(target)); }

namespace {

// `target` while `owner` lives, else null. Accessors check it on every call, since a
// callback earlier in the same update may have destroyed the owner at once.
template <class O>
auto Live(const Object& owner, O& target) {
    Handle handle = owner.handle();
    // The raw pointer may dangle once the owner is destroyed, so it is handed out only after the
    // handle has resolved. The target itself needs no handle, which lets an interface such as
    // Colored be used through its owner.
    O* raw = &target;
    return [handle, raw]() -> O* { return Object::FromHandle(handle) ? raw : nullptr; };
}

// A tween through `get` and `set` on `target`, which lives as long as `owner`.
template <class T, class O, class Get, class Set>
Tween Bound(const Object& owner, O& target, Get get, Set set, T end, float duration) {
    // T must be one of the types that Tween.cpp instantiates Tweens::To for; another type compiles
    // here but does not link.
    auto live = Live(owner, target);
    return Tweens::To<T>(
        TweenTarget::Of(owner),
        [live, get]() -> T {
            O* o = live();
            // A dead owner yields a default value, and the setter below drops its write, so
            // neither touches freed memory.
            return o ? get(*o) : T{};
        },
        [live, set](T value) {
            if (O* o = live()) set(*o, value);
        },
        end, duration);
}

// Works on its own copy: (1, 2, 3) with Axis::Y and 9 gives (1, 9, 3). The cast relies on the Axis
// values 0 to 2 being the component indices.
Vector3 WithAxis(Vector3 v, Axis axis, float value) {
    v[static_cast<int>(axis)] = value;
    return v;
}

} // namespace

Tween TweenLocalMove(Transform& transform, Vector3 end, float duration) {
    return Bound<Vector3>(
        transform, transform, [](Transform& t) { return t.localPosition(); },
        [](Transform& t, Vector3 v) { t.set_localPosition(v); }, end, duration);
}

Tween TweenLocalMoveAxis(Transform& transform, Axis axis, float end, float duration) {
    return Bound<float>(
        transform, transform, [axis](Transform& t) { return t.localPosition()[static_cast<int>(axis)]; },
        [axis](Transform& t, float v) { t.set_localPosition(WithAxis(t.localPosition(), axis, v)); }, end, duration);
}

Tween TweenMove(Transform& transform, Vector3 end, float duration) {
    return Bound<Vector3>(
        transform, transform, [](Transform& t) { return t.position(); },
        [](Transform& t, Vector3 v) { t.set_position(v); }, end, duration);
}

Tween TweenMoveAxis(Transform& transform, Axis axis, float end, float duration) {
    return Bound<float>(
        transform, transform, [axis](Transform& t) { return t.position()[static_cast<int>(axis)]; },
        [axis](Transform& t, float v) { t.set_position(WithAxis(t.position(), axis, v)); }, end, duration);
}

Tween TweenLocalRotate(Transform& transform, Vector3 endEuler, float duration, Tweens::RotateMode mode) {
    // Cannot go through Bound, as the animated value is a Quaternion while the end is given in
    // Euler angles with a mode. Live is used directly, with the transform as both owner and
    // target.
    auto live = Live(transform, transform);
    return Tweens::Rotate(
        TweenTarget::Of(transform),
        [live] {
            Transform* t = live();
            return t ? t->localRotation() : Quaternion::identity();
        },
        [live](Quaternion q) {
            if (Transform* t = live()) t->set_localRotation(q);
        },
        endEuler, duration, mode);
}

Tween TweenScale(Transform& transform, Vector3 end, float duration) {
    return Bound<Vector3>(
        transform, transform, [](Transform& t) { return t.localScale(); },
        [](Transform& t, Vector3 v) { t.set_localScale(v); }, end, duration);
}

Tween TweenScale(Transform& transform, float uniformEnd, float duration) {
    return TweenScale(transform, Vector3(uniformEnd, uniformEnd, uniformEnd), duration);
}

Tween TweenScaleX(Transform& transform, float end, float duration) {
    return Bound<float>(
        transform, transform, [](Transform& t) { return t.localScale().x; },
        [](Transform& t, float v) { t.set_localScale(WithAxis(t.localScale(), Axis::X, v)); }, end, duration);
}

Tween TweenColor(const Component& owner, Colored& colored, Color end, float duration) {
    // Writes the whole colour, alpha included, so a TweenFade running on the same object competes
    // with it for alpha.
    return Bound<Color>(
        owner, colored, [](Colored& c) { return c.color(); }, [](Colored& c, Color v) { c.set_color(v); }, end,
        duration);
}

Tween TweenFade(const Component& owner, Colored& colored, float endAlpha, float duration) {
    return Bound<float>(
        owner, colored, [](Colored& c) { return c.color().a; },
        [](Colored& c, float a) {
            // Only alpha is replaced in the current colour; red, green and blue set by other code
            // between updates stay.
            Color color = c.color();
            color.a = a;
            c.set_color(color);
        },
        endAlpha, duration);
}

Tween TweenScrollHorizontal(const Component& owner, NormalizedScroll& scroll, float end, float duration) {
    return Bound<float>(
        owner, scroll, [](NormalizedScroll& s) { return s.horizontalNormalizedPosition(); },
        [](NormalizedScroll& s, float v) { s.set_horizontalNormalizedPosition(v); }, end, duration);
}

Tween TweenScrollVertical(const Component& owner, NormalizedScroll& scroll, float end, float duration) {
    return Bound<float>(
        owner, scroll, [](NormalizedScroll& s) { return s.verticalNormalizedPosition(); },
        [](NormalizedScroll& s, float v) { s.set_verticalNormalizedPosition(v); }, end, duration);
}

} // namespace engine
