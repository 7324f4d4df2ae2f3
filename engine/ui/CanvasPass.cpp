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

bool HiddenByOwnMask(const UIRegistry::ObjectParts& parts) {
    return parts.mask && parts.mask->enabled() && !parts.mask->showMaskGraphic;
}

int Depth(const Transform& transform) {
    int depth = 0;
    for (const Transform* t = transform.parent(); t; t = t->parent()) ++depth;
    return depth;
}

// Whether a comes before b in the walk of the scenes (the active scene's roots in order,
// then the kept scene's, each depth first): the order canvases of one sorting order draw in.
bool Precedes(const GameObject& a, const GameObject& b) {
    const Transform* x = &a.transform();
    const Transform* y = &b.transform();
    int dx = Depth(*x), dy = Depth(*y);
    int aDepth = dx, bDepth = dy;
    for (; dx > dy; --dx) x = x->parent();
    for (; dy > dx; --dy) y = y->parent();
    if (x == y) return aDepth < bDepth;  // one holds the other
    while (x->parent() != y->parent()) {
        x = x->parent();
        y = y->parent();
    }
    if (!x->parent() && &x->gameObject().scene() != &y->gameObject().scene())
        return &x->gameObject().scene() == &SceneManager::GetActiveScene();
    return x->GetSiblingIndex() < y->GetSiblingIndex();
}

// Insertion sort: stable, and it needs no buffer (a steady frame allocates nothing).
template <class T, class Before>
void SortInPlace(std::vector<T>& items, Before before) {
    for (std::size_t i = 1; i < items.size(); ++i) {
        std::size_t j = i;
        while (j > 0 && before(items[i], items[j - 1])) --j;
        if (j != i) std::rotate(items.begin() + static_cast<std::ptrdiff_t>(j), items.begin() + static_cast<std::ptrdiff_t>(i),
                                items.begin() + static_cast<std::ptrdiff_t>(i) + 1);
    }
}

} // namespace

void CanvasPass::Prepare(UIRegistry& ui, GameObject& object) {
    if (!object.activeInHierarchy()) return;
    UIRegistry::ObjectParts& parts = ui.PartsOf(object);
    if (RectTransform* rect = parts.rect) {
        rect->Sync();
        if (rect->TakeDimensionsChange()) {
            for (RectTransformListener* listener : object.GetComponents<RectTransformListener>())
                listener->OnRectTransformDimensionsChange();
            LayoutRebuilder::MarkLayoutForRebuild(*rect);
        }
    }
    for (LayoutGroup* group : ui.PartsOf(object).layoutGroups)
        if (group->enabled()) group->CheckChildren();
    Transform& t = object.transform();
    for (int i = 0; i < t.childCount(); ++i) Prepare(ui, t.GetChild(i)->gameObject());
}

std::size_t CanvasPass::NewBatch(UIRegistry& ui, Canvas& canvas, Canvas& root) {
    if (ui.batchCount == ui.batches.size()) ui.batches.emplace_back();
    CanvasBatch& batch = ui.batches[ui.batchCount];
    batch.canvas = &canvas;
    batch.root = &root;
    batch.sortingOrder = canvas.sortingOrder();
    batch.graphics.clear();
    return ui.batchCount++;
}

