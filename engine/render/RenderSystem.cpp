#include "engine/render/RenderSystem.h"

#include <epoxy/gl.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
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
    renderStep_ = engine_.AddSystem(FrameStep::Render, "render", [this] {
        if (LooksAtThisFrame()) Render();
    });
    presentStep_ = engine_.AddSystem(FrameStep::Present, "present", [this] { Present(); });
    // Asked between frames, a screenshot draws the scene once more as the last frame left it;
    // twice when that frame went undrawn, so a render texture a canvas shows is current.
    SetScreenshotTaker([this](const std::filesystem::path& file) {
        if (drawnFrame_ != Time::frameCount()) Render();
        Render();
        return SaveScreenshot(file.string());
    });
}

RenderSystem::~RenderSystem() {
    SetScreenshotTaker(nullptr);
    engine_.Remove(renderStep_);
    engine_.Remove(presentStep_);
}

bool RenderSystem::LooksAtThisFrame() const {
    if (drawEveryFrame_) return true;
    const int frame = Time::frameCount();
    return !screenshotPath_.empty() && (frame == screenshotFrame_ || frame + 1 == screenshotFrame_);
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
    drawnFrame_ = Time::frameCount();
    ++framesDrawn_;
}

void RenderSystem::Present() {
    // The offscreen driver's swap does not flush: without this, each frame's queued work (an
    // undrawn frame's immediate-mode GUI too) stays in the driver and memory grows for good.
    glFlush();
    if (drawnFrame_ != Time::frameCount()) return;
    if (!screenshotPath_.empty() && Time::frameCount() >= screenshotFrame_) {
        screenshotSaved_ = SaveScreenshot(screenshotPath_);
        screenshotPath_.clear();
    }
    context_->SwapBuffers();
}

} // namespace engine
