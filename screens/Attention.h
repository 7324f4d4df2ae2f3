#pragma once
// The attention animations of the screens: the wiggle (a button that shakes about z, then rests
// 3 s) and the pulse (a gentle breathing scale), endless until killed, and the one-off pop.
#include "engine/anim/Tween.h"
#include "engine/core/Transform.h"

namespace QX {

// Sets the rotation to (0, 0, 15), then -15, 15, -15, 15, -15, 15 degrees at 0.2 s each,
// back to 0 in 0.1 s, a 3 s pause, and again.
engine::Sequence Wiggle(engine::Transform& target);
// Scale 1.1 in 0.6 s and back to 1 in 0.6 s, and again.
engine::Sequence Pulse(engine::Transform& target);
// Once: kills the target's running tweens, scales it to `scale` in `up` seconds and back to 1 in
// `down` seconds (x and y; z stays).
engine::Sequence Pop(engine::Transform& target, float scale, float up, float down);

} // namespace QX
