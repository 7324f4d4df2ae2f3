#pragma once
// A pooled gold light ("GoldlightGolw") that starts at a screen's button and flies to a gold
// icon, then goes back to its pool. It is lifted out of the screen when it starts, so a screen
// that closes during the flight neither destroys it nor is touched by it.
#include "engine/core/Transform.h"

namespace QX {

// Returns false when no light could be taken from the pools.
// `screen` is the root of the screen that `from` belongs to; the light is moved to its parent.
bool FlyGoldLight(engine::Transform& screen, engine::Transform& from, const engine::Transform* to, float delay,
                  float duration, bool scaledTime);

} // namespace QX
