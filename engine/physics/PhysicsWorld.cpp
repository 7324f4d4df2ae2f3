#include "engine/physics/PhysicsWorld.h"

#include <algorithm>

#include <btBulletCollisionCommon.h>
#include <btBulletDynamicsCommon.h>
#include <BulletCollision/CollisionDispatch/btSphereBoxCollisionAlgorithm.h>
#include <LinearMath/btPoolAllocator.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsEntry.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {

btTransform Pose(const Transform& transform) {
    return btTransform(ToBullet(transform.rotation()), ToBullet(transform.position()));
}

bool SamePose(const Transform& transform, Vector3 position, Quaternion rotation) {
    return (transform.position() - position).SqrMagnitude() < 1e-12f &&
           std::fabs(Quaternion::Dot(transform.rotation(), rotation)) > 1 - 1e-7f;
}

// Bullet's per-step linear damping that gives the same slowing as drag d over a fixed step:
// v *= (1 - d * dt) each step.
float DampingFor(float drag, float step) {
    float kept = std::clamp(1.f - drag * step, 0.f, 1.f);
    return std::clamp(1.f - std::pow(kept, 1.f / step), 0.f, 1.f);
}

const SubsystemRegistration registration(SubsystemSlot::Physics, [](Engine& engine) -> std::unique_ptr<Subsystem> {
    return std::make_unique<PhysicsWorld>(engine);
});

btRigidBody* RigidOf(const PhysicsWorld::Entry& entry) {
    return entry.object ? btRigidBody::upcast(entry.object.get()) : nullptr;
}

// The broadphase's filter of an entry. Fixed and kinematic colliders never collide with each
// other, so they are never paired either: only moving bodies and triggers meet them. Two
// triggers never meet. A trigger pair is only ever told to listeners, so one with no listener
// on either side is not made: objects that hear triggers carry a group bit of their own, and a
// trigger that hears none pairs only with those.
struct BroadphaseFilter {
    int group;
    int mask;
    bool operator==(const BroadphaseFilter&) const = default;
};

constexpr int kHearsTriggers = 1 << 6;

BroadphaseFilter FilterOf(const PhysicsWorld::Entry& entry) {
    constexpr int kAll = btBroadphaseProxy::AllFilter & ~kHearsTriggers;
    constexpr int kUnmoved = btBroadphaseProxy::StaticFilter | btBroadphaseProxy::KinematicFilter;
    const int hears = entry.hearsTriggers ? kHearsTriggers : 0;
    if (entry.trigger)
        return {btBroadphaseProxy::SensorTrigger | hears,
                entry.hearsTriggers ? kAll & ~btBroadphaseProxy::SensorTrigger : kHearsTriggers};
    if (!entry.body) return {btBroadphaseProxy::StaticFilter | hears, kAll & ~kUnmoved};
    if (entry.body->isKinematic()) return {btBroadphaseProxy::KinematicFilter | hears, kAll & ~kUnmoved};
    return {btBroadphaseProxy::DefaultFilter | hears, kAll};
}

// Blocks of one size: the dispatcher's own pool first, then pools added as it fills, so that
// pairs that come and go in a steady scene allocate nothing once the most there have been at
// one time have pools (past its one pool, Bullet allocates and frees each block).
class PoolChain {
public:
    btPoolAllocator* WithRoom(btPoolAllocator* first) {
        if (first->getFreeCount() > 0) return first;
        for (auto& pool : added_)
            if (pool->getFreeCount() > 0) return pool.get();
        added_.push_back(std::make_unique<btPoolAllocator>(first->getElementSize(), first->getMaxCount()));
        return added_.back().get();
    }
    // The pool the block came from: first when no added one holds it.
    btPoolAllocator* Holding(void* block, btPoolAllocator* first) {
        for (auto& pool : added_)
            if (pool->validPtr(block)) return pool.get();
        return first;
    }

private:
    std::vector<std::unique_ptr<btPoolAllocator>> added_;
};

