/*
 * Moves a capsule by sweeping it through the physics world and sliding the unused motion along
 * whatever it hits. SimpleMove turns a horizontal speed and an accumulated fall speed into a
 * motion for Move, which writes the transform and refreshes the grounded state and velocity.
 */
#include "engine/physics/CharacterController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/types/TypeRegistry.h"

namespace engine {

CollisionFlags CharacterController::Move(Vector3 motion) {
    Vector3 start = transform().position();
    Vector3 position = start;
    Vector3 remaining = motion;
    Vector3 scale = transform().lossyScale();
    // The sweep takes a capsule upright along y, so the wider horizontal scale sets the radius and
    // the y scale the height.
    float radius = this->radius() * std::max(std::fabs(scale.x), std::fabs(scale.z));
    float height = this->height() * std::fabs(scale.y);
    Vector3 offset = Vector3::Scale(center(), scale);
    std::uint8_t flags = CollisionFlags::None;
    PhysicsWorld& world = PhysicsWorld::Get();
    // Slide along up to three surfaces, as a capsule pressed against a corner would.
    for (int slide = 0; slide < 3 && remaining.SqrMagnitude() > 1e-12f; ++slide) {
        float fraction = 1;
        Vector3 normal;
        Vector3 from = position + offset, to = from + remaining;
        if (!world.SweepCapsule(*this, radius, height, from, to, fraction, normal)) {
            position += remaining;
            break;
        }
        float length = remaining.Magnitude();
        // Stops skinWidth_ short of the surface, never moving backwards: a motion of 1 hit at
        // fraction 0.5 with a skin of 0.02 travels 0.48.
        float travel = std::max(fraction * length - skinWidth_, 0.f);
        position += remaining.Normalized() * travel;
        // A normal's y of 0.7 is a slope of about 45 degrees; steeper surfaces count as sides.
        if (normal.y > 0.7f) flags |= CollisionFlags::Below;
        else if (normal.y < -0.7f) flags |= CollisionFlags::Above;
        else flags |= CollisionFlags::Sides;
        Vector3 left = remaining - remaining.Normalized() * travel;
        // Removes the part along the normal: (1, -1, 0) left over on a floor with normal (0, 1, 0)
        // becomes (1, 0, 0).
        remaining = left - normal * Vector3::Dot(left, normal);
    }
    transform().set_position(position);
    grounded_ = (flags & CollisionFlags::Below) != 0;
    float dt = Time::deltaTime();
    // Taken from the distance really covered, not the motion asked for; zero when no time has
    // passed.
    velocity_ = dt > 0 ? (position - start) / dt : Vector3();
    return static_cast<CollisionFlags>(flags);
}

bool CharacterController::SimpleMove(Vector3 speed) {
    float dt = Time::deltaTime();
    fallSpeed_ = grounded_ ? 0.f : fallSpeed_ + Physics::gravity().y * dt;
    // The y of speed is ignored; vertical motion comes from fallSpeed_ alone.
    Move(Vector3{speed.x, 0, speed.z} * dt + Vector3{0, fallSpeed_ * dt, 0});
    return grounded_;
}

} // namespace engine

ENGINE_CLASS(engine::CharacterController, engine::CapsuleCollider) {
    c.Property("skinWidth", &engine::CharacterController::skinWidth, &engine::CharacterController::set_skinWidth);
}
