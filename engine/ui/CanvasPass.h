#pragma once
// The frame's work on canvases before they are drawn and hit-tested: root canvases placed
// for the screen, rectangles synced, size-change callbacks, pending layouts, meshes rebuilt,
// and the drawing order of every graphic (root canvases and sorting-override canvases by
// sorting order, graphics in hierarchy order within them). Canvases on a layer their camera
// does not draw are left out. The canvases come from the registry of enabled ones, and every
// list is refilled in place, so a frame in which nothing changed allocates nothing.
// Only a root canvas with a change in its tree is walked (the scene marks the path up from
// every change, Transform::subtreeChanged); the others keep their batches, and a batch whose
// graphics draw as before keeps its meshes too.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/Mesh.h"

namespace engine {

class Canvas;
class Graphic;
class GameObject;
class UIRegistry;

// One merged mesh of a batch: neighbours that draw alike, drawn with the first's material.
struct BatchMesh {
    std::unique_ptr<Mesh> mesh;
    Ref<Graphic> first;
};

struct CanvasBatch {
    Ref<Canvas> canvas; // the root or sorting-override canvas
    Ref<Canvas> root;
    int sortingOrder = 0;
    std::vector<Ref<Graphic>> graphics; // handles: the lists outlive the frame
    // What the graphics draw (each one's mesh, placement, clipping and visibility), as of
    // the last walk of the batch's root; the meshes are built again only when it differs.
    std::uint64_t contentStamp = 0;
    std::uint64_t meshStamp = ~std::uint64_t{0}; // the content the meshes were built from
    std::vector<BatchMesh> meshes;
    std::size_t meshCount = 0;
};

// An enabled root canvas and what the last walk of its tree built.
struct RootCanvasBatches {
    Ref<Canvas> canvas;
    std::vector<CanvasBatch> batches; // storage reused from walk to walk
    std::size_t batchCount = 0;
    std::vector<const Canvas*> listedCanvases; // canvases whose lists its walk filled
    bool walkNeeded = true;                    // its tree was never walked as a root's
    bool walked = false;                       // walked by the running pass
    bool collecting = false;                   // its batches are gathered again by the running pass
};

// Counts of the pass's work, for telling steady frames from rebuilding ones.
struct CanvasPassStats {
    std::uint64_t rootWalks = 0;       // root canvases whose trees were walked
    std::uint64_t rootCollects = 0;    // root canvases whose batches were gathered again
    std::uint64_t graphicRebuilds = 0; // graphic meshes filled again
    std::uint64_t batchMeshBuilds = 0; // batches whose merged meshes were built again
};

class CanvasPass {
public:
    static void Run();
    // Batches in drawing order, as of the last run.
    static const std::vector<CanvasBatch*>& batches();
    static const CanvasPassStats& stats();
    // Graphics of one canvas in drawing order.
    static const std::vector<Ref<Graphic>>& GraphicsOf(const Canvas& canvas);
    // The same, only those that took pointer hits as of the last run.
    static const std::vector<Ref<Graphic>>& RaycastTargetsOf(const Canvas& canvas);
    // Runs the pass unless it already ran in this frame (drawing and the frame's render
    // step both ask, in whichever order they come).
    static void EnsureFresh();

private:
    struct RootWalk;
    // Lists the enabled root canvases in drawing order, keeping the batches of those that
    // stay roots.
    static void FindRoots(UIRegistry& ui);
    // Marks the trees of canvases whose settings or fonts changed since the last run.
    static void MarkChangedSettings(UIRegistry& ui);
    // top: the walk's first object, whose parents are not synced by the walk.
    static void Prepare(UIRegistry& ui, GameObject& object, bool top);
    static void ClearLists(UIRegistry& ui, RootCanvasBatches& root);
    static void CollectRoot(UIRegistry& ui, RootCanvasBatches& root);
    // current: the nearest enabled canvas above, which the graphics found belong to.
    static void Collect(RootWalk& walk, GameObject& object, std::size_t batch, Canvas* current, Rect clip,
                        bool clipped);
    static void OrderBatches(UIRegistry& ui);
};

} // namespace engine
