/*
 * Turns the canvas pass's batches into draw items and hooks that work into the frame. The
 * constructor registers a render step, a per-camera draw source and an overlay callback, and the
 * destructor removes them by their kept ids. Both drawing paths meet in CollectCanvasItems, which
 * picks the batches of one camera, or of none for overlays, and has BuildMeshes merge their
 * graphics again when the content stamp has moved. Meshes are built in world space, so the items
 * carry an identity matrix.
 */
#include "engine/ui/UISystem.h"

#include "engine/core/Engine.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/GLContext.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderPipeline.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasPass.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ImmediateGui.h"
#include "engine/ui/UIRegistry.h"

namespace engine {
namespace {

// Appends a graphic's triangles in world space.
void AppendWorld(VertexHelper& batch, Graphic& graphic) {
    Matrix4x4 toWorld = graphic.transform().localToWorldMatrix();
    int base = batch.currentVertCount();
    // Each vertex is copied, so the graphic's own vertices stay in local space and can be appended
    // again after it moves.
    for (UIVertex v : graphic.vertices().vertices()) {
        v.position = toWorld.MultiplyPoint3x4(v.position);
        batch.AddVert(v);
    }
    const std::vector<std::uint32_t>& indices = graphic.vertices().indices();
    // Indices are shifted by the vertices already in the batch: with 4 present, triangle 0, 1, 2
    // becomes 4, 5, 6. An incomplete triple at the end is dropped.
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3)
        batch.AddTriangle(base + static_cast<int>(indices[i]), base + static_cast<int>(indices[i + 1]),
                          base + static_cast<int>(indices[i + 2]));
}

} // namespace

UISystem::UISystem(Engine& engine) : engine_(engine) {
    renderHook_ = engine.AddSystem(FrameStep::Render, "ui canvases", [] {
        CanvasPass::EnsureFresh();
        GUI::BeginFrame();
    });
    drawSource_ = RenderPipeline::AddDrawSource(
        [](const Camera& camera, std::vector<DrawItem>& items) { CollectCanvasItems(&camera, items); });
    overlay_ = RenderPipeline::AddOverlay([] { DrawOverlays(); });
}

UISystem::~UISystem() {
    engine_.Remove(renderHook_);
    RenderPipeline::Remove(drawSource_);
    RenderPipeline::Remove(overlay_);
}

CameraView UISystem::OverlayView() {
    Rect view = Screen::viewRect();
    GLContext* context = GLContext::Current();
    float windowWidth = context ? static_cast<float>(context->DrawableWidth()) : view.xMax();
    float windowHeight = context ? static_cast<float>(context->DrawableHeight()) : view.yMax();
    CameraView camera;
    // The camera sits at the centre of the view and its size is half the height. For an 800 by 600
    // view that is position (400, 300) and size 300, so y runs from 0 to 600.
    camera.position = {view.width / 2, view.height / 2, -1000};
    camera.orthographic = true;
    camera.orthographicSize = view.height / 2;
    camera.nearClipPlane = 0.1f;
    camera.farClipPlane = 5000;
    camera.targetWidth = static_cast<int>(windowWidth);
    camera.targetHeight = static_cast<int>(windowHeight);
    // The viewport is a fraction of the window: a view starting at x 100 and 800 wide in a 1000
    // pixel window gives 0.1 and 0.8. Without a context the view's far edges stand in for the
    // window size.
    camera.rect =
        Rect(view.x / windowWidth, view.y / windowHeight, view.width / windowWidth, view.height / windowHeight);
    return camera;
}

void UISystem::CollectCanvasItems(const Camera* camera, std::vector<DrawItem>& items) {
    // Asked for here as well as in the render step, so a call from elsewhere also works on current
    // batches.
    CanvasPass::EnsureFresh();
    UIRegistry& ui = UIRegistry::Get();
    for (CanvasBatch* batch : CanvasPass::batches()) {
        Canvas* root = batch->root.get();
        if (!root || root->renderCamera() != camera) continue;
        if (batch->meshStamp != batch->contentStamp) BuildMeshes(ui, *batch);
        // Counts to meshCount and not to the size of the list, which may still hold spare meshes
        // from an earlier, longer build.
        for (std::size_t i = 0; i < batch->meshCount; ++i) {
            BatchMesh& merged = batch->meshes[i];
            // The first graphic of a run supplies the material for the whole mesh, so the mesh is
            // skipped once that graphic is gone. The index i keeps the meshes of one batch in
            // order within the same sorting order.
            if (Graphic* first = merged.first.get())
                items.push_back({merged.mesh.get(), 0, &first->drawMaterial(), Matrix4x4::identity(),
                                 batch->sortingOrder, static_cast<int>(i)});
        }
    }
}

void UISystem::BuildMeshes(UIRegistry& ui, CanvasBatch& batch) {
    ++ui.stats.batchMeshBuilds;
    batch.meshStamp = batch.contentStamp;
    batch.meshCount = 0;
    VertexHelper& run = ui.batchVertices;
    run.Clear();
    Graphic* first = nullptr;
    // Ends the current run. A slot is taken only when there are vertices, and a Mesh is created
    // only when the existing ones are used up, so rebuilding a batch of three runs reuses its
    // first three meshes.
    auto flush = [&] {
        if (first && run.currentVertCount() > 0) {
            if (batch.meshCount == batch.meshes.size()) batch.meshes.push_back({std::make_unique<Mesh>(), nullptr});
            BatchMesh& merged = batch.meshes[batch.meshCount++];
            run.FillMesh(*merged.mesh);
            merged.first = first;
        }
        run.Clear();
        first = nullptr;
    };
    for (const Ref<Graphic>& handle : batch.graphics) {
        Graphic* graphic = handle.get();
        if (!graphic || !graphic->visible() || graphic->vertices().currentVertCount() == 0) continue;
        // Only neighbours are merged, which preserves the drawing order: graphics that draw like
        // A, A, B, A give three meshes. Skipped graphics do not end a run.
        if (first && !graphic->DrawsLike(*first)) flush();
        if (!first) first = graphic;
        AppendWorld(run, *graphic);
    }
    // The last run has no differing graphic after it to close it.
    flush();
}

void UISystem::DrawOverlays() {
    if (!GLContext::Current()) return;
    std::vector<DrawItem>& items = UIRegistry::Get().overlayItems;
    items.clear();
    CollectCanvasItems(nullptr, items);
    ViewSetup view;
    // Clearing would wipe what the cameras have already drawn beneath the overlays.
    view.clearFlags = CameraClearFlags::Nothing;
    view.camera = OverlayView();
    RenderDrawList(view, items);
}

} // namespace engine
