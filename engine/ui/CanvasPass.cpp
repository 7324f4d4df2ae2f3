#include "engine/ui/CanvasPass.h"

#include <algorithm>
#include <cstring>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Font.h"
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
    return parts.mask && parts.mask->enabled() && !parts.mask->showMaskGraphic();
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
    if (x == y) return aDepth < bDepth; // one holds the other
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
        if (j != i)
            std::rotate(items.begin() + static_cast<std::ptrdiff_t>(j), items.begin() + static_cast<std::ptrdiff_t>(i),
                        items.begin() + static_cast<std::ptrdiff_t>(i) + 1);
    }
}

// A running hash of what a batch draws.
std::uint64_t Mix(std::uint64_t hash, std::uint64_t value) {
    std::uint64_t x = hash ^ (value + 0x9e3779b97f4a7c15ull + (hash << 6) + (hash >> 2));
    x ^= x >> 30;
    x *= 0xbf58476d1ce4e5b9ull;
    x ^= x >> 27;
    x *= 0x94d049bb133111ebull;
    return x ^ (x >> 31);
}

std::uint64_t Bits(float value) {
    std::uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

// The parts as they are now: found again only when the object's components changed since
// (a hook may add or remove them). The table's entries stay where they are.
UIRegistry::ObjectParts& Current(UIRegistry& ui, UIRegistry::ObjectParts& parts, const GameObject& object) {
    return parts.version == object.componentsVersion() ? parts : ui.PartsOf(object);
}

} // namespace

struct CanvasPass::RootWalk {
    UIRegistry& ui;
    RootCanvasBatches& root;

    // A batch at the end of the root's list, its storage (and meshes) reused; its index.
    std::size_t NewBatch(Canvas& canvas) {
        if (root.batchCount == root.batches.size()) root.batches.emplace_back();
        CanvasBatch& batch = root.batches[root.batchCount];
        batch.canvas = &canvas;
        batch.root = root.canvas;
        batch.sortingOrder = canvas.sortingOrder();
        batch.graphics.clear();
        batch.contentStamp =
            Mix(Mix(0, reinterpret_cast<std::uintptr_t>(&canvas)), static_cast<std::uint64_t>(batch.sortingOrder));
        return root.batchCount++;
    }
};

void CanvasPass::Prepare(UIRegistry& ui, GameObject& object, bool top) {
    if (!object.activeInHierarchy()) return;
    // Taken here, so that what the rest of the pass changes is seen by the next one.
    object.transform().ClearSubtreeChanged();
    UIRegistry::ObjectParts& parts = ui.PartsOf(object);
    if (RectTransform* rect = parts.rect) {
        // The walk goes from the top: only the walk's first object has parents to sync.
        if (top) rect->Sync();
        else rect->SyncWithSyncedParent();
        if (rect->TakeDimensionsChange()) {
            for (RectTransformListener* listener : object.GetComponents<RectTransformListener>())
                listener->OnRectTransformDimensionsChange();
            LayoutRebuilder::MarkLayoutForRebuild(*rect);
        }
    }
    for (LayoutGroup* group : Current(ui, parts, object).layoutGroups)
        if (group->enabled()) group->CheckChildren();
    Transform& t = object.transform();
    for (int i = 0; i < t.childCount(); ++i) Prepare(ui, t.GetChild(i)->gameObject(), false);
}

