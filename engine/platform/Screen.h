#pragma once
// The screen as the game sees it: the game view, letterboxed to a fixed aspect (9:16)
// inside the window. Positions are in view pixels with the origin at the bottom left. The
// running engine keeps it (every engine starts with a 540 x 960 window); each call throws
// std::logic_error without one.
#include "engine/core/Math.h"

namespace engine {

class Screen {
public:
    static constexpr int kNeverSleep = -1;
    static constexpr int kSystemSetting = -2;

    static int width();
    static int height();
    // The view inside the window, in window pixels from the bottom left.
    static Rect viewRect();
    static void SetWindowSize(int width, int height);
    // A window position (pixels from the top left) as a view position.
    static Vector2 FromWindow(float x, float yFromTop);

    static int sleepTimeout();
    static void set_sleepTimeout(int timeout);
};

} // namespace engine
