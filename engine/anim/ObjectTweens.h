#pragma once
// Tweens of scene objects: transform moves (local and world, whole or per axis), local
// rotations, scales, colours and alpha of anything Colored, normalised scroll positions.
// Each is bound to the object it changes: killed silently once that object is destroyed,
// and found by Tweens::Kill(TweenTarget::KeyOf(object)).
#include "engine/anim/Tween.h"
#include "engine/anim/Tweenable.h"
#include "engine/core/Component.h"
#include "engine/core/Transform.h"

#include <concepts>

namespace engine {

enum class Axis { X = 0, Y = 1, Z = 2 };

// Every tween of the object, or of a sequence that holds one of them.
int KillTweens(const Object& target, bool complete = false);
bool IsTweening(const Object& target);

Tween TweenLocalMove(Transform& transform, Vector3 end, float duration);
Tween TweenLocalMoveAxis(Transform& transform, Axis axis, float end, float duration);
Tween TweenMove(Transform& transform, Vector3 end, float duration);
Tween TweenMoveAxis(Transform& transform, Axis axis, float end, float duration);
Tween TweenLocalRotate(Transform& transform, Vector3 endEuler, float duration,
                       Tweens::RotateMode mode = Tweens::RotateMode::Shortest);
Tween TweenScale(Transform& transform, Vector3 end, float duration);
Tween TweenScale(Transform& transform, float uniformEnd, float duration);
Tween TweenScaleX(Transform& transform, float end, float duration);

// `owner` is the component that `colored` is part of: its life bounds the tween.
Tween TweenColor(const Component& owner, Colored& colored, Color end, float duration);
Tween TweenFade(const Component& owner, Colored& colored, float endAlpha, float duration);
Tween TweenScrollHorizontal(const Component& owner, NormalizedScroll& scroll, float end, float duration);
Tween TweenScrollVertical(const Component& owner, NormalizedScroll& scroll, float end, float duration);

// clang-format 14 would run the requires clause into the declaration.
// clang-format off
template <class G>
    requires std::derived_from<G, Component> && std::derived_from<G, Colored>
Tween TweenColor(G& graphic, Color end, float duration) {
    return TweenColor(graphic, static_cast<Colored&>(graphic), end, duration);
}
template <class G>
    requires std::derived_from<G, Component> && std::derived_from<G, Colored>
Tween TweenFade(G& graphic, float endAlpha, float duration) {
    return TweenFade(graphic, static_cast<Colored&>(graphic), endAlpha, duration);
}
template <class S>
    requires std::derived_from<S, Component> && std::derived_from<S, NormalizedScroll>
Tween TweenScrollHorizontal(S& scroll, float end, float duration) {
    return TweenScrollHorizontal(scroll, static_cast<NormalizedScroll&>(scroll), end, duration);
}
template <class S>
    requires std::derived_from<S, Component> && std::derived_from<S, NormalizedScroll>
Tween TweenScrollVertical(S& scroll, float end, float duration) {
    return TweenScrollVertical(scroll, static_cast<NormalizedScroll&>(scroll), end, duration);
}
// clang-format on

} // namespace engine
