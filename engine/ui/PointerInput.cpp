/*
 * Fills a fresh PointerState from the engine's input on each call: position, mouse button 0,
 * scroll and touch count. Nothing is kept between calls.
 */
#include "engine/ui/PointerInput.h"

#include "engine/input/Input.h"

namespace engine {

PointerState ReadPointer() {
    PointerState state;
    Vector3 mouse = Input::mousePosition();
    state.position = {mouse.x, mouse.y};
    state.pressed = Input::GetMouseButton(0);
    state.pressedThisFrame = Input::GetMouseButtonDown(0);
    state.releasedThisFrame = Input::GetMouseButtonUp(0);
    state.scrollDelta = Input::mouseScrollDelta();
    state.touchCount = Input::touchCount();
    return state;
}

} // namespace engine
