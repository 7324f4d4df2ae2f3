#pragma once
// The pointer as the UI reads it in a frame: the mouse, or the first finger, from the
// engine's input.
#include "engine/core/Math.h"

namespace engine {

struct PointerState {
    Vector2 position; // screen pixels from the bottom left
    bool pressed = false;
    bool pressedThisFrame = false;
    bool releasedThisFrame = false;
    Vector2 scrollDelta;
    int touchCount = 0;
};

PointerState ReadPointer();

} // namespace engine
