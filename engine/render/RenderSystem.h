#pragma once
// Draws the engine's frames: owns the GL context (on the game's window, or on a hidden
// window of its own, which then is the screen, when there is none), renders the cameras and
// overlays into the screen's letterboxed view in the frame's render step, and in the present
// step saves a requested screenshot and swaps the buffers. It also takes the screenshots
// asked for between frames (TakeScreenshot). By default it draws every frame; a run that
// nobody watches can have it draw only the frames somebody looks at (a screenshot's frame
// and the one before it, so render textures a canvas shows are current). What the game does
// never depends on drawing, so either way the run plays the same.
#include <memory>
#include <filesystem>
#include <string>

#include "engine/core/Time.h"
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
    void RequestScreenshot(std::string path) { RequestScreenshot(std::move(path), Time::frameCount() + 1); }
    // The same for the frame of that number (Time::frameCount), drawn even when only looked-at
    // frames are.
    void RequestScreenshot(std::string path, int frame) {
        screenshotPath_ = std::move(path);
        screenshotFrame_ = frame;
    }
    // Whether the last requested screenshot was written.
    bool screenshotSaved() const { return screenshotSaved_; }
    // Every frame (the default) or only those somebody looks at.
    void set_drawEveryFrame(bool everyFrame) { drawEveryFrame_ = everyFrame; }
    // Frames drawn so far, for telling the two apart.
    long framesDrawn() const { return framesDrawn_; }

private:
    RenderSystem(Engine& engine, std::unique_ptr<GLContext> context);
    bool LooksAtThisFrame() const;
    void Render();
    void Present();

    Engine& engine_;
    std::unique_ptr<GLContext> context_;
    int renderStep_ = 0;
    int presentStep_ = 0;
    std::string screenshotPath_;
    int screenshotFrame_ = 0;
    bool screenshotSaved_ = false;
    bool drawEveryFrame_ = true;
    int drawnFrame_ = -1; // the frame count of the last frame drawn
    long framesDrawn_ = 0;
};

} // namespace engine
