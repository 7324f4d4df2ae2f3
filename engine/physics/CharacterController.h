#pragma once
// A capsule moved by code that slides along what it meets instead of passing through.
#include <cstdint>

#include "engine/physics/Collider.h"

namespace engine {

enum CollisionFlags : std::uint8_t { None = 0, Sides = 1, Above = 2, Below = 4 };

class CharacterController : public CapsuleCollider {
public:
    // Moves by motion (world units), stopping at and sliding along obstacles.
    CollisionFlags Move(Vector3 motion);
    // Moves at speed (units per second) over this frame, with gravity; true when grounded.
    bool SimpleMove(Vector3 speed);
    bool isGrounded() const { return grounded_; }
    float skinWidth() const { return skinWidth_; }
    void set_skinWidth(float width) { skinWidth_ = width; }
    Vector3 velocity() const { return velocity_; }

private:
    bool grounded_ = false;
    float skinWidth_ = 0.02f;
    float fallSpeed_ = 0.f;
    Vector3 velocity_;
};

} // namespace engine
