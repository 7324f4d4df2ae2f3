#pragma once
// Where a UI rectangle lies on the screen, in the UI camera's viewport units (0 to 1).
#include <array>

#include "engine/core/Math.h"

namespace engine {
class RectTransform;
}

namespace QX {

class RectTransformHelper {
public:
    // The bottom-left and top-right world corners of the target as viewport points of the
    // UI camera; both (0, 0) when there is no target or no UI camera.
    static std::array<engine::Vector2, 2> GetRectTransformViewPort(const engine::RectTransform* target);
};

} // namespace QX
