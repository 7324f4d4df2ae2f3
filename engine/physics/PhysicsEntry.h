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

    // Whether a component of the object listens to trigger or contact reports, found again
    // only when its components change.
    bool Listens(bool triggers) {
        if (!listenersKnown || listenersVersion != owner->componentsVersion()) {
            triggerListeners = collisionListeners = false;
            owner->ForEachComponent<ITriggerListener>([this](ITriggerListener&) { triggerListeners = true; });
            owner->ForEachComponent<ICollisionListener>([this](ICollisionListener&) { collisionListeners = true; });
            listenersVersion = owner->componentsVersion();
            listenersKnown = true;
        }
        return triggers ? triggerListeners : collisionListeners;
    }
    Collider* ColliderAt(int childIndex) const {
        if (colliders.empty()) return nullptr;
        if (childIndex < 0 || childIndex >= static_cast<int>(colliders.size())) return colliders.front();
        return colliders[childIndex];
    }

private:
    bool listenersKnown = false;
    std::uint32_t listenersVersion = 0;
    bool triggerListeners = false;
    bool collisionListeners = false;
};

} // namespace engine
