// Contact reporting: after each step, the pairs that started, kept or stopped touching, told
// to the trigger and collision listeners on both objects.
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>

#include <btBulletDynamicsCommon.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Guard.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsEntry.h"

namespace engine {
namespace {

std::uint64_t Key(const Object& object) {
    Handle h = object.handle();
    return (static_cast<std::uint64_t>(h.index) << 32) | h.generation;
}

// A key names one collider for as long as it lives: a handle's generation is never reused.
Collider* ColliderOfKey(std::uint64_t key) {
    Handle h{static_cast<std::uint32_t>(key >> 32), static_cast<std::uint32_t>(key)};
    return static_cast<Collider*>(Object::FromHandle(h));
}

} // namespace

void PhysicsWorld::ReportContacts() {
    touchingBefore_.swap(touching_);
    touching_.clear();
    int manifolds = dispatcher_->getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        btPersistentManifold* manifold = dispatcher_->getManifoldByIndexInternal(i);
        const btManifoldPoint* touching = nullptr;
        for (int p = 0; p < manifold->getNumContacts(); ++p) {
            if (manifold->getContactPoint(p).getDistance() <= 1e-3f) {
                touching = &manifold->getContactPoint(p);
                break;
            }
        }
        if (!touching) continue;
        Entry* ea = EntryOf(manifold->getBody0());
        Entry* eb = EntryOf(manifold->getBody1());
        if (!ea || !eb) continue;
        Collider* ca = ea->ColliderAt(touching->m_index0);
        Collider* cb = eb->ColliderAt(touching->m_index1);
        if (!ca || !cb) continue;
        bool trigger = ea->trigger || eb->trigger;
        std::uint64_t ka = Key(*ca), kb = Key(*cb);
        const std::uint8_t listeningA = trigger && ea->hearsTriggers, listeningB = trigger && eb->hearsTriggers;
        Vector3 normal = FromBullet(touching->m_normalWorldOnB);
        if (ka > kb) normal = -normal;
        auto velocityOf = [](const btCollisionObject* o) {
            const btRigidBody* r = btRigidBody::upcast(o);
            return r ? FromBullet(r->getLinearVelocity()) : Vector3();
        };
        Vector3 relative = velocityOf(manifold->getBody0()) - velocityOf(manifold->getBody1());
        touching_.push_back(
            {ka < kb ? Pair{ka, kb, trigger} : Pair{kb, ka, trigger}, FromBullet(touching->getPositionWorldOnB()),
             normal, ka < kb ? relative : -relative, i,
             static_cast<std::uint8_t>(ka < kb ? listeningA | listeningB << 1 : listeningB | listeningA << 1)});
    }
    auto byPair = [](const Touch& a, const Touch& b) { return a.pair < b.pair; };
    // Several manifolds of one pair (compound children) count once, the last one's contact.
    // (A plain sort by pair and manifold needs no buffer, as a stable one would.)
    std::sort(touching_.begin(), touching_.end(), [](const Touch& a, const Touch& b) {
        return a.pair != b.pair ? a.pair < b.pair : a.manifold < b.manifold;
    });
    auto last = std::unique(touching_.rbegin(), touching_.rend(),
                            [](const Touch& a, const Touch& b) { return a.pair == b.pair; });
    touching_.erase(touching_.begin(), last.base());

    // A trigger pair that stays touching is told only to the sides that hear triggers (a
    // piece held in its item hears none), unless a component came or went since the
    // listeners were looked up.
    const std::uint64_t structureWhenFound = engine_.structureChanges();
    enum Phase { kEnter, kStay, kExit };
    auto tell = [&](const Touch& touch, int phase) {
        bool trigger = std::get<2>(touch.pair);
        if (!trigger && phase == kStay) return; // contacts have no stay callback
        auto mayListen = [&](std::uint8_t side) {
            return phase != kStay || (touch.listening & side) || engine_.structureChanges() != structureWhenFound;
        };
        if (!mayListen(1) && !mayListen(2)) return;
        Collider* first = ColliderOfKey(std::get<0>(touch.pair));
        Collider* second = ColliderOfKey(std::get<1>(touch.pair));
        if (!first || !second) return;
        // A pair that came apart has no contact to tell of.
        Touch contact = phase == kExit ? Touch{} : touch;
        Ref<Collider> secondRef(second);
        if (mayListen(1))
            Tell(*first, *second, trigger, phase, {second, contact.point, contact.normal, contact.relativeVelocity});
        if (mayListen(2) && secondRef && ColliderOfKey(std::get<0>(touch.pair)))
            Tell(*second, *first, trigger, phase, {first, contact.point, -contact.normal, -contact.relativeVelocity});
    };
    // Only this function changes these lists, so the walks are safe from callbacks. Both are
    // sorted by pair, so each walk looks in the other list from where it last stopped.
    auto in = [&](const std::vector<Touch>& list, std::size_t& from, const Touch& touch) {
        while (from < list.size() && byPair(list[from], touch)) ++from;
        return from < list.size() && !byPair(touch, list[from]);
    };
    std::size_t from = 0;
    for (const Touch& touch : touching_) tell(touch, in(touchingBefore_, from, touch) ? kStay : kEnter);
    from = 0;
    for (const Touch& touch : touchingBefore_)
        if (!in(touching_, from, touch)) tell(touch, kExit);
}

void PhysicsWorld::Tell(Collider& receiver, Collider& other, bool trigger, int phase, const Collision& collision) {
    enum Phase { kEnter, kStay, kExit };
    Ref<Collider> otherRef(&other);
    // Handles, since a callback may destroy listeners after it. The lists are reused: no
    // callback can start another report while this one runs.
    receiver.gameObject().GetComponents(listeners_);
    listenerRefs_.assign(listeners_.begin(), listeners_.end());
    for (const Ref<Component>& ref : listenerRefs_) {
        Component* component = ref.get();
        if (!otherRef) return;
        if (!component) continue;
        if (trigger) {
            auto* listener = dynamic_cast<ITriggerListener*>(component);
            if (!listener) continue;
            CallGuarded([&] {
                if (phase == kEnter) listener->OnTriggerEnter(other);
                else if (phase == kStay) listener->OnTriggerStay(other);
                else listener->OnTriggerExit(other);
            });
        } else {
            auto* listener = dynamic_cast<ICollisionListener*>(component);
            if (!listener) continue;
            CallGuarded([&] {
                if (phase == kEnter) listener->OnCollisionEnter(collision);
                else listener->OnCollisionExit(collision);
            });
        }
    }
}

} // namespace engine
