/*
 * Keeps the window size and the letterboxed view derived from it in the running engine. Window
 * reports size changes and converts pointer positions here, while the game reads only the view.
 */
#include "engine/platform/Screen.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"

namespace engine {
namespace {

constexpr float kAspect = 9.0f / 16.0f; // width over height

class State : public Subsystem {
public:
    static constexpr SubsystemSlot kSlot = SubsystemSlot::Screen;
    // 540 / 960 is exactly 9 / 16, so the initial view fills the window.
    int windowWidth = 540, windowHeight = 960;
    Rect view{0, 0, 540, 960};
    int sleepTimeout = Screen::kSystemSetting;
};

const SubsystemRegistration registration(SubsystemSlot::Screen, [](Engine&) -> std::unique_ptr<Subsystem> {
    return std::make_unique<State>();
});

State& Get() { return Engine::Current().subsystem<State>(); }

} // namespace

int Screen::width() { return static_cast<int>(Get().view.width); }
int Screen::height() { return static_cast<int>(Get().view.height); }
Rect Screen::viewRect() { return Get().view; }

void Screen::SetWindowSize(int width, int height) {
    State& s = Get();
    // At least one pixel each way, so the view never shrinks to nothing.
    s.windowWidth = std::max(width, 1);
    s.windowHeight = std::max(height, 1);
    float w = static_cast<float>(s.windowWidth), h = static_cast<float>(s.windowHeight);
    // A 1920 x 1080 window gives width round(607.5) = 608 at full height, with the view starting
    // at x = (1920 - 608) / 2 = 656.
    float viewW = std::min(w, std::round(h * kAspect));
    float viewH = std::min(h, std::round(w / kAspect));
    s.view = {std::floor((w - viewW) / 2), std::floor((h - viewH) / 2), viewW, viewH};
}

Vector2 Screen::FromWindow(float x, float yFromTop) {
    const State& s = Get();
    float yFromBottom = static_cast<float>(s.windowHeight) - yFromTop;
    // Positions over the bars come out negative or beyond the view size; they are not clamped.
    return {x - s.view.x, yFromBottom - s.view.y};
}

int Screen::sleepTimeout() { return Get().sleepTimeout; }
// Only stored here; Window::Pump applies it at its next poll.
void Screen::set_sleepTimeout(int timeout) { Get().sleepTimeout = timeout; }

} // namespace engine
