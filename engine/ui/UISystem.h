#pragma once
// The UI's place in the frame: the canvas pass before anything is drawn, canvases of a camera
// drawn with that camera's scene, overlay canvases over all cameras in sorting order, and
// OnGUI's immediate-mode drawing after them.
#include <vector>

#include "engine/render/CameraView.h"
#include "engine/render/DrawList.h"

namespace engine {

class Camera;
class Engine;
class UIRegistry;
struct CanvasBatch;

class UISystem {
public:
    explicit UISystem(Engine& engine);
    ~UISystem();
    UISystem(const UISystem&) = delete;
    UISystem& operator=(const UISystem&) = delete;

    // Draw items of the canvases drawn by that camera (null: the overlay canvases): each
    // canvas on its own sorting layer (its sorting order), its graphics in drawing order,
    // neighbours that draw alike merged into one mesh. The meshes live until the next call.
    static void CollectCanvasItems(const Camera* camera, std::vector<DrawItem>& items);
    // Draws the overlay canvases onto the screen's view; nothing without a GL context.
    static void DrawOverlays();
    // The view overlay canvases and the immediate-mode GUI are drawn with: world units are
    // screen pixels from the bottom left of the game's view in the window.
    static CameraView OverlayView();

private:
    // Merges the batch's graphics into meshes again (a batch keeps them while it draws the same).
    static void BuildMeshes(UIRegistry& ui, CanvasBatch& batch);

    Engine& engine_;
    int renderHook_ = 0;
    int drawSource_ = 0;
    int overlay_ = 0;
};

} // namespace engine
