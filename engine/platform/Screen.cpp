#include "engine/platform/Screen.h"

#include <algorithm>
#include <atomic>
#include <cmath>

namespace engine {
namespace {

constexpr float kAspect = 9.0f / 16.0f;  // width over height

struct State {
    int windowWidth = 540, windowHeight = 960;
    Rect view{0, 0, 540, 960};
    std::atomic<int> sleepTimeout{Screen::kSystemSetting};
};

State& Get() {
    static State state;
    return state;
}

} // namespace

int Screen::width() { return static_cast<int>(Get().view.width); }
int Screen::height() { return static_cast<int>(Get().view.height); }
Rect Screen::viewRect() { return Get().view; }

void Screen::SetWindowSize(int width, int height) {
    State& s = Get();
    s.windowWidth = std::max(width, 1);
    s.windowHeight = std::max(height, 1);
    float w = static_cast<float>(s.windowWidth), h = static_cast<float>(s.windowHeight);
    float viewW = std::min(w, std::round(h * kAspect));
    float viewH = std::min(h, std::round(w / kAspect));
    s.view = {std::floor((w - viewW) / 2), std::floor((h - viewH) / 2), viewW, viewH};
}

Vector2 Screen::FromWindow(float x, float yFromTop) {
    const State& s = Get();
    float yFromBottom = static_cast<float>(s.windowHeight) - yFromTop;
    return {x - s.view.x, yFromBottom - s.view.y};
}

int Screen::sleepTimeout() { return Get().sleepTimeout.load(); }
void Screen::set_sleepTimeout(int timeout) { Get().sleepTimeout.store(timeout); }

} // namespace engine
