// Ray and capsule-sweep queries against the physics world.
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>

#include <btBulletDynamicsCommon.h>

#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsEntry.h"

namespace engine {
namespace {

// Ray results filtered by layer and trigger rules, with the collider that was hit.
struct RayFilter {
    std::uint32_t layerMask;
    bool hitTriggers;
    // Works on the live layer of the entry's owner, while the layer kept in the entry is only as
    // fresh as the last step or rebuild. Objects without an entry are refused, which lets
    // addSingleResult use its entry unchecked.
    bool Accepts(const btCollisionObject* object) const {
        auto* entry = static_cast<PhysicsWorld::Entry*>(object->getUserPointer());
        if (!entry) return false;
        int layer = entry->owner->layer();
        // The range check comes first because shifting a 32-bit mask by a negative count or by 32
        // and more is undefined. A mask of 5 (binary 101) accepts layers 0 and 2: for layer 1, 5
        // >> 1 is 2, whose lowest bit is 0.
        if (layer < 0 || layer > 31 || !((layerMask >> layer) & 1u)) return false;
        return hitTriggers || !entry->trigger;
    }
};

struct AllHits : btCollisionWorld::RayResultCallback {
    RayFilter filter;
    btVector3 from, to;
    // The caller's buffer, not a copy: PhysicsWorld passes rayHits_, whose capacity is reused from
    // query to query.
    std::vector<std::pair<float, RaycastHit>>& hits;
    AllHits(RayFilter f, btVector3 a, btVector3 b, std::vector<std::pair<float, RaycastHit>>& found)
        : filter(f), from(a), to(b), hits(found) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return filter.Accepts(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        auto* entry = static_cast<PhysicsWorld::Entry*>(result.m_collisionObject->getUserPointer());
        // For a compound Bullet puts the child's index in m_triangleIndex, and children are added
        // in the order of the entry's colliders. A plain shape brings no shape info and stands for
        // collider 0.
        int child = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : 0;
        btVector3 normal = normalInWorldSpace
                               ? result.m_hitNormalLocal
                               : result.m_collisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        RaycastHit hit;
        hit.point = FromBullet(from.lerp(to, result.m_hitFraction));
        hit.normal = FromBullet(normal.normalized());
        hit.collider = entry->ColliderAt(child);
        hits.push_back({result.m_hitFraction, hit});
        m_collisionObject = result.m_collisionObject;
        // Still 1, as nothing here lowers it, so Bullet goes on to objects behind this hit.
        // Returning the hit's own fraction would cut the ray short there.
        return m_closestHitFraction;
    }
};

} // namespace

// Fills rayHits_ unsorted and leaves each hit's distance for the caller to set from length. False
// means that no ray was cast, not that nothing was hit.
bool PhysicsWorld::CollectRayHits(Vector3 origin, Vector3 direction, float maxDistance, std::uint32_t layerMask,
                                  bool hitTriggers, float& length) {
    SyncTransforms();
    rayHits_.clear();
    // Rays of unlimited length stop far beyond any scene; Bullet needs a finite end.
    constexpr float kLongestRay = 1e5f;
    Vector3 dir = direction.Normalized();
    length = std::min(maxDistance, kLongestRay);
    if (dir.SqrMagnitude() == 0 || length <= 0) return false;
    btVector3 from = ToBullet(origin), to = ToBullet(origin + dir * length);
    AllHits callback(RayFilter{layerMask, hitTriggers}, from, to, rayHits_);
    world_->rayTest(from, to, callback);
    return true;
}

std::vector<RaycastHit> PhysicsWorld::Raycast(Vector3 origin, Vector3 direction, float maxDistance,
                                              std::uint32_t layerMask, bool hitTriggers) {
    float length = 0;
    if (!CollectRayHits(origin, direction, maxDistance, layerMask, hitTriggers, length)) return {};
    // Bullet reports hits in the order it visits objects, not along the ray.
    std::sort(rayHits_.begin(), rayHits_.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<RaycastHit> hits;
    hits.reserve(rayHits_.size());
    for (auto& [fraction, hit] : rayHits_) {
        // The direction was normalized, so a fraction of 0.25 on a ray of length 20 is a distance
        // of 5.
        hit.distance = fraction * length;
        hits.push_back(hit);
    }
    return hits;
}

bool PhysicsWorld::RaycastNearest(Vector3 origin, Vector3 direction, float maxDistance, std::uint32_t layerMask,
                                  bool hitTriggers, RaycastHit& nearest) {
    float length = 0;
    if (!CollectRayHits(origin, direction, maxDistance, layerMask, hitTriggers, length) || rayHits_.empty())
        return false;
    // One pass finds the smallest fraction, with no sorting and no result vector to allocate.
    // nearest stays untouched when nothing is hit.
    auto first = std::min_element(rayHits_.begin(), rayHits_.end(),
                                  [](const auto& a, const auto& b) { return a.first < b.first; });
    nearest = first->second;
    nearest.distance = first->first * length;
    return true;
}

bool PhysicsWorld::SweepCapsule(const Collider& self, float radius, float height, Vector3 from, Vector3 to,
                                float& fraction, Vector3& normal) {
    SyncTransforms();
    // Looked up only after the sync, which may give a pending collider its entry or replace the
    // Bullet object in a rebuild. Ignoring that object leaves out every collider of the same
    // entry, not just self.
    auto selfEntry = entryOfCollider_.find(&self);
    const btCollisionObject* ignore = selfEntry != entryOfCollider_.end() ? selfEntry->second->object.get() : nullptr;
    struct Sweep : btCollisionWorld::ClosestConvexResultCallback {
        const btCollisionObject* ignore;
        Sweep(const btVector3& a, const btVector3& b, const btCollisionObject* i)
            : ClosestConvexResultCallback(a, b), ignore(i) {}
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
            auto* entry = static_cast<PhysicsWorld::Entry*>(object->getUserPointer());
            // Replaces Bullet's group and mask test, so neither those nor the layer matrix limit
            // what the sweep meets.
            return object != ignore && entry && !entry->trigger;
        }
    };
    // Bullet wants the length between the cap centres: height 2 and radius 0.5 give 1. A height
    // below twice the radius gives 0, a sphere.
    btCapsuleShape capsule(radius, std::max(height - 2 * radius, 0.f));
    btTransform start(btQuaternion::getIdentity(), ToBullet(from));
    btTransform end(btQuaternion::getIdentity(), ToBullet(to));
    Sweep callback(start.getOrigin(), end.getOrigin(), ignore);
    world_->convexSweepTest(&capsule, start, end, callback);
    if (!callback.hasHit()) return false;
    // Share of the way from start to end: 0.25 on a sweep from x = 0 to x = 4 puts the capsule's
    // centre at x = 1. Both outputs are written only on a hit.
    fraction = callback.m_closestHitFraction;
    normal = FromBullet(callback.m_hitNormalWorld.normalized());
    return true;
}

} // namespace engine
