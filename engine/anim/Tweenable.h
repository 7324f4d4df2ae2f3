#pragma once
// What colour, alpha and scroll tweens need of a UI element. Graphics and scroll views
// implement these next to their own accessors, so the tween package needs no UI module.
#include "engine/core/Math.h"

namespace engine {

class Colored {
public:
    virtual Color color() const = 0;
    virtual void set_color(Color color) = 0;

protected:
    ~Colored() = default;
};

// Scroll positions from 0 to 1 (left to right, bottom to top).
class NormalizedScroll {
public:
    virtual float horizontalNormalizedPosition() const = 0;
    virtual void set_horizontalNormalizedPosition(float value) = 0;
    virtual float verticalNormalizedPosition() const = 0;
    virtual void set_verticalNormalizedPosition(float value) = 0;

protected:
    ~NormalizedScroll() = default;
};

} // namespace engine
