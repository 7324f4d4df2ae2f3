#include "engine/ui/PointerInput.h"

namespace engine {

PointerInput::Source PointerInput::source_;
PointerSample PointerInput::held_;
PointerState PointerInput::state_;

void PointerInput::Advance() {
    PointerSample next = source_ ? source_() : held_;
    held_.scrollDelta = {};
    PointerState state;
    state.sample = next;
    state.pressedThisFrame = next.pressed && !state_.sample.pressed;
    state.releasedThisFrame = !next.pressed && state_.sample.pressed;
    state.delta = next.position - state_.sample.position;
    state_ = state;
}

void PointerInput::Reset() {
    source_ = nullptr;
    held_ = {};
    state_ = {};
}

} // namespace engine
