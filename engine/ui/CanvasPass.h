#pragma once
// The frame's work on canvases before they are drawn and hit-tested: root canvases placed
// for the screen, rectangles synced, size-change callbacks, pending layouts, meshes rebuilt,
// and the drawing order of every graphic (root canvases and sorting-override canvases by
// sorting order, graphics in hierarchy order within them). Canvases on a layer their camera
// does not draw are left out.
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

class Canvas;
class Graphic;
class GameObject;

struct CanvasBatch {
    Ref<Canvas> canvas;  // the root or sorting-override canvas
    Ref<Canvas> root;
    int sortingOrder = 0;
    std::vector<Ref<Graphic>> graphics;  // handles: the lists outlive the frame
};

class CanvasPass {
public:
    static void Run();
    // Batches in drawing order, as of the last run.
    static const std::vector<CanvasBatch>& batches() { return batches_; }
    // Graphics of one canvas in drawing order.
    static const std::vector<Ref<Graphic>>& GraphicsOf(const Canvas& canvas);
    // Runs the pass unless it already ran in this frame (drawing and the frame's render
    // step both ask, in whichever order they come).
    static void EnsureFresh();

private:
    static void Prepare(GameObject& object);
    static void Collect(GameObject& object, CanvasBatch& batch, Canvas* root, Rect clip, bool clipped);

    static std::vector<CanvasBatch> batches_;
    static std::unordered_map<const Canvas*, std::vector<Ref<Graphic>>> byCanvas_;
    static int lastFrame_;
};

} // namespace engine