void CanvasPass::Collect(RootWalk& walk, GameObject& object, std::size_t batch, Canvas* current, Rect clip,
                         bool clipped) {
    if (!object.activeInHierarchy()) return;
    UIRegistry& ui = walk.ui;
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
        Canvas* root = walk.root.canvas.get();
        if (Camera* camera = root->renderCamera(); camera && !camera->DrawsLayer(object.layer())) return;
        if (own != walk.root.batches[batch].canvas.get() && own->overrideSorting) {
            std::size_t inner = walk.NewBatch(*own);
            Collect(walk, object, inner, own, clip, clipped);
            return;
        }
        current = own;
    }
    bool hidden = HiddenByOwnMask(parts);
    UIRegistry::CanvasLists* lists = nullptr;
    // Index walks: a mesh hook may change the object's components (the parts are found again).
    for (std::size_t i = 0; i < Current(ui, parts, object).graphics.size(); ++i) {
        Graphic& graphic = *parts.graphics[i];
        if (!graphic.enabled() || graphic.isDying()) continue;
        graphic.canvas_ = current;
        graphic.clipped_ = clipped;
        graphic.clipRect_ = clip;
        graphic.visible_ = !hidden;
        bool rebuilt = graphic.Rebuild();
        if (rebuilt) ++ui.stats.graphicRebuilds;
        if (rebuilt || graphic.drawChanged_) graphic.drawStamp_ = ++ui.drawStamps;
        graphic.drawChanged_ = false;
        CanvasBatch& into = walk.root.batches[batch];
        into.graphics.emplace_back(&graphic);
        std::uint64_t stamp = Mix(into.contentStamp, graphic.drawStamp_);
        stamp = Mix(stamp, graphic.transform().worldVersion() | std::uint64_t{graphic.visible_} << 32 |
                               std::uint64_t{clipped} << 33);
        if (clipped)
            stamp = Mix(Mix(stamp, Bits(clip.x) | Bits(clip.y) << 32), Bits(clip.width) | Bits(clip.height) << 32);
        into.contentStamp = stamp;
        if (!lists) {
            auto [entry, added] = ui.listsByCanvas.try_emplace(current);
            lists = &entry->second;
            if (lists->graphics.empty() && lists->raycastTargets.empty()) walk.root.listedCanvases.push_back(current);
        }
        lists->graphics.emplace_back(&graphic);
        if (graphic.raycastTarget()) lists->raycastTargets.emplace_back(&graphic);
    }
    for (RectMask2D* mask : Current(ui, parts, object).rectMasks) {
        if (!mask->enabled()) continue;
        Rect maskRect = mask->WorldClipRect();
        clip = clipped ? Intersect(clip, maskRect) : maskRect;
        clipped = true;
    }
    Transform& t = object.transform();
    for (int i = 0; i < t.childCount(); ++i) Collect(walk, t.GetChild(i)->gameObject(), batch, current, clip, clipped);
}

void CanvasPass::EnsureFresh() {
    Engine* engine = Engine::TryCurrent();
    if (engine && engine->time().frameCount == UIRegistry::Get().canvasPassFrame) return;
    Run();
}

void CanvasPass::FindRoots(UIRegistry& ui) {
    std::vector<Canvas*>& found = ui.rootCanvases;
    found.clear();
    for (Canvas* canvas : ui.canvases)
        if (canvas->enabled() && canvas->isRootCanvas()) found.push_back(canvas);
    SortInPlace(found, [](const Canvas* a, const Canvas* b) { return Precedes(a->gameObject(), b->gameObject()); });
    // The kept roots move into their new places; a canvas new as a root starts unwalked.
    std::vector<RootCanvasBatches>& roots = ui.roots;
    for (std::size_t i = 0; i < found.size(); ++i) {
        std::size_t at = i;
        while (at < roots.size() && roots[at].canvas.get() != found[i]) ++at;
        if (at == roots.size()) {
            roots.emplace_back();
            roots.back().canvas = found[i];
        }
        if (at != i) std::swap(roots[i], roots[at]);
    }
    // Roots no longer: their lists go (a root that now holds them fills them again).
    for (std::size_t i = found.size(); i < roots.size(); ++i)
        for (const Canvas* canvas : roots[i].listedCanvases)
            if (auto it = ui.listsByCanvas.find(canvas); it != ui.listsByCanvas.end()) ui.listsByCanvas.erase(it);
    roots.resize(found.size());
}

void CanvasPass::MarkChangedSettings(UIRegistry& ui) {
    bool fontsChanged = false;
    std::erase_if(ui.fontsInUse, [](const UIRegistry::FontInUse& font) { return font.font.expired(); });
    for (UIRegistry::FontInUse& known : ui.fontsInUse) {
        int version = known.key->atlasVersion();
        if (version == known.atlasVersion) continue;
        known.atlasVersion = version;
        fontsChanged = true;
    }
    for (Canvas* canvas : ui.canvases)
        if (canvas->TakeSettingsChange() || fontsChanged) canvas->transform().MarkSubtreeChanged();
}