// Points one of the dispatcher's pools at another for the length of one call.
class PoolInUse {
public:
    PoolInUse(btPoolAllocator*& slot, btPoolAllocator* pool) : slot_(slot), own_(slot) { slot_ = pool; }
    ~PoolInUse() { slot_ = own_; }
    PoolInUse(const PoolInUse&) = delete;
    PoolInUse& operator=(const PoolInUse&) = delete;

private:
    btPoolAllocator*& slot_;
    btPoolAllocator* own_;
};

// The solver's working arrays hold this many contacts from the start, so that a pile of
// bodies bigger than any before does not allocate in the middle of play.
class ReservedSolver : public btSequentialImpulseConstraintSolver {
public:
    ReservedSolver() {
        constexpr int kContacts = 1024;
        m_tmpSolverContactConstraintPool.reserve(kContacts);
        m_tmpSolverContactFrictionConstraintPool.reserve(kContacts);
        m_orderTmpConstraintPool.reserve(kContacts);
        m_orderFrictionConstraintPool.reserve(kContacts);
    }
};

// Bullet grows its working arrays (the pair cache, the manifold list, islands, solver rows)
// only as a step first needs them, which in play would be whenever a pile bigger than any
// before forms. One step of a pile of boxes, each touching its neighbours, sizes them for
// piles of that many (about a thousand pairs).
void SizeForPiles(btDiscreteDynamicsWorld& world) {
    constexpr int kSide = 5;
    // The dispatcher pairs only objects with entries of their own.
    std::vector<PhysicsWorld::Entry> standIns(kSide * kSide * kSide);
    btBoxShape box(btVector3(0.5f, 0.5f, 0.5f));
    btVector3 inertia;
    box.calculateLocalInertia(1, inertia);
    std::vector<std::unique_ptr<btRigidBody>> pile;
    for (int x = 0; x < kSide; ++x)
        for (int y = 0; y < kSide; ++y)
            for (int z = 0; z < kSide; ++z) {
                btRigidBody::btRigidBodyConstructionInfo info(1, nullptr, &box, inertia);
                info.m_startWorldTransform.setOrigin(btVector3(x, y, z) * 0.95f);
                pile.push_back(std::make_unique<btRigidBody>(info));
                pile.back()->setUserPointer(&standIns[pile.size() - 1]);
                world.addRigidBody(pile.back().get());
            }
    world.stepSimulation(1.f / 60, 0, 1.f / 60);
    for (auto& body : pile) world.removeRigidBody(body.get());
}

} // namespace

// Collisions follow the layer matrix; triggers also meet fixed and kinematic objects, which
// Bullet would otherwise never pair. Contact manifolds and pair algorithms come from pools
// that grow.
class LayerDispatcher : public btCollisionDispatcher {
public:
    LayerDispatcher(btCollisionConfiguration* configuration, PhysicsWorld& world)
        : btCollisionDispatcher(configuration), world_(world) {}

    btPersistentManifold* getNewManifold(const btCollisionObject* a, const btCollisionObject* b) override {
        PoolInUse use(m_persistentManifoldPoolAllocator, manifolds_.WithRoom(m_persistentManifoldPoolAllocator));
        return btCollisionDispatcher::getNewManifold(a, b);
    }
    void releaseManifold(btPersistentManifold* manifold) override {
        PoolInUse use(m_persistentManifoldPoolAllocator,
                      manifolds_.Holding(manifold, m_persistentManifoldPoolAllocator));
        btCollisionDispatcher::releaseManifold(manifold);
    }
    void* allocateCollisionAlgorithm(int size) override {
        if (size > m_collisionAlgorithmPoolAllocator->getElementSize())
            return btCollisionDispatcher::allocateCollisionAlgorithm(size);
        PoolInUse use(m_collisionAlgorithmPoolAllocator, algorithms_.WithRoom(m_collisionAlgorithmPoolAllocator));
        return btCollisionDispatcher::allocateCollisionAlgorithm(size);
    }
    void freeCollisionAlgorithm(void* block) override {
        PoolInUse use(m_collisionAlgorithmPoolAllocator, algorithms_.Holding(block, m_collisionAlgorithmPoolAllocator));
        btCollisionDispatcher::freeCollisionAlgorithm(block);
    }

    bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override {
        auto* ea = static_cast<PhysicsWorld::Entry*>(a->getUserPointer());
        auto* eb = static_cast<PhysicsWorld::Entry*>(b->getUserPointer());
        if (!ea || !eb || ea == eb) return false;
        if (!world_.LayersCollide(ea->layer, eb->layer)) return false;
        if (ea->trigger || eb->trigger) return !(ea->trigger && eb->trigger);
        if (a->isStaticOrKinematicObject() && b->isStaticOrKinematicObject()) return false;
        return btCollisionDispatcher::needsCollision(a, b);
    }

private:
    PhysicsWorld& world_;
    PoolChain manifolds_;
    PoolChain algorithms_;
};

PhysicsWorld& PhysicsWorld::Get() { return Engine::Current().subsystem<PhysicsWorld>(); }

PhysicsWorld* PhysicsWorld::Existing() {
    Engine* engine = Engine::TryCurrent();
    return engine ? engine->findSubsystem<PhysicsWorld>() : nullptr;
}

PhysicsWorld::PhysicsWorld(Engine& engine)
    : engine_(engine),
      stepSystem_(engine.AddSystem(FrameStep::FixedStep, "physics", [this] { Step(Time::fixedDeltaTime()); })) {
    engine.SetSystemActive(stepSystem_, false);
    std::fill(std::begin(layerCollides_), std::end(layerCollides_), 0xFFFFFFFFu);
    configuration_ = std::make_unique<btDefaultCollisionConfiguration>();
    dispatcher_ = std::make_unique<LayerDispatcher>(configuration_.get(), *this);
    // Spheres meet boxes through Bullet's closed-form test instead of its general convex one,
    // which costs several times as much for the same contact.
    sphereBox_ = std::make_unique<btSphereBoxCollisionAlgorithm::CreateFunc>();
    boxSphere_ = std::make_unique<btSphereBoxCollisionAlgorithm::CreateFunc>();
    boxSphere_->m_swapped = true;
    dispatcher_->registerCollisionCreateFunc(SPHERE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE, sphereBox_.get());
    dispatcher_->registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, SPHERE_SHAPE_PROXYTYPE, boxSphere_.get());
    auto broadphase = std::make_unique<btDbvtBroadphase>();
    // An object's pairs are looked for only when it leaves the bounds its tree leaf holds.
    // Those reach three half sizes further the way it moves, so that an object riding the road
    // is put back in the tree every few steps rather than every step.
    broadphase->m_prediction = 3;
    // Pairs whose bounds parted are dropped in the step they part, all of them: a contact
    // point can outlive the parting in its manifold (a ball's in a box does, moved far at
    // once), and a trigger pair must not be told as touching after it.
    broadphase->m_cupdates = 100;
    broadphase_ = std::move(broadphase);
    solver_ = std::make_unique<ReservedSolver>();
    world_ = std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                       configuration_.get());
    world_->setGravity(ToBullet(gravity_));
    // Only moving objects get their bounds renewed by Bullet; fixed ones are placed by hand.
    world_->setForceUpdateAllAabbs(false);
    SizeForPiles(*world_);
    // Our own lists too, for as many touching pairs as the pile had.
    touching_.reserve(1024);
    touchingBefore_.reserve(1024);
    rayHits_.reserve(64);
}

PhysicsWorld::~PhysicsWorld() {
    for (auto& entry : entries_) RemoveFromWorld(*entry);
}

bool PhysicsWorld::LayersCollide(int a, int b) const {
    if (a < 0 || a > 31 || b < 0 || b > 31) return true;
    return (layerCollides_[a] >> b) & 1u;
}

