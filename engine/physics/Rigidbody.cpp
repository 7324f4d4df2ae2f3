/*
 * Keeps a body's settings in its own fields and tells the physics world when they change; enabling
 * adds the body to that world, disabling or destroying takes it out. Setters store the value
 * before they call Changed, because the world is handed nothing but the body. Velocities are read
 * from the Bullet body when there is one and from the fields otherwise, while forces and torques
 * without a Bullet body are dropped.
 */
#include "engine/physics/Rigidbody.h"

#include <btBulletDynamicsCommon.h>

#include "engine/core/GameObject.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/types/TypeRegistry.h"

namespace engine {

Rigidbody::~Rigidbody() {
    // The world can be gone before the component, hence Existing and not Get.
    if (PhysicsWorld* world = PhysicsWorld::Existing()) world->RemoveBody(*this);
}

void Rigidbody::OnEnable() { PhysicsWorld::Get().AddBody(*this); }

void Rigidbody::OnDisable() {
    if (PhysicsWorld* world = PhysicsWorld::Existing()) world->RemoveBody(*this);
}

// With no world the new value just stays in the field.
static void Changed(Rigidbody& body) {
    if (PhysicsWorld* world = PhysicsWorld::Existing()) world->BodyChanged(body);
}

void Rigidbody::set_mass(float mass) {
    // Bullet takes a mass of zero to mean an immovable body, so the mass is kept above it: 0 is
    // stored as 1e-7.
    mass_ = std::max(mass, 1e-7f);
    Changed(*this);
}

void Rigidbody::set_drag(float drag) {
    drag_ = std::max(drag, 0.f);
    Changed(*this);
}

void Rigidbody::set_angularDrag(float drag) {
    angularDrag_ = std::max(drag, 0.f);
    Changed(*this);
}

void Rigidbody::set_useGravity(bool use) {
    useGravity_ = use;
    Changed(*this);
}

void Rigidbody::set_isKinematic(bool kinematic) {
    // Comes before the early return, so setting true on a body that is already kinematic still
    // clears the stored velocities.
    if (kinematic) velocity_ = angularVelocity_ = Vector3();
    if (isKinematic_ == kinematic) return;
    isKinematic_ = kinematic;
    Changed(*this);
}

static btRigidBody* Bullet(const Rigidbody& body) {
    PhysicsWorld* world = PhysicsWorld::Existing();
    return world ? world->BulletBody(body) : nullptr;
}

Vector3 Rigidbody::velocity() const {
    btRigidBody* b = Bullet(*this);
    return b ? FromBullet(b->getLinearVelocity()) : velocity_;
}

void Rigidbody::set_velocity(Vector3 velocity) {
    if (isKinematic_) return;
    // Stored as well as passed on, so the value is there when no Bullet body exists.
    velocity_ = velocity;
    if (btRigidBody* b = Bullet(*this)) b->setLinearVelocity(ToBullet(velocity));
}

Vector3 Rigidbody::angularVelocity() const {
    btRigidBody* b = Bullet(*this);
    return b ? FromBullet(b->getAngularVelocity()) : angularVelocity_;
}

void Rigidbody::set_angularVelocity(Vector3 velocity) {
    if (isKinematic_) return;
    angularVelocity_ = velocity;
    if (btRigidBody* b = Bullet(*this)) b->setAngularVelocity(ToBullet(velocity));
}

Vector3 Rigidbody::worldCenterOfMass() const {
    btRigidBody* b = Bullet(*this);
    return b ? FromBullet(b->getCenterOfMassPosition()) : transform().position();
}

void Rigidbody::AddForceAtPosition(Vector3 force, Vector3 position, ForceMode mode) {
    btRigidBody* b = Bullet(*this);
    if (!b || isKinematic_) return;
    // Must come before the arm is taken: a transform written since the last copy would otherwise
    // leave the centre of mass at its old place.
    PhysicsWorld::Get().SyncTransforms();
    btVector3 arm = ToBullet(position) - b->getCenterOfMassPosition();
    switch (mode) {
    case ForceMode::Force: b->applyForce(ToBullet(force), arm); break;
    // Bullet divides by the mass, so multiplying first cancels it: an acceleration of 3 on a mass
    // of 2 is applied as a force of 6.
    case ForceMode::Acceleration: b->applyForce(ToBullet(force * mass_), arm); break;
    case ForceMode::Impulse: b->applyImpulse(ToBullet(force), arm); break;
    case ForceMode::VelocityChange: b->applyImpulse(ToBullet(force * mass_), arm); break;
    }
    // Applying a force does not wake a sleeping Bullet body, so it is woken here.
    b->activate(true);
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
    btRigidBody* b = Bullet(*this);
    if (!b) return;
    AddForceAtPosition(force, FromBullet(b->getCenterOfMassPosition()), mode);
}

void Rigidbody::AddTorque(Vector3 torque, ForceMode mode) {
    btRigidBody* b = Bullet(*this);
    if (!b || isKinematic_) return;
    btVector3 t = ToBullet(torque);
    switch (mode) {
    case ForceMode::Force: b->applyTorque(t); break;
    // Inverting the inverse inertia gives the world-space inertia tensor, which turns an angular
    // acceleration into the torque that causes it.
    case ForceMode::Acceleration: b->applyTorque(b->getInvInertiaTensorWorld().inverse() * t); break;
    case ForceMode::Impulse: b->applyTorqueImpulse(t); break;
    case ForceMode::VelocityChange: b->applyTorqueImpulse(b->getInvInertiaTensorWorld().inverse() * t); break;
    }
    b->activate(true);
}

// Judged by speed and not by Bullet's activation state: both speeds must be under 1e-4, the root
// of 1e-8. No Bullet body counts as asleep, a kinematic one as awake.
bool Rigidbody::IsSleeping() const {
    btRigidBody* b = Bullet(*this);
    return !b ||
           (!isKinematic_ && b->getLinearVelocity().length2() < 1e-8f && b->getAngularVelocity().length2() < 1e-8f);
}

void Rigidbody::WakeUp() {
    if (btRigidBody* b = Bullet(*this)) b->activate(true);
}

} // namespace engine

// Properties are written through the setters, so values set this way are clamped and reach the
// world too.
ENGINE_CLASS(engine::Rigidbody, engine::Component) {
    c.Property("mass", &engine::Rigidbody::mass, &engine::Rigidbody::set_mass);
    c.Property("drag", &engine::Rigidbody::drag, &engine::Rigidbody::set_drag);
    c.Property("angularDrag", &engine::Rigidbody::angularDrag, &engine::Rigidbody::set_angularDrag);
    c.Property("useGravity", &engine::Rigidbody::useGravity, &engine::Rigidbody::set_useGravity);
    c.Property("isKinematic", &engine::Rigidbody::isKinematic, &engine::Rigidbody::set_isKinematic);
}
