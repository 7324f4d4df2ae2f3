#pragma once
// Collision shapes on a game object. A collider on an object with a Rigidbody is part of that
// body; any other collider is a fixed shape that follows its transform every step. Disabled
// colliders and those of inactive objects are not in the simulation at all.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class btCollisionShape;

namespace engine {

class Rigidbody;

class Collider : public Behaviour {
public:
    ~Collider() override;

    bool isTrigger() const { return isTrigger_; }
    void set_isTrigger(bool trigger);
    Vector3 center() const { return center_; }
    void set_center(Vector3 center);
    // The body this collider belongs to: a Rigidbody on the same object, else null.
    Rigidbody* attachedRigidbody() const;
    // World-space box around the collider.
    Bounds bounds() const;

    // Bullet shape at the given world scale, centred on the collider's own origin.
    virtual std::unique_ptr<btCollisionShape> CreateShape(Vector3 scale) const = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
    // Geometry changed: the simulation rebuilds the shape before the next step or query.
    void ShapeChanged();

private:
    friend class PhysicsWorld;
    bool isTrigger_ = false;
    Vector3 center_;
};

class BoxCollider : public Collider {
public:
    Vector3 size() const { return size_; }
    void set_size(Vector3 size);
    std::unique_ptr<btCollisionShape> CreateShape(Vector3 scale) const override;

private:
    Vector3 size_ = Vector3::one();
};

class SphereCollider : public Collider {
public:
    float radius() const { return radius_; }
    void set_radius(float radius);
    std::unique_ptr<btCollisionShape> CreateShape(Vector3 scale) const override;

private:
    float radius_ = 0.5f;
};

class CapsuleCollider : public Collider {
public:
    float radius() const { return radius_; }
    void set_radius(float radius);
    float height() const { return height_; }
    void set_height(float height);
    // The axis of the capsule: 0 x, 1 y, 2 z.
    int direction() const { return direction_; }
    void set_direction(int direction);
    std::unique_ptr<btCollisionShape> CreateShape(Vector3 scale) const override;

private:
    float radius_ = 0.5f;
    float height_ = 2.f;
    int direction_ = 1;
};

// A convex hull around a set of points in the object's local space (a mesh's vertices).
class MeshCollider : public Collider {
public:
    const std::vector<Vector3>& points() const { return points_; }
    void set_points(std::vector<Vector3> points);
    std::unique_ptr<btCollisionShape> CreateShape(Vector3 scale) const override;

private:
    std::vector<Vector3> points_;
};

} // namespace engine
