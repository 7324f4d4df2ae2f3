#pragma once
// The scene-object half of the general helper: parenting, child search and layers. A
// missing object or transform does nothing and gives false or none.
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "framework/GameExtensions.h"

namespace QX::Helper {

void SetLocalPosition(engine::Transform* tran, float x, float y, float z);
void SetLocalPosition(engine::Transform* tran, engine::Vector3 pos);
// Re-parents objTrans (a missing parent detaches it); resetPosition then resets its placement.
void SetParent(engine::Transform* objTrans, engine::Transform* parent, bool resetPosition);
void SetParent(engine::GameObject* go, engine::Transform* parent);
// Nothing when either is missing.
void SetParent(engine::GameObject* go, engine::GameObject* parent);
// Local position zero, scale one, rotation identity.
void ResetTransform(engine::Transform* objTrans);
void DestroyChildren(engine::Transform* parent);
// True when parent is a proper ancestor of child.
bool IsMyChild(const engine::Transform* parent, const engine::Transform* child);
// Depth first in child order, each child compared before its own children are searched.
engine::Transform* FindChildRecursively(engine::Transform* parent, std::string_view name);
// Every transform of the subtree, the root included, whose object has that name.
std::vector<engine::Transform*> FindChildrenRecursively(engine::Transform* parent, std::string_view name);

template <typename T>
std::vector<T*> FindChildrenRecursively(engine::Transform* parent, std::string_view name) {
    std::vector<T*> found;
    for (engine::Transform* match : FindChildrenRecursively(parent, name))
        if (T* component = match->gameObject().GetComponent<T>()) found.push_back(component);
    return found;
}

// The component T of the child at the slash path under parent.
template <typename T>
T* FindChildComponent(engine::Transform* parent, std::string_view childName) {
    if (!parent || childName.empty()) return nullptr;
    engine::Transform* child = parent->Find(childName);
    return child ? child->gameObject().GetComponent<T>() : nullptr;
}

// The component T, added when missing.
template <typename T>
T* AddComponent(engine::GameObject* go) {
    return go ? GameExtensions::AddMissingComponent<T>(*go) : nullptr;
}

void SetLayerRecursively(engine::GameObject* parent, int layer);
// Gives go and its descendants the layer of templateObject.
void PassLayer(const engine::GameObject* templateObject, engine::GameObject* go);
// Every object of the subtree on originalLayer moves to newLayer.
void SwitchLayerRecursively(engine::GameObject* parent, int newLayer, int originalLayer);

// The elements of first followed by those of second; empty when either is missing.
template <typename T>
std::vector<T> MergerArray(const std::vector<T>* first, const std::vector<T>* second) {
    if (!first || !second) return {};
    std::vector<T> merged(*first);
    merged.insert(merged.end(), second->begin(), second->end());
    return merged;
}

} // namespace QX::Helper