void CanvasPass::ClearLists(UIRegistry& ui, RootCanvasBatches& root) {
    for (const Canvas* listed : root.listedCanvases) {
        if (auto it = ui.listsByCanvas.find(listed); it != ui.listsByCanvas.end()) {
            it->second.graphics.clear();
            it->second.raycastTargets.clear();
        }
    }
    root.listedCanvases.clear();
}

void CanvasPass::CollectRoot(UIRegistry& ui, RootCanvasBatches& root) {
    Canvas& canvas = *root.canvas;
    ++ui.stats.rootCollects;
    root.batchCount = 0;
    // A tree walked by this pass and unmarked since is synced already.
    if (!root.walked || canvas.transform().subtreeChanged()) RectOf(canvas.gameObject())->SyncTree();
    RootWalk walk{ui, root};
    Collect(walk, canvas.gameObject(), walk.NewBatch(canvas), &canvas, Rect(), false);
}

void CanvasPass::OrderBatches(UIRegistry& ui) {
    std::vector<CanvasBatch*>& order = ui.drawOrder;
    order.clear();
    for (RootCanvasBatches& root : ui.roots)
        for (std::size_t i = 0; i < root.batchCount; ++i) order.push_back(&root.batches[i]);
    SortInPlace(order, [](const CanvasBatch* a, const CanvasBatch* b) { return a->sortingOrder < b->sortingOrder; });
    int depth = 0;
    for (CanvasBatch* batch : order)
        for (const Ref<Graphic>& graphic : batch->graphics)
            if (Graphic* g = graphic.get()) g->depth_ = depth++;
    // Canvases that drew nothing (or are gone) leave their lists.
    std::erase_if(ui.listsByCanvas, [](const auto& entry) { return entry.second.graphics.empty(); });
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
    Engine& engine = Engine::Current();
    ui.canvasPassFrame = engine.time().frameCount;
    bool reorder = false;
    if (engine.structureChanges() != ui.structureSeen) {
        ui.structureSeen = engine.structureChanges();
        FindRoots(ui);
        reorder = true;
    }
    MarkChangedSettings(ui);
    bool walkedAny = false;
    for (RootCanvasBatches& root : ui.roots) {
        if (!root.canvas) continue;
        Canvas& canvas = *root.canvas;
        canvas.PlaceRoot();
        root.walked = root.walkNeeded || canvas.transform().subtreeChanged();
        root.walkNeeded = false;
        if (!root.walked) continue;
        walkedAny = true;
        ++ui.stats.rootWalks;
        Prepare(ui, canvas.gameObject(), true);
    }
    if (walkedAny) ++ui.passNumber;
    if (!ui.pendingLayouts.empty()) LayoutRebuilder::RebuildPending();
    // A root changed by the layouts is collected now and walked again next time. Every
    // collected root's lists are emptied first: a canvas may have moved from one to another.
    for (RootCanvasBatches& root : ui.roots) {
        Canvas* canvas = root.canvas.get();
        root.collecting = canvas && !canvas->isDying() && (root.walked || canvas->transform().subtreeChanged());
        if (root.collecting) ClearLists(ui, root);
    }
    for (RootCanvasBatches& root : ui.roots) {
        // A layout hook may have destroyed it meanwhile.
        if (!root.collecting || !root.canvas || root.canvas->isDying()) continue;
        CollectRoot(ui, root);
        reorder = true;
    }
    if (reorder) OrderBatches(ui);
    // Objects not reached for a while (gone, or under no canvas) leave the parts table.
    if (walkedAny && ui.passNumber % 64 == 0)
        std::erase_if(ui.partsByObject,
                      [&](const auto& entry) { return ui.passNumber - entry.second.seenInPass >= 64; });
}

const std::vector<CanvasBatch*>& CanvasPass::batches() {
    static const std::vector<CanvasBatch*> none;
    UIRegistry* ui = UIRegistry::Find();
    return ui ? ui->drawOrder : none;
}

const CanvasPassStats& CanvasPass::stats() {
    static const CanvasPassStats none;
    UIRegistry* ui = UIRegistry::Find();
    return ui ? ui->stats : none;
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
