#pragma once
// What a tween is bound to: a key that "kill by target" matches, and a liveness check that
// every update reads before the tween touches anything. A tween whose target is no longer
// alive dies silently.
#include <cstdint>
#include <functional>

namespace engine {

struct TweenTarget {
    std::uint64_t key = 0;          // 0: bound to nothing that can be killed by target
    std::function<bool()> alive;    // empty: always alive

    bool Alive() const { return !alive || alive(); }
};

} // namespace engine
