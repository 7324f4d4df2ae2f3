#pragma once
// What the physics world keeps per rigidbody, or per object of fixed colliders: the Bullet
// object built from its colliders, and what was last copied in or written back.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include <btBulletCollisionCommon.h>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

struct PhysicsWorld::Entry {
    Rigidbody* body = nullptr;  // null: fixed colliders of one object
    GameObject* owner = nullptr;
    std::vector<Collider*> colliders;  // compound children in this order
    std::unique_ptr<btCollisionShape> shape;
    std::vector<std::unique_ptr<btCollisionShape>> childShapes;
    std::unique_ptr<btCollisionObject> object;
    Vector3 builtScale;
    Vector3 writtenPosition;
    Quaternion writtenRotation;
    std::uint32_t copiedVersion = 0;  // the transform's world version when last copied
    bool dirty = true;
    bool inWorld = false;

    bool isTrigger() const {
        return !colliders.empty() &&
               std::all_of(colliders.begin(), colliders.end(), [](Collider* c) { return c->isTrigger(); });
    }
    Collider* ColliderAt(int childIndex) const {
        if (colliders.empty()) return nullptr;
        if (childIndex < 0 || childIndex >= static_cast<int>(colliders.size())) return colliders.front();
        return colliders[childIndex];
    }
};

} // namespace engine
