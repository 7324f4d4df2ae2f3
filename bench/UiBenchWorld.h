#pragma once
// The headless world the UI benchmarks draw in: one app, its UI system, and an offscreen GL
// context of a phone-sized screen when the machine has one.
#include <memory>
#include <string>

#include "engine/platform/Screen.h"
#include "engine/render/GLContext.h"
#include "engine/ui/UISystem.h"
#include "tests/support/HeadlessApp.h"

namespace bench_support {

struct UiBenchWorld {
    testsupport::HeadlessApp app;
    engine::UISystem ui{app.engine()};
    std::unique_ptr<engine::GLContext> context = engine::GLContext::CreateHidden(360, 640);
    UiBenchWorld() { engine::Screen::SetWindowSize(360, 640); }
    std::string label() const { return context ? context->renderer() : "no GL context: pass only"; }
};

} // namespace bench_support
