#include "engine/ui/UISystem.h"

#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/DrawList.h"
#include "engine/render/GLContext.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasPass.h"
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

void UISystem::DrawCanvases() {
    if (!GLContext::Current()) return;
    for (const CanvasBatch& batch : CanvasPass::batches()) {
        ViewSetup view;
        view.clearFlags = CameraClearFlags::Nothing;
        std::optional<CanvasCamera> camera = batch.root->worldCamera();
        view.camera = camera ? camera->view : OverlayView();
        std::vector<DrawItem> items;
        for (const Ref<Graphic>& handle : batch.graphics) {
            Graphic* graphic = handle.get();
            if (!graphic || !graphic->visible() || graphic->mesh().vertexCount() == 0) continue;
            items.push_back({&graphic->mesh(), 0, &graphic->drawMaterial(), graphic->transform().localToWorldMatrix(), 0,
                             graphic->depth()});
        }
        RenderDrawList(view, items);
    }
}

} // namespace engine