void PhysicsWorld::SetLayersCollide(int a, int b, bool collide) {
    if (a < 0 || a > 31 || b < 0 || b > 31) return;
    auto set = [collide](std::uint32_t& bits, int bit) {
        bits = collide ? (bits | (1u << bit)) : (bits & ~(1u << bit));
    };
    set(layerCollides_[a], b);
    set(layerCollides_[b], a);
}

void PhysicsWorld::set_gravity(Vector3 gravity) {
    gravity_ = gravity;
    world_->setGravity(ToBullet(gravity));
    for (auto& entry : entries_)
        if (entry->body) ApplyBodySettings(*entry);
}

PhysicsWorld::Entry* PhysicsWorld::EntryOf(const btCollisionObject* object) const {
    return object ? static_cast<Entry*>(object->getUserPointer()) : nullptr;
}

void PhysicsWorld::AddCollider(Collider& collider) {
    if (entryOfCollider_.count(&collider)) return;
    pending_.push_back(&collider);
    Wake();
}

void PhysicsWorld::Wake() {
    if (stepping_) return;
    stepping_ = true;
    engine_.SetSystemActive(stepSystem_, true);
}

void PhysicsWorld::RemoveCollider(Collider& collider) {
    pending_.erase(std::remove_if(pending_.begin(), pending_.end(),
                                  [&](const Ref<Collider>& c) { return !c || c.get() == &collider; }),
                   pending_.end());
    Detach(collider);
}

void PhysicsWorld::ShapeChanged(Collider& collider) {
    auto found = entryOfCollider_.find(&collider);
    if (found != entryOfCollider_.end()) MarkDirty(*found->second);
}

void PhysicsWorld::Detach(Collider& collider) {
    auto found = entryOfCollider_.find(&collider);
    if (found == entryOfCollider_.end()) return;
    Entry& entry = *found->second;
    entryOfCollider_.erase(found);
    entry.colliders.erase(std::remove(entry.colliders.begin(), entry.colliders.end(), &collider),
                          entry.colliders.end());
    MarkDirty(entry);
    if (!entry.body && entry.colliders.empty()) {
        RemoveFromWorld(entry);
        entryByOwner_.erase(entry.owner);
        entries_.erase(std::find_if(entries_.begin(), entries_.end(), [&](auto& e) { return e.get() == &entry; }));
    }
}

PhysicsWorld::Entry& PhysicsWorld::LoneEntry(Collider& collider) {
    GameObject* owner = &collider.gameObject();
    auto found = entryByOwner_.find(owner);
    if (found != entryByOwner_.end()) return *found->second;
    auto entry = std::make_unique<Entry>();
    entry->owner = owner;
    entriesChanged_ = true;
    Entry& raw = *entry;
    entries_.push_back(std::move(entry));
    entryByOwner_[owner] = &raw;
    return raw;
}

void PhysicsWorld::AddBody(Rigidbody& body) {
    GameObject* owner = &body.gameObject();
    // Colliders of the object that stood alone become part of the body.
    auto lone = entryByOwner_.find(owner);
    if (lone != entryByOwner_.end() && !lone->second->body) {
        std::vector<Collider*> moved = lone->second->colliders;
        for (Collider* c : moved) {
            Detach(*c);
            pending_.push_back(c);
        }
    }
    auto entry = std::make_unique<Entry>();
    entry->body = &body;
    entry->owner = owner;
    entriesChanged_ = true;
    Wake();
    entryByOwner_[owner] = entry.get();
    entries_.push_back(std::move(entry));
    for (Collider* c : owner->GetComponents<Collider>())
        if (c->isActiveAndEnabled() && !entryOfCollider_.count(c)) AddCollider(*c);
}

