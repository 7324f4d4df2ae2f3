#pragma once
// The pointer as the UI sees it in a frame: where it is, whether the primary button (or the
// first finger) is down, and what changed since the last frame. Samples come from a source
// the input layer sets (read once per frame in the input step), or are fed by hand.
#include <functional>

#include "engine/core/Math.h"

namespace engine {

struct PointerSample {
    Vector2 position;  // screen pixels from the bottom left
    bool pressed = false;
    Vector2 scrollDelta;
    int touchCount = 0;
};

struct PointerState {
    PointerSample sample;
    bool pressedThisFrame = false;
    bool releasedThisFrame = false;
    Vector2 delta;
};

class PointerInput {
public:
    using Source = std::function<PointerSample()>;
    static void set_source(Source source) { source_ = std::move(source); }
    // Holds this sample until another is fed; a scroll counts for one frame.
    static void Feed(PointerSample sample) { held_ = sample; }
    // Takes the frame's sample (the input step calls this).
    static void Advance();
    static const PointerState& current() { return state_; }
    static void Reset();

private:
    static Source source_;
    static PointerSample held_;
    static PointerState state_;
};

} // namespace engine
