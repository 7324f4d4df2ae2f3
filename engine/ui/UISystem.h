#pragma once
// The UI's place in the frame: the pointer sample in the input step, then in the render step
// (after the cameras that registered before it) the canvas pass and the canvases drawn in
// sorting order; OnGUI's immediate-mode drawing follows over everything.
#include "engine/render/CameraView.h"

namespace engine {

class Engine;

class UISystem {
public:
    explicit UISystem(Engine& engine);
    ~UISystem();
    UISystem(const UISystem&) = delete;
    UISystem& operator=(const UISystem&) = delete;

    // Draws every canvas of the last canvas pass onto the screen; nothing without a GL
    // context. A renderer that draws cameras itself can call this after them.
    static void DrawCanvases();
    // The view overlay canvases and the immediate-mode GUI are drawn with: world units are
    // screen pixels from the bottom left.
    static CameraView OverlayView();

private:
    Engine& engine_;
    int pollHook_ = 0;
    int renderHook_ = 0;
};

} // namespace engine
