#pragma once
// What the physics world keeps per rigidbody, or per object of fixed colliders: the Bullet
// object built from its colliders, and what was last copied in or written back.
#include <cstdint>
#include <memory>
#include <vector>

#include <btBulletCollisionCommon.h>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

struct PhysicsWorld::Entry {
    Rigidbody* body = nullptr; // null: fixed colliders of one object
    GameObject* owner = nullptr;
    std::vector<Collider*> colliders; // compound children in this order
    std::unique_ptr<btCollisionShape> shape;
    std::vector<std::unique_ptr<btCollisionShape>> childShapes;
    std::unique_ptr<btCollisionObject> object;
    Vector3 builtScale;
    Vector3 writtenPosition;
    Quaternion writtenRotation;
    std::uint32_t copiedVersion = 0; // the transform's world version when last copied
    bool dirty = true;
    bool inWorld = false;
    // What the step asks of every pair each time, kept here so that it reads one entry
    // rather than the object and its colliders: whether every collider is a trigger (as of
    // the last rebuild, which any change of it brings on before the next step or query),
    // whether Bullet moves the body (as of its last settings), and the object's layer (as of
    // the step's start).
    bool trigger = false;
    bool free = false;
    int layer = 0;

    // Whether a component on an object of the entry's colliders hears trigger reports (those
    // objects are the ones told), as of the last look.
    bool hearsTriggers = false;
    // Looks again, as when the colliders came or went; true when the answer changed.
    bool LookForTriggerListeners() {
        listenersVersions = ListenerVersions();
        bool hears = false;
        for (Collider* collider : colliders)
            collider->gameObject().ForEachComponent<ITriggerListener>([&hears](ITriggerListener&) { hears = true; });
        const bool changed = hears != hearsTriggers;
        hearsTriggers = hears;
        return changed;
    }
    // Looks again where those objects' components changed since the last look.
    bool TriggerListenersChanged() { return ListenerVersions() != listenersVersions && LookForTriggerListeners(); }
    Collider* ColliderAt(int childIndex) const {
        if (colliders.empty()) return nullptr;
        if (childIndex < 0 || childIndex >= static_cast<int>(colliders.size())) return colliders.front();
        return colliders[childIndex];
    }

private:
    // Versions only grow, so their sum moves whenever one of them does.
    std::uint64_t ListenerVersions() const {
        std::uint64_t versions = 0;
        for (const Collider* collider : colliders) versions += collider->gameObject().componentsVersion();
        return versions;
    }
    std::uint64_t listenersVersions = 0;
};

} // namespace engine
