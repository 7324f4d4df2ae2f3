#include "engine/render/RenderSystem.h"

#include <epoxy/gl.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Screenshot.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Screenshot.h"

namespace engine {

std::unique_ptr<RenderSystem> RenderSystem::Start(Engine& engine, SDL_Window* window, int hiddenWidth,
                                                  int hiddenHeight) {
    std::unique_ptr<GLContext> context =
        window ? GLContext::CreateForWindow(window) : GLContext::CreateHidden(hiddenWidth, hiddenHeight);
    if (!context) {
        EngineLog::Info("Rendering is off: no GL context");
        return nullptr;
    }
    // A hidden window of our own is the screen.
    if (!window) Screen::SetWindowSize(hiddenWidth, hiddenHeight);
    EngineLog::Info("Rendering with " + context->renderer() + " (OpenGL " + context->version() + ")");
    return std::unique_ptr<RenderSystem>(new RenderSystem(engine, std::move(context)));
}

RenderSystem::RenderSystem(Engine& engine, std::unique_ptr<GLContext> context)
    : engine_(engine), context_(std::move(context)) {
    renderStep_ = engine_.AddSystem(FrameStep::Render, "render", [this] { Render(); });
    presentStep_ = engine_.AddSystem(FrameStep::Present, "present", [this] { Present(); });
    // Asked between frames, a screenshot draws the scene once more as the last frame left it.
    SetScreenshotTaker([this](const std::filesystem::path& file) {
        Render();
        return SaveScreenshot(file.string());
    });
}

RenderSystem::~RenderSystem() {
    SetScreenshotTaker(nullptr);
    engine_.Remove(renderStep_);
    engine_.Remove(presentStep_);
}

void RenderSystem::Render() {
    context_->MakeCurrent();
    SetScreenArea(Screen::viewRect());
    // Whatever lies outside the game's screen (the letterbox bars) stays black.
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, context_->DrawableWidth(), context_->DrawableHeight());
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    RenderPipeline::RenderFrame();
}

void RenderSystem::Present() {
    if (!screenshotPath_.empty()) {
        screenshotSaved_ = SaveScreenshot(screenshotPath_);
        screenshotPath_.clear();
    }
    context_->SwapBuffers();
}

} // namespace engine
