/*
 * A static front for the one PhysicsWorld, which holds the settings and performs the queries. Ray
 * calls settle the trigger choice to a plain yes or no before passing it on, and the RaycastHit
 * accessors derive their objects from the collider that was hit.
 */
#include "engine/physics/Physics.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

// Null for a hit without a collider, and also for a collider whose object has no Rigidbody.
Rigidbody* RaycastHit::rigidbody() const { return collider ? collider->attachedRigidbody() : nullptr; }
Transform* RaycastHit::transform() const { return collider ? &collider->transform() : nullptr; }
GameObject* RaycastHit::gameObject() const { return collider ? &collider->gameObject() : nullptr; }

namespace {

// Only UseGlobal consults the shared setting; Ignore and Collide override it for the one query.
bool HitsTriggers(QueryTriggerInteraction triggers) {
    if (triggers == QueryTriggerInteraction::UseGlobal) return Physics::queriesHitTriggers();
    return triggers == QueryTriggerInteraction::Collide;
}

} // namespace

bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance, std::uint32_t layerMask,
                      QueryTriggerInteraction triggers) {
    return PhysicsWorld::Get().RaycastNearest(origin, direction, maxDistance, layerMask, HitsTriggers(triggers), hit);
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, std::uint32_t layerMask,
                      QueryTriggerInteraction triggers) {
    RaycastHit ignored;
    // The full overload does the work and the hit details are dropped, so both overloads agree on
    // what counts as a hit.
    return Raycast(origin, direction, ignored, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance,
                                            std::uint32_t layerMask, QueryTriggerInteraction triggers) {
    return PhysicsWorld::Get().Raycast(origin, direction, maxDistance, layerMask, HitsTriggers(triggers));
}

Vector3 Physics::gravity() { return PhysicsWorld::Get().gravity(); }
void Physics::set_gravity(Vector3 gravity) { PhysicsWorld::Get().set_gravity(gravity); }
bool Physics::queriesHitTriggers() { return PhysicsWorld::Get().queriesHitTriggers; }
void Physics::set_queriesHitTriggers(bool hit) { PhysicsWorld::Get().queriesHitTriggers = hit; }

void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    // The world stores which layers do collide, the opposite sense, so the flag is inverted here
    // and again when read back.
    PhysicsWorld::Get().SetLayersCollide(layer1, layer2, !ignore);
}

bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) {
    return !PhysicsWorld::Get().LayersCollide(layer1, layer2);
}

// Useful after moving transforms when the simulation must see the new poses before its next step.
void Physics::SyncTransforms() { PhysicsWorld::Get().SyncTransforms(); }

} // namespace engine
