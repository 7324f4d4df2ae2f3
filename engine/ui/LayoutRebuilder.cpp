/*
 * Collects layout requests as roots in the UIRegistry and later lays out each root's subtree.
 * Marking climbs to the topmost controller in an unbroken chain, so changes inside nested groups
 * end up as a single request. RebuildPending empties the queue, while a forced rebuild leaves it
 * untouched.
 */
#include "engine/ui/LayoutRebuilder.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIRegistry.h"

namespace engine {

namespace {

bool HasController(const GameObject& object) {
    for (LayoutController* controller : object.GetComponents<LayoutController>())
        if (controller->enabled()) return true;
    return false;
}

// Runs an object's controllers before its children's, since a child group divides the size its
// parent has just given it. An inactive object ends the descent for its whole subtree.
void LayOutAxis(GameObject& object, int axis) {
    if (!object.activeInHierarchy()) return;
    for (LayoutController* controller : object.GetComponents<LayoutController>())
        if (controller->enabled()) controller->SetLayout(axis);
    Transform& t = object.transform();
    for (int i = 0; i < t.childCount(); ++i) LayOutAxis(t.GetChild(i)->gameObject(), axis);
}

void Rebuild(RectTransform& root) {
    // Widths first: preferred heights (wrapped text) depend on them.
    LayOutAxis(root.gameObject(), 0);
    LayOutAxis(root.gameObject(), 1);
}

} // namespace

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform& rect) {
    GameObject* root = HasController(rect.gameObject()) ? &rect.gameObject() : nullptr;
    // Stops at the first parent without an enabled controller, even if one sits further up.
    for (Transform* p = rect.transform().parent(); p && HasController(p->gameObject()); p = p->parent())
        root = &p->gameObject();
    if (!root) return;
    Ref<RectTransform> target(RectOf(*root));
    auto& pending = UIRegistry::Get().pendingLayouts;
    if (std::find(pending.begin(), pending.end(), target) == pending.end()) pending.push_back(target);
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& rect) { Rebuild(rect); }

void LayoutRebuilder::RebuildPending() {
    std::vector<Ref<RectTransform>> roots;
    // Swapping first means marks made during the rebuild join a fresh queue instead of changing
    // the list being walked.
    roots.swap(UIRegistry::Get().pendingLayouts);
    for (const Ref<RectTransform>& root : roots)
        if (RectTransform* rect = root.get()) Rebuild(*rect);
}

} // namespace engine
