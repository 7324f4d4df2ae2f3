#pragma once
// Scene queries and the settings of the simulation: rays, layers and which of them collide.
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

struct RaycastHit {
    Vector3 point;
    Vector3 normal;
    float distance = 0;
    Collider* collider = nullptr;

    Rigidbody* rigidbody() const;
    Transform* transform() const;
    GameObject* gameObject() const;
};

// The two sides of a contact between non-trigger colliders.
struct Collision {
    Collider* collider = nullptr; // the other collider
    Vector3 point;                // a contact point in world space
    Vector3 normal;               // pointing towards the receiving collider
    Vector3 relativeVelocity;
};

// Behaviours that want trigger and contact callbacks implement these; both objects of a
// pair are told, every listener component on each of them. Nothing keeps track of a trigger
// pair that neither object listens to, so a listener given to one of them later hears it
// enter.
class ITriggerListener {
public:
    virtual ~ITriggerListener() = default;
    virtual void OnTriggerEnter(Collider& other) { (void)other; }
    virtual void OnTriggerStay(Collider& other) { (void)other; }
    virtual void OnTriggerExit(Collider& other) { (void)other; }
};

class ICollisionListener {
public:
    virtual ~ICollisionListener() = default;
    virtual void OnCollisionEnter(const Collision& collision) { (void)collision; }
    virtual void OnCollisionExit(const Collision& collision) { (void)collision; }
};

class Physics {
public:
    static constexpr int kIgnoreRaycastLayer = 2;
    static constexpr std::uint32_t kAllLayers = 0xFFFFFFFFu;
    static constexpr std::uint32_t kDefaultRaycastLayers = ~(1u << kIgnoreRaycastLayer);
    static constexpr float kInfinity = 1e30f;

    // The nearest hit along the ray, if any.
    static bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance = kInfinity,
                        std::uint32_t layerMask = kDefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(Vector3 origin, Vector3 direction, float maxDistance = kInfinity,
                        std::uint32_t layerMask = kDefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Every hit along the ray, nearest first.
    static std::vector<RaycastHit> RaycastAll(Vector3 origin, Vector3 direction, float maxDistance = kInfinity,
                                              std::uint32_t layerMask = kDefaultRaycastLayers,
                                              QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    static Vector3 gravity();
    static void set_gravity(Vector3 gravity);
    // Whether rays hit trigger colliders when a query says UseGlobal.
    static bool queriesHitTriggers();
    static void set_queriesHitTriggers(bool hit);

    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);
    // Copies every transform into the simulation now (queries do this by themselves).
    static void SyncTransforms();
};

} // namespace engine