void PhysicsWorld::RemoveBody(Rigidbody& body) {
    auto found = entryByOwner_.find(&body.gameObject());
    if (found == entryByOwner_.end() || found->second->body != &body) return;
    Entry& entry = *found->second;
    body.velocity_ = body.velocity();
    body.angularVelocity_ = body.angularVelocity();
    std::vector<Collider*> colliders = entry.colliders;
    for (Collider* c : colliders) entryOfCollider_.erase(c);
    RemoveFromWorld(entry);
    entryByOwner_.erase(found);
    entries_.erase(std::find_if(entries_.begin(), entries_.end(), [&](auto& e) { return e.get() == &entry; }));
    for (Collider* c : colliders) pending_.push_back(c);
}

void PhysicsWorld::BodyChanged(Rigidbody& body) {
    auto found = entryByOwner_.find(&body.gameObject());
    if (found != entryByOwner_.end() && found->second->body == &body) ApplyBodySettings(*found->second);
}

btRigidBody* PhysicsWorld::BulletBody(const Rigidbody& body) const {
    auto found = entryByOwner_.find(&body.gameObject());
    if (found == entryByOwner_.end() || found->second->body != &body) return nullptr;
    return RigidOf(*found->second);
}

void PhysicsWorld::FlushPending() {
    std::vector<Ref<Collider>> pending;
    pending.swap(pending_);
    for (const Ref<Collider>& ref : pending) {
        Collider* collider = ref.get();
        if (!collider || !collider->isActiveAndEnabled() || entryOfCollider_.count(collider)) continue;
        Rigidbody* body = collider->attachedRigidbody();
        auto owner = entryByOwner_.find(&collider->gameObject());
        Entry* entry = (body && owner != entryByOwner_.end() && owner->second->body == body) ? owner->second
                                                                                             : &LoneEntry(*collider);
        entry->colliders.push_back(collider);
        MarkDirty(*entry);
        entryOfCollider_[collider] = entry;
    }
}

void PhysicsWorld::MarkDirty(Entry& entry) {
    entry.dirty = true;
    entriesChanged_ = true;
}

void PhysicsWorld::RemoveFromWorld(Entry& entry) {
    if (!entry.inWorld) return;
    if (auto* rigid = RigidOf(entry)) world_->removeRigidBody(rigid);
    else world_->removeCollisionObject(entry.object.get());
    entry.inWorld = false;
}

void PhysicsWorld::Rebuild(Entry& entry) {
    Vector3 velocity, angular;
    if (auto* old = RigidOf(entry)) {
        velocity = FromBullet(old->getLinearVelocity());
        angular = FromBullet(old->getAngularVelocity());
    } else if (entry.body) {
        velocity = entry.body->velocity_;
        angular = entry.body->angularVelocity_;
    }
    RemoveFromWorld(entry);
    entry.childShapes.clear();
    Transform& transform = entry.owner->transform();
    Vector3 scale = transform.lossyScale();
    if (entry.colliders.size() == 1 && entry.colliders.front()->center() == Vector3()) {
        // One collider at the origin needs no compound; plain shapes also meet through
        // Bullet's exact pair tests (a sphere and a box) rather than its general one.
        entry.shape = entry.colliders.front()->CreateShape(scale);
    } else {
        auto compound = std::make_unique<btCompoundShape>(true, static_cast<int>(entry.colliders.size()));
        for (Collider* collider : entry.colliders) {
            auto shape = collider->CreateShape(scale);
            btTransform local(btQuaternion::getIdentity(), ToBullet(Vector3::Scale(collider->center(), scale)));
            compound->addChildShape(local, shape.get());
            entry.childShapes.push_back(std::move(shape));
        }
        entry.shape = std::move(compound);
    }
    entry.builtScale = scale;

    if (entry.body) {
        btVector3 inertia(0, 0, 0);
        float mass = std::max(entry.body->mass(), 1e-4f);
        if (!entry.colliders.empty()) entry.shape->calculateLocalInertia(mass, inertia);
        else inertia = btVector3(1, 1, 1) * mass * 0.1f;
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, entry.shape.get(), inertia);
        info.m_startWorldTransform = Pose(transform);
        auto rigid = std::make_unique<btRigidBody>(info);
        rigid->setLinearVelocity(ToBullet(velocity));
        rigid->setAngularVelocity(ToBullet(angular));
        entry.object = std::move(rigid);
    } else {
        entry.object = std::make_unique<btCollisionObject>();
        entry.object->setCollisionShape(entry.shape.get());
        entry.object->setWorldTransform(Pose(transform));
        entry.object->setCollisionFlags(entry.object->getCollisionFlags() | btCollisionObject::CF_STATIC_OBJECT);
    }
    entry.object->setUserPointer(&entry);
    entry.writtenPosition = transform.position();
    entry.writtenRotation = transform.rotation();
    entry.copiedVersion = transform.worldVersion();
    entry.dirty = false;
    entry.trigger = !entry.colliders.empty() && std::all_of(entry.colliders.begin(), entry.colliders.end(),
                                                            [](const Collider* c) { return c->isTrigger(); });
    entry.layer = entry.owner->layer();
    entry.LookForTriggerListeners();
    if (entry.colliders.empty() && !entry.body) return;
    BroadphaseFilter filter = FilterOf(entry);
    if (auto* rigid = RigidOf(entry)) {
        world_->addRigidBody(rigid, filter.group, filter.mask);
        ApplyBodySettings(entry); // which also says whether the body sleeps
    } else {
        world_->addCollisionObject(entry.object.get(), filter.group, filter.mask);
        // Fixed colliders sleep, placed by the copy-in alone.
        entry.object->forceActivationState(ISLAND_SLEEPING);
    }
    if (entry.trigger)
        entry.object->setCollisionFlags(entry.object->getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
    entry.inWorld = true;
}

