#pragma once
// Deep copies of game objects: children, components (through the class registry) and their
// field values, with references inside the copied tree rebound to the copies.
#include <type_traits>

#include "engine/core/GameObject.h"
#include "engine/types/References.h"

namespace engine {

// The copy is named "<name>(Clone)" and keeps the original's active switch. Under a parent
// it takes the original's local placement, at the root its world placement. Awake and
// OnEnable run inside the call when the copy lands active in the hierarchy. Components of
// classes the registry does not know are left out with an error line.
GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr);
// The same, leaving the original -> copy map in copies.
GameObject* Instantiate(const GameObject* original, Transform* parent, ReferenceContext& copies);

// Copies the component's game object and returns the copy's matching component.
// clang-format 14 would run the requires clause into the declaration.
// clang-format off
template <class T>
    requires std::is_base_of_v<Component, T>
T* Instantiate(const T* original, Transform* parent = nullptr) {
    if (!original) return nullptr;
    ReferenceContext copies;
    if (!Instantiate(&original->gameObject(), parent, copies)) return nullptr;
    return dynamic_cast<T*>(copies.CopyOf(original));
}
// clang-format on

} // namespace engine
