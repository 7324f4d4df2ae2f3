#include "engine/ui/CanvasPass.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIRegistry.h"

namespace engine {

namespace {

Rect Intersect(Rect a, Rect b) {
    float x0 = std::max(a.xMin(), b.xMin()), y0 = std::max(a.yMin(), b.yMin());
    float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    return Rect(x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0));
}

bool HiddenByOwnMask(const GameObject& object) {
    Mask* mask = object.GetComponent<Mask>();
    return mask && mask->enabled() && !mask->showMaskGraphic;
}

} // namespace

void CanvasPass::Prepare(GameObject& object) {
    if (!object.activeInHierarchy()) return;
    if (RectTransform* rect = RectOf(object)) {
        rect->Sync();
        if (rect->TakeDimensionsChange()) {
            for (RectTransformListener* listener : object.GetComponents<RectTransformListener>())
                listener->OnRectTransformDimensionsChange();
            LayoutRebuilder::MarkLayoutForRebuild(*rect);
        }
    }
    for (LayoutGroup* group : object.GetComponents<LayoutGroup>())
        if (group->enabled()) group->CheckChildren();
    Transform& t = object.transform();
    for (int i = 0; i < t.childCount(); ++i) Prepare(t.GetChild(i)->gameObject());
}

void CanvasPass::Collect(UIRegistry& ui, GameObject& object, CanvasBatch& batch, Canvas* current, Rect clip,
                         bool clipped) {
    if (!object.activeInHierarchy()) return;
    for (Canvas* canvas : object.GetComponents<Canvas>()) {
        if (!canvas->enabled()) continue;
        // A canvas on a layer its camera does not draw (a parked panel) is neither drawn nor
        // hit; the layers of single graphics do not matter.
        if (Camera* camera = batch.root->renderCamera(); camera && !camera->DrawsLayer(object.layer())) return;
        if (canvas != batch.canvas.get() && canvas->overrideSorting) {
            ui.batches.push_back({canvas, batch.root, canvas->sortingOrder(), {}});
            CanvasBatch nested = ui.batches.back();
            std::size_t index = ui.batches.size() - 1;
            Collect(ui, object, nested, canvas, clip, clipped);
            ui.batches[index].graphics = std::move(nested.graphics);
            return;
        }
        current = canvas;
        break;
    }
    bool hidden = HiddenByOwnMask(object);
    for (Graphic* graphic : object.GetComponents<Graphic>()) {
        if (!graphic->enabled()) continue;
        graphic->canvas_ = current;
        graphic->clipped_ = clipped;
        graphic->clipRect_ = clip;
        graphic->visible_ = !hidden;
        graphic->Rebuild();
        batch.graphics.push_back(graphic);
        ui.graphicsByCanvas[current].push_back(graphic);
    }
    for (RectMask2D* mask : object.GetComponents<RectMask2D>()) {
        if (!mask->enabled()) continue;
        Rect own = mask->WorldClipRect();
        clip = clipped ? Intersect(clip, own) : own;
        clipped = true;
    }
    Transform& t = object.transform();
    for (int i = 0; i < t.childCount(); ++i) Collect(ui, t.GetChild(i)->gameObject(), batch, current, clip, clipped);
}

void CanvasPass::EnsureFresh() {
    Engine* engine = Engine::TryCurrent();
    if (engine && engine->time().frameCount == UIRegistry::Get().canvasPassFrame) return;
    Run();
}

void CanvasPass::Run() {
    UIRegistry& ui = UIRegistry::Get();
    ui.canvasPassFrame = Engine::Current().time().frameCount;
    ui.batches.clear();
    ui.graphicsByCanvas.clear();
    std::vector<Canvas*> roots;
    for (Canvas* canvas : FindObjectsOfType<Canvas>())
        if (canvas->enabled() && canvas->isRootCanvas()) roots.push_back(canvas);
    for (Canvas* root : roots) {
        root->PlaceRoot();
        Prepare(root->gameObject());
    }
    LayoutRebuilder::RebuildPending();
    for (Canvas* root : roots) {
        RectTransform* rect = RectOf(root->gameObject());
        rect->SyncTree();
        ui.batches.push_back({root, root, root->sortingOrder(), {}});
        std::size_t index = ui.batches.size() - 1;
        CanvasBatch batch = ui.batches.back();
        Collect(ui, root->gameObject(), batch, root, Rect(), false);
        ui.batches[index].graphics = std::move(batch.graphics);
    }
    std::stable_sort(ui.batches.begin(), ui.batches.end(),
                     [](const CanvasBatch& a, const CanvasBatch& b) { return a.sortingOrder < b.sortingOrder; });
    int depth = 0;
    for (CanvasBatch& batch : ui.batches)
        for (const Ref<Graphic>& graphic : batch.graphics) graphic->depth_ = depth++;
}

const std::vector<CanvasBatch>& CanvasPass::batches() {
    static const std::vector<CanvasBatch> none;
    UIRegistry* ui = UIRegistry::Find();
    return ui ? ui->batches : none;
}

const std::vector<Ref<Graphic>>& CanvasPass::GraphicsOf(const Canvas& canvas) {
    static const std::vector<Ref<Graphic>> none;
    UIRegistry* ui = UIRegistry::Find();
    if (!ui) return none;
    auto it = ui->graphicsByCanvas.find(&canvas);
    return it == ui->graphicsByCanvas.end() ? none : it->second;
}

} // namespace engine