void PhysicsWorld::ApplyBodySettings(Entry& entry) {
    auto* rigid = RigidOf(entry);
    entry.free = rigid && entry.body && !entry.body->isKinematic();
    if (!rigid || !entry.body) return;
    Rigidbody& body = *entry.body;
    int flags = rigid->getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
    if (body.isKinematic()) {
        flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
        rigid->setLinearVelocity(btVector3(0, 0, 0));
        rigid->setAngularVelocity(btVector3(0, 0, 0));
    }
    rigid->setCollisionFlags(flags);
    float mass = body.isKinematic() ? 0.f : std::max(body.mass(), 1e-4f);
    btVector3 inertia(0, 0, 0);
    if (mass > 0 && !entry.colliders.empty()) entry.shape->calculateLocalInertia(mass, inertia);
    rigid->setMassProps(mass, inertia);
    rigid->updateInertiaTensor();
    Refilter(entry);
    rigid->setGravity(body.useGravity() ? ToBullet(gravity_) : btVector3(0, 0, 0));
    float step = Time::fixedDeltaTime();
    rigid->setDamping(DampingFor(body.drag(), step), DampingFor(body.angularDrag(), step));
    // A kinematic body has no velocity of its own in Bullet (it is placed, not moved), so it
    // sleeps like a fixed collider: Bullet's per-body passes skip it, and the copy-in renews its
    // bounds. Sleeping objects still meet awake ones and triggers.
    rigid->forceActivationState(entry.free ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
}

// A body switched to or from kinematic, or an object that came to hear triggers or stopped,
// meets other objects under its new filter at once (pairs that no longer fit go when they
// part).
void PhysicsWorld::Refilter(Entry& entry) {
    btBroadphaseProxy* proxy = entry.inWorld ? entry.object->getBroadphaseHandle() : nullptr;
    if (!proxy) return;
    BroadphaseFilter filter = FilterOf(entry);
    if (filter == BroadphaseFilter{proxy->m_collisionFilterGroup, proxy->m_collisionFilterMask}) return;
    proxy->m_collisionFilterGroup = filter.group;
    proxy->m_collisionFilterMask = filter.mask;
    // The broadphase looks for an object's pairs only as it places it, so they are looked for here.
    struct PairFinder : btDbvt::ICollide {
        btDbvtProxy* proxy;
        btOverlappingPairCache* pairs;
        PairFinder(btDbvtProxy* p, btOverlappingPairCache* c) : proxy(p), pairs(c) {}
        void Process(const btDbvtNode* leaf) override {
            auto* other = static_cast<btDbvtProxy*>(leaf->data);
            if (other != proxy) pairs->addOverlappingPair(proxy, other);
        }
    };
    auto& broadphase = static_cast<btDbvtBroadphase&>(*broadphase_);
    auto* placed = static_cast<btDbvtProxy*>(proxy);
    PairFinder finder(placed, broadphase.getOverlappingPairCache());
    for (btDbvt& tree : broadphase.m_sets) tree.collideTV(tree.m_root, placed->leaf->volume, finder);
}

void PhysicsWorld::SyncTransforms() { CopyTransformsIn(false); }

void PhysicsWorld::CopyTransformsIn(bool stepFollows) {
    FlushPending();
    std::uint64_t moves = engine_.transformMoves();
    if (!entriesChanged_ && moves == syncedMoves_) return;
    for (auto& entryPtr : entries_) {
        Entry& entry = *entryPtr;
        Transform& transform = entry.owner->transform();
        if (!entry.dirty && transform.worldVersion() == entry.copiedVersion) continue;
        if (entry.dirty || (transform.lossyScale() - entry.builtScale).SqrMagnitude() > 1e-10f) {
            Rebuild(entry);
            continue;
        }
        entry.copiedVersion = transform.worldVersion();
        if (!entry.inWorld) continue;
        auto* rigid = RigidOf(entry);
        if (entry.free && SamePose(transform, entry.writtenPosition, entry.writtenRotation)) continue;
        // Kinematic and fixed shapes follow their transform; a moved free body is teleported.
        btTransform pose = Pose(transform);
        entry.object->setWorldTransform(pose);
        if (rigid) rigid->setInterpolationWorldTransform(pose);
        // The step renews the bounds of free bodies itself (they never sleep), so theirs are
        // not renewed twice.
        if (!stepFollows || !entry.free) world_->updateSingleAabb(entry.object.get());
        entry.writtenPosition = transform.position();
        entry.writtenRotation = transform.rotation();
    }
    syncedMoves_ = moves;
    entriesChanged_ = false;
}

void PhysicsWorld::WriteBack() {
    // What this writes is no change to copy in again, unless it carries other objects along.
    bool carried = false;
    for (auto& entryPtr : entries_) {
        Entry& entry = *entryPtr;
        if (!entry.inWorld || !entry.free) continue;
        const btTransform& pose = RigidOf(entry)->getWorldTransform();
        Transform& transform = entry.owner->transform();
        transform.set_position(FromBullet(pose.getOrigin()));
        transform.set_rotation(FromBullet(pose.getRotation()));
        entry.writtenPosition = transform.position();
        entry.writtenRotation = transform.rotation();
        entry.copiedVersion = transform.worldVersion();
        carried |= transform.childCount() > 0;
    }
    if (!carried) syncedMoves_ = engine_.transformMoves();
}

void PhysicsWorld::Step(float seconds) {
    // An empty world sleeps until something is added.
    if (entries_.empty() && pending_.empty() && touching_.empty()) {
        stepping_ = false;
        engine_.SetSystemActive(stepSystem_, false);
        return;
    }
    CopyTransformsIn(true);
    // Nothing but the step reads the layers kept in the entries, and no game code runs
    // inside it.
    if (engine_.structureChanges() != layersSeen_) {
        for (auto& entry : entries_) {
            entry->layer = entry->owner->layer();
            if (entry->TriggerListenersChanged()) Refilter(*entry);
        }
        layersSeen_ = engine_.structureChanges();
    }
    world_->stepSimulation(seconds, 0, seconds);
    WriteBack();
    ReportContacts();
}

} // namespace engine