void CanvasPass::Collect(UIRegistry& ui, GameObject& object, std::size_t batch, Canvas* current, Rect clip,
                         bool clipped) {
    if (!object.activeInHierarchy()) return;
    UIRegistry::ObjectParts& parts = ui.PartsOf(object);
    Canvas* own = nullptr;
    for (Canvas* canvas : parts.canvases) {
        if (canvas->enabled()) {
            own = canvas;
            break;
        }
    }
    if (own) {
        // A canvas on a layer its camera does not draw (a parked panel) is neither drawn nor
        // hit; the layers of single graphics do not matter.
        Canvas* root = ui.batches[batch].root.get();
        if (Camera* camera = root->renderCamera(); camera && !camera->DrawsLayer(object.layer())) return;
        if (own != ui.batches[batch].canvas.get() && own->overrideSorting) {
            std::size_t inner = NewBatch(ui, *own, *root);
            Collect(ui, object, inner, own, clip, clipped);
            return;
        }
        current = own;
    }
    bool hidden = HiddenByOwnMask(parts);
    UIRegistry::CanvasLists* lists = nullptr;
    // Index walks: a mesh hook may change the object's components (the parts are found again).
    for (std::size_t i = 0; i < ui.PartsOf(object).graphics.size(); ++i) {
        Graphic& graphic = *ui.PartsOf(object).graphics[i];
        if (!graphic.enabled() || graphic.isDying()) continue;
        graphic.canvas_ = current;
        graphic.clipped_ = clipped;
        graphic.clipRect_ = clip;
        graphic.visible_ = !hidden;
        graphic.Rebuild();
        ui.batches[batch].graphics.emplace_back(&graphic);
        if (!lists) lists = &ui.listsByCanvas[current];
        lists->graphics.emplace_back(&graphic);
        if (graphic.raycastTarget()) lists->raycastTargets.emplace_back(&graphic);
    }
    for (RectMask2D* mask : ui.PartsOf(object).rectMasks) {
        if (!mask->enabled()) continue;
        Rect maskRect = mask->WorldClipRect();
        clip = clipped ? Intersect(clip, maskRect) : maskRect;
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
    // A hook inside the pass that asks for it again gets the run under way.
    if (ui.canvasPassRunning) return;
    ui.canvasPassRunning = true;
    struct Running {
        bool& flag;
        ~Running() { flag = false; }
    } running{ui.canvasPassRunning};
    ui.canvasPassFrame = Engine::Current().time().frameCount;
    ++ui.passNumber;
    ui.batchCount = 0;
    // Lists are emptied, not dropped, so that steady frames refill the same storage.
    for (auto& [canvas, lists] : ui.listsByCanvas) {
        lists.graphics.clear();
        lists.raycastTargets.clear();
    }
    std::vector<Canvas*>& roots = ui.rootCanvases;
    roots.clear();
    for (Canvas* canvas : ui.canvases)
        if (canvas->enabled() && canvas->isRootCanvas()) roots.push_back(canvas);
    SortInPlace(roots, [](const Canvas* a, const Canvas* b) { return Precedes(a->gameObject(), b->gameObject()); });
    for (Canvas* root : roots) {
        root->PlaceRoot();
        Prepare(ui, root->gameObject());
    }
    LayoutRebuilder::RebuildPending();
    for (Canvas* root : roots) {
        if (root->isDying()) continue;  // destroyed by a layout hook
        RectOf(root->gameObject())->SyncTree();
        Collect(ui, root->gameObject(), NewBatch(ui, *root, *root), root, Rect(), false);
    }
    ui.batches.resize(ui.batchCount);
    SortInPlace(ui.batches, [](const CanvasBatch& a, const CanvasBatch& b) { return a.sortingOrder < b.sortingOrder; });
    int depth = 0;
    for (CanvasBatch& batch : ui.batches)
        for (const Ref<Graphic>& graphic : batch.graphics) graphic->depth_ = depth++;
    // Canvases that drew nothing (or are gone) leave their lists.
    std::erase_if(ui.listsByCanvas, [](const auto& entry) { return entry.second.graphics.empty(); });
    // Objects not reached for a while (gone, or under no canvas) leave the parts table.
    if (ui.passNumber % 64 == 0)
        std::erase_if(ui.partsByObject, [&](const auto& entry) { return ui.passNumber - entry.second.seenInPass >= 64; });
}

const std::vector<CanvasBatch>& CanvasPass::batches() {
    static const std::vector<CanvasBatch> none;
    UIRegistry* ui = UIRegistry::Find();
    return ui ? ui->batches : none;
}

const std::vector<Ref<Graphic>>& CanvasPass::GraphicsOf(const Canvas& canvas) {
    static const std::vector<Ref<Graphic>> none;
    const UIRegistry::CanvasLists* lists = UIRegistry::ListsOf(canvas);
    return lists ? lists->graphics : none;
}

const std::vector<Ref<Graphic>>& CanvasPass::RaycastTargetsOf(const Canvas& canvas) {
    static const std::vector<Ref<Graphic>> none;
    const UIRegistry::CanvasLists* lists = UIRegistry::ListsOf(canvas);
    return lists ? lists->raycastTargets : none;
}

} // namespace engine
