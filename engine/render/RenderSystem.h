#pragma once
// Draws the engine's frames: owns the GL context (on the game's window, or on a hidden
// window of its own, which then is the screen, when there is none), renders the cameras and
// overlays into the screen's letterboxed view in the frame's render step, and in the present
// step saves a requested screenshot and swaps the buffers. It also takes the screenshots
// asked for between frames (TakeScreenshot).
#include <memory>
#include <filesystem>
#include <string>

#include "engine/render/GLContext.h"

struct SDL_Window;

namespace engine {

class Engine;

class RenderSystem {
public:
    // Null, with a log line, when no GL context can be made: the game then runs undrawn.
    static std::unique_ptr<RenderSystem> Start(Engine& engine, SDL_Window* window, int hiddenWidth = 540,
                                               int hiddenHeight = 960);
    ~RenderSystem();
    RenderSystem(const RenderSystem&) = delete;
    RenderSystem& operator=(const RenderSystem&) = delete;

    GLContext& context() { return *context_; }
    // The frame presented next is also written to this PNG file.
    void RequestScreenshot(std::string path) { screenshotPath_ = std::move(path); }
    // Whether the last requested screenshot was written.
    bool screenshotSaved() const { return screenshotSaved_; }

private:
    RenderSystem(Engine& engine, std::unique_ptr<GLContext> context);
    void Render();
    void Present();

    Engine& engine_;
    std::unique_ptr<GLContext> context_;
    int renderStep_ = 0;
    int presentStep_ = 0;
    std::string screenshotPath_;
    bool screenshotSaved_ = false;
};

} // namespace engine
