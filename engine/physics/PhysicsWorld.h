#pragma once
// The Bullet world behind the physics components of one engine. Each fixed step: copy in
// the transforms that changed since they were last copied (kinematic bodies and fixed
// colliders follow, moved free bodies teleport), step once, write free bodies back, then
// report trigger and contact changes. Fixed colliders and kinematic bodies sleep in Bullet,
// placed by the copy-in alone, so a still scene costs nothing per step.
#include <memory>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Subsystem.h"
#include "engine/physics/Physics.h"

class btBroadphaseInterface;
class btCollisionConfiguration;
struct btCollisionAlgorithmCreateFunc;
class btCollisionDispatcher;
class btCollisionObject;
class btCollisionShape;
class btConstraintSolver;
class btDiscreteDynamicsWorld;
class btRigidBody;

namespace engine {

class Collider;
class Component;
class Engine;
class Rigidbody;

class PhysicsWorld : public Subsystem {
public:
    static constexpr SubsystemSlot kSlot = SubsystemSlot::Physics;
    // Hooks the step into the engine's fixed step.
    explicit PhysicsWorld(Engine& engine);
    // The world of the running engine.
    static PhysicsWorld& Get();
    // The world while an engine runs; components leaving use it.
    static PhysicsWorld* Existing();
    ~PhysicsWorld() override;

    void AddCollider(Collider& collider);
    void RemoveCollider(Collider& collider);
    void ShapeChanged(Collider& collider);
    void AddBody(Rigidbody& body);
    void RemoveBody(Rigidbody& body);
    // Settings of a body changed (mass, drag, gravity, kinematic switch).
    void BodyChanged(Rigidbody& body);
    btRigidBody* BulletBody(const Rigidbody& body) const;

    // Copies in the transforms that changed, as a query needs them.
    void SyncTransforms();
    void Step(float seconds);
    // Every hit along the ray, nearest first.
    std::vector<RaycastHit> Raycast(Vector3 origin, Vector3 direction, float maxDistance, std::uint32_t layerMask,
                                    bool hitTriggers);
    // The nearest hit, if any; allocates nothing once the world has seen a few rays.
    bool RaycastNearest(Vector3 origin, Vector3 direction, float maxDistance, std::uint32_t layerMask, bool hitTriggers,
                        RaycastHit& nearest);
    // Sweeps a capsule; the nearest blocking hit's fraction and normal, ignoring one collider.
    bool SweepCapsule(const Collider& self, float radius, float height, Vector3 from, Vector3 to, float& fraction,
                      Vector3& normal);

    Vector3 gravity() const { return gravity_; }
    void set_gravity(Vector3 gravity);
    bool queriesHitTriggers = true;
    bool LayersCollide(int layer1, int layer2) const;
    void SetLayersCollide(int layer1, int layer2, bool collide);

    struct Entry;

private:
    Entry& LoneEntry(Collider& collider);
    void Detach(Collider& collider);
    void Rebuild(Entry& entry);
    void RemoveFromWorld(Entry& entry);
    void ApplyBodySettings(Entry& entry);
    void Refilter(Entry& entry);
    void FlushPending();
    // What SyncTransforms does; right before a step, the step renews the free bodies' bounds.
    void CopyTransformsIn(bool stepFollows);
    void WriteBack();
    void ReportContacts();
    // Tells the listeners on the receiver's object about one pair.
    void Tell(Collider& receiver, Collider& other, bool trigger, int phase, const Collision& collision);
    void MarkDirty(Entry& entry);
    // Switches the fixed-step system on when the world gets something to step.
    void Wake();
    Entry* EntryOf(const btCollisionObject* object) const;

    std::unique_ptr<btCollisionConfiguration> configuration_;
    std::unique_ptr<btCollisionAlgorithmCreateFunc> sphereBox_;
    std::unique_ptr<btCollisionAlgorithmCreateFunc> boxSphere_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btBroadphaseInterface> broadphase_;
    std::unique_ptr<btConstraintSolver> solver_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;
    std::vector<std::unique_ptr<Entry>> entries_; // in order of creation, for repeatable steps
    std::unordered_map<const Object*, Entry*> entryByOwner_;
    std::unordered_map<const Collider*, Entry*> entryOfCollider_;
    std::vector<Ref<Collider>> pending_;
    Engine& engine_;
    int stepSystem_;
    // Fills rayHits_ in the order Bullet finds them; false when the ray is empty. Its length
    // goes to length.
    bool CollectRayHits(Vector3 origin, Vector3 direction, float maxDistance, std::uint32_t layerMask, bool hitTriggers,
                        float& length);

    bool stepping_ = false;
    // The engine's transform moves when the transforms were last copied in, and whether an
    // entry changed since: both unchanged means nothing needs copying.
    std::uint64_t syncedMoves_ = ~std::uint64_t{0};
    bool entriesChanged_ = true;
    // The engine's structure changes when the entries' layers and listeners were last read.
    std::uint64_t layersSeen_ = ~std::uint64_t{0};
    // Pairs touching after the last step, sorted: the two colliders' handles, whether it is
    // a trigger pair, and the contact. Kept between steps so that steady steps reuse them.
    using Pair = std::tuple<std::uint64_t, std::uint64_t, bool>;
    struct Touch {
        Pair pair;
        Vector3 point, normal, relativeVelocity;
        int manifold = 0;           // place among this step's manifolds
        std::uint8_t listening = 0; // of a trigger pair, 1: the first side hears triggers, 2: the second does
    };
    std::vector<Touch> touching_;
    std::vector<Touch> touchingBefore_;
    std::vector<Component*> listeners_;
    std::vector<Ref<Component>> listenerRefs_;
    // The last ray's hits with their fractions, reused from ray to ray.
    std::vector<std::pair<float, RaycastHit>> rayHits_;
    Vector3 gravity_{0, -9.81f, 0};
    std::uint32_t layerCollides_[32];
};

} // namespace engine
