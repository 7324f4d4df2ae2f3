/*
 * Shortcuts for placing, parenting, searching and re-layering scene objects that accept null:
 * without their main object they do nothing, or return false, null or an empty list. The SetParent
 * overloads for game objects lead to the transform one and always reset the local pose, while
 * searches and layer changes walk down the hierarchy.
 */
#include "framework/SceneHelper.h"

namespace QX::Helper {

using engine::GameObject;
using engine::Transform;

void SetLocalPosition(Transform* tran, float x, float y, float z) { SetLocalPosition(tran, {x, y, z}); }

void SetLocalPosition(Transform* tran, engine::Vector3 pos) {
    if (tran) tran->set_localPosition(pos);
}

void SetParent(Transform* objTrans, Transform* parent, bool resetPosition) {
    if (!objTrans) return;
    objTrans->SetParent(parent);
    // Done after the parent is set because the local values are relative to it: the object ends at
    // the new parent's origin, with unit scale and no rotation of its own.
    if (resetPosition) ResetTransform(objTrans);
}

void SetParent(GameObject* go, Transform* parent) {
    if (go) SetParent(&go->transform(), parent, true);
}

void SetParent(GameObject* go, GameObject* parent) {
    // A null parent leaves the object where it is, whereas the overloads taking a Transform hand
    // null on to the engine's SetParent.
    if (go && parent) SetParent(&go->transform(), &parent->transform(), true);
}

void ResetTransform(Transform* objTrans) {
    if (!objTrans) return;
    objTrans->set_localPosition(engine::Vector3::zero());
    objTrans->set_localScale(engine::Vector3::one());
    objTrans->set_localRotation(engine::Quaternion::identity());
}

void DestroyChildren(Transform* parent) {
    if (!parent) return;
    for (Transform* child : GameExtensions::GetChildTrsList(*parent)) engine::Object::Destroy(&child->gameObject());
}

// Accepts a descendant at any depth. The climb starts at the child's parent, so a transform is not
// its own child.
bool IsMyChild(const Transform* parent, const Transform* child) {
    if (!parent || !child) return false;
    for (const Transform* up = child->parent(); up; up = up->parent())
        if (up->GetInstanceID() == parent->GetInstanceID()) return true;
    return false;
}

// Searches depth first and never compares the parent itself. The whole subtree of the first child
// comes before the second child, so a deep match there wins over a direct child further along.
Transform* FindChildRecursively(Transform* parent, std::string_view name) {
    if (!parent) return nullptr;
    for (Transform* child : GameExtensions::GetChildTrsList(*parent)) {
        if (child->gameObject().name() == name) return child;
        if (Transform* deeper = FindChildRecursively(child, name)) return deeper;
    }
    return nullptr;
}

// Gathers all matches that the walk visits, where FindChildRecursively stops at its first.
std::vector<Transform*> FindChildrenRecursively(Transform* parent, std::string_view name) {
    std::vector<Transform*> found;
    if (!parent) return found;
    GameExtensions::IterateGameObject(parent->gameObject(), [&](GameObject& object) {
        if (object.name() == name) found.push_back(&object.transform());
    });
    return found;
}

namespace {

// Recursive rather than queued: the pools set layers on every allocation and recycling.
void SetLayerBelow(Transform& transform, int layer) {
    // The starting object gets the layer too, before its children.
    transform.gameObject().set_layer(layer);
    for (int i = 0; i < transform.childCount(); ++i) SetLayerBelow(*transform.GetChild(i), layer);
}

} // namespace

void SetLayerRecursively(GameObject* parent, int layer) {
    if (parent) SetLayerBelow(parent->transform(), layer);
}

// Takes only the template's own layer and gives it to go and everything below, whatever layers the
// template's children have. A null go is caught in SetLayerRecursively.
void PassLayer(const GameObject* templateObject, GameObject* go) {
    if (templateObject) SetLayerRecursively(go, templateObject->layer());
}

void SwitchLayerRecursively(GameObject* parent, int newLayer, int originalLayer) {
    if (!parent || newLayer == originalLayer) return;
    GameExtensions::IterateGameObject(*parent, [&](GameObject& object) {
        // Objects on other layers keep theirs, so parts deliberately placed elsewhere survive the
        // switch, and the walk still goes on to the rest.
        if (object.layer() == originalLayer) object.set_layer(newLayer);
    });
}

} // namespace QX::Helper
