#include "engine/ui/UISystem.h"

#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/DrawList.h"
#include "engine/render/GLContext.h"
#include "engine/render/Mesh.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasPass.h"
#include "engine/ui/FramePool.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ImmediateGui.h"
#include "engine/ui/PointerInput.h"

namespace engine {

UISystem::UISystem(Engine& engine) : engine_(engine) {
    pollHook_ = engine.AddSystem(FrameStep::Poll, "ui pointer", [] { PointerInput::Advance(); });
    renderHook_ = engine.AddSystem(FrameStep::Render, "ui canvases", [] {
        CanvasPass::Run();
        DrawCanvases();
        GUI::BeginFrame();
    });
}

UISystem::~UISystem() {
    engine_.Remove(pollHook_);
    engine_.Remove(renderHook_);
}

CameraView UISystem::OverlayView() {
    Vector2 screen = CanvasPass::screenSize();
    CameraView view;
    view.position = {screen.x / 2, screen.y / 2, -1000};
    view.orthographic = true;
    view.orthographicSize = screen.y / 2;
    view.nearClipPlane = 0.1f;
    view.farClipPlane = 5000;
    view.targetWidth = static_cast<int>(screen.x);
    view.targetHeight = static_cast<int>(screen.y);
    return view;
}

namespace {

FramePool<Mesh> batchMeshes;

// Appends a graphic's triangles in world space.
void AppendWorld(VertexHelper& batch, Graphic& graphic) {
    Matrix4x4 toWorld = graphic.transform().localToWorldMatrix();
    int base = batch.currentVertCount();
    for (UIVertex v : graphic.vertices().vertices()) {
        v.position = toWorld.MultiplyPoint3x4(v.position);
        batch.AddVert(v);
    }
    const std::vector<std::uint32_t>& indices = graphic.vertices().indices();
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3)
        batch.AddTriangle(base + static_cast<int>(indices[i]), base + static_cast<int>(indices[i + 1]),
                          base + static_cast<int>(indices[i + 2]));
}

} // namespace

void UISystem::DrawCanvases() {
    if (!GLContext::Current()) return;
    batchMeshes.Reset();
    for (const CanvasBatch& batch : CanvasPass::batches()) {
        ViewSetup view;
        view.clearFlags = CameraClearFlags::Nothing;
        std::optional<CanvasCamera> camera = batch.root->worldCamera();
        view.camera = camera ? camera->view : OverlayView();
        // Neighbours in drawing order that draw alike go into one mesh.
        std::vector<DrawItem> items;
        VertexHelper run;
        Graphic* first = nullptr;
        auto flush = [&] {
            if (first && run.currentVertCount() > 0) {
                Mesh& mesh = batchMeshes.Next();
                run.FillMesh(mesh);
                items.push_back({&mesh, 0, &first->drawMaterial(), Matrix4x4::identity(), 0,
                                 static_cast<int>(items.size())});
            }
            run.Clear();
            first = nullptr;
        };
        for (const Ref<Graphic>& handle : batch.graphics) {
            Graphic* graphic = handle.get();
            if (!graphic || !graphic->visible() || graphic->vertices().currentVertCount() == 0) continue;
            if (first && !graphic->DrawsLike(*first)) flush();
            if (!first) first = graphic;
            AppendWorld(run, *graphic);
        }
        flush();
        RenderDrawList(view, items);
    }
}

} // namespace engine
