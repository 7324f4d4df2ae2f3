#pragma once
// The frame's work on canvases before they are drawn and hit-tested: root canvases placed
// for the screen, rectangles synced, size-change callbacks, pending layouts, meshes rebuilt,
// and the drawing order of every graphic (root canvases and sorting-override canvases by
// sorting order, graphics in hierarchy order within them). Canvases on a layer their camera
// does not draw are left out. The canvases come from the registry of enabled ones, and every
// list is refilled in place, so a frame in which nothing changed allocates nothing.
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

class Canvas;
class Graphic;
class GameObject;
class UIRegistry;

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
    static const std::vector<CanvasBatch>& batches();
    // Graphics of one canvas in drawing order.
    static const std::vector<Ref<Graphic>>& GraphicsOf(const Canvas& canvas);
    // The same, only those that took pointer hits as of the last run.
    static const std::vector<Ref<Graphic>>& RaycastTargetsOf(const Canvas& canvas);
    // Runs the pass unless it already ran in this frame (drawing and the frame's render
    // step both ask, in whichever order they come).
    static void EnsureFresh();

private:
    static void Prepare(UIRegistry& ui, GameObject& object);
    // A batch at the end of the list, its storage reused from earlier runs; its index.
    static std::size_t NewBatch(UIRegistry& ui, Canvas& canvas, Canvas& root);
    // current: the nearest enabled canvas above, which the graphics found belong to.
    static void Collect(UIRegistry& ui, GameObject& object, std::size_t batch, Canvas* current, Rect clip,
                        bool clipped);
};

} // namespace engine
