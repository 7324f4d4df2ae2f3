#pragma once
// What a tween is bound to: a key that "kill by target" matches, and a liveness check that
// every update reads before the tween touches anything. A tween whose target is no longer
// alive dies silently.
#include "engine/core/Object.h"

#include <cstdint>
#include <functional>

namespace engine {

struct TweenTarget {
    std::uint64_t key = 0;       // 0: bound to nothing that can be killed by target
    std::function<bool()> alive; // empty: always alive

    bool Alive() const { return !alive || alive(); }

    // Bound to a scene object: alive until it is destroyed (or marked for destruction).
    static TweenTarget Of(const Object& object);
    // The key of an object's tweens, for Tweens::Kill and Tweens::IsTweening: one per
    // object life, never reused by a later object.
    static std::uint64_t KeyOf(const Object& object);
};

} // namespace engine
