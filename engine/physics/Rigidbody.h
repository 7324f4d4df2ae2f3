#pragma once
// A body moved by the simulation. Kinematic bodies follow their transform every fixed step;
// free bodies write their placement back into it. Writing a free body's transform (or moving
// one of its parents) teleports the body there, keeping its velocity: so free pieces that stay
// children of a moving parent are carried along with it until they are taken out of it.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

class Rigidbody : public Component {
public:
    ~Rigidbody() override;

    float mass() const { return mass_; }
    void set_mass(float mass);
    float drag() const { return drag_; }
    void set_drag(float drag);
    float angularDrag() const { return angularDrag_; }
    void set_angularDrag(float drag);
    bool useGravity() const { return useGravity_; }
    void set_useGravity(bool use);
    bool isKinematic() const { return isKinematic_; }
    // Making a body kinematic stops it: both velocities become zero.
    void set_isKinematic(bool kinematic);

    Vector3 velocity() const;
    void set_velocity(Vector3 velocity);
    Vector3 angularVelocity() const; // radians per second
    void set_angularVelocity(Vector3 velocity);
    // World-space centre of mass (the object's origin).
    Vector3 worldCenterOfMass() const;

    // Forces act over the next fixed step; impulses and velocity changes at once.
    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(Vector3 force, Vector3 position, ForceMode mode = ForceMode::Force);
    void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
    bool IsSleeping() const;
    void WakeUp();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    float mass_ = 1.f;
    float drag_ = 0.f;
    float angularDrag_ = 0.05f;
    bool useGravity_ = true;
    bool isKinematic_ = false;
    Vector3 velocity_; // kept while the body is out of the simulation
    Vector3 angularVelocity_;
};

} // namespace engine
