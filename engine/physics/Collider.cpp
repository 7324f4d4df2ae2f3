/*
 * Turns collider settings and the transform's scale into Bullet shapes, and keeps the physics
 * world informed of them. Enabling adds a collider to the world; disabling or destroying removes
 * it. Setters store the value and report through ShapeChanged, while the geometry itself is made
 * in each class's CreateShape, which bounds also uses for a temporary shape.
 */
#include "engine/physics/Collider.h"

#include <btBulletCollisionCommon.h>

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/types/TypeRegistry.h"

namespace engine {
namespace {

Vector3 Abs(Vector3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }
// Takes absolute values, so a mirrored axis counts by its size.
float MaxComponent(Vector3 v) { return std::max({std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}); }

} // namespace

Collider::~Collider() {
    // Existing may return null, in which case there is no simulation to leave.
    if (PhysicsWorld* world = PhysicsWorld::Existing()) world->RemoveCollider(*this);
}

void Collider::set_isTrigger(bool trigger) {
    // An unchanged flag returns early and spares the world a needless rebuild.
    if (isTrigger_ == trigger) return;
    isTrigger_ = trigger;
    ShapeChanged();
}

void Collider::set_center(Vector3 center) {
    center_ = center;
    ShapeChanged();
}

// Looked up on each call rather than cached, so it follows a Rigidbody being added or removed.
Rigidbody* Collider::attachedRigidbody() const { return gameObject().GetComponent<Rigidbody>(); }

Bounds Collider::bounds() const {
    // Built at the current world scale for this call alone, so the box is right even for a
    // collider that is disabled.
    auto shape = CreateShape(transform().lossyScale());
    btTransform pose(btQuaternion(transform().rotation().x, transform().rotation().y, transform().rotation().z,
                                  transform().rotation().w),
                     btVector3(0, 0, 0));
    btVector3 lo, hi;
    shape->getAabb(pose, lo, hi);
    Vector3 centre = transform().TransformPoint(center_);
    Bounds b(centre, {hi.x() - lo.x(), hi.y() - lo.y(), hi.z() - lo.z()});
    // A hull's points need not surround its origin, so the box's own middle is added. With lo.x 0
    // and hi.x 2 the size is 2 and the centre shifts by 1.
    b.center = centre + Vector3{(hi.x() + lo.x()) / 2, (hi.y() + lo.y()) / 2, (hi.z() + lo.z()) / 2};
    return b;
}

void Collider::OnEnable() { PhysicsWorld::Get().AddCollider(*this); }

void Collider::OnDisable() {
    if (PhysicsWorld* world = PhysicsWorld::Existing()) world->RemoveCollider(*this);
}

void Collider::ShapeChanged() {
    if (PhysicsWorld* world = PhysicsWorld::Existing()) world->ShapeChanged(*this);
}

void BoxCollider::set_size(Vector3 size) {
    size_ = size;
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> BoxCollider::CreateShape(Vector3 scale) const {
    // Bullet takes half extents, which must not be negative, hence the absolute value. Size (1, 2,
    // 1) at scale (2, 1, 1) gives (1, 1, 0.5).
    Vector3 half = Abs(Vector3::Scale(size_, scale)) * 0.5f;
    return std::make_unique<btBoxShape>(btVector3(half.x, half.y, half.z));
}

void SphereCollider::set_radius(float radius) {
    radius_ = radius;
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> SphereCollider::CreateShape(Vector3 scale) const {
    // A sphere cannot stretch, so the largest axis decides: radius 0.5 at scale (1, 3, 2) gives
    // 1.5.
    return std::make_unique<btSphereShape>(std::fabs(radius_) * MaxComponent(scale));
}

void CapsuleCollider::set_radius(float radius) {
    radius_ = radius;
    ShapeChanged();
}

void CapsuleCollider::set_height(float height) {
    height_ = height;
    ShapeChanged();
}

void CapsuleCollider::set_direction(int direction) {
    // Out-of-range values go to the nearest axis: 7 becomes 2, the z axis.
    direction_ = std::clamp(direction, 0, 2);
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> CapsuleCollider::CreateShape(Vector3 scale) const {
    Vector3 s = Abs(scale);
    // The capsule's own axis scales its height, and the larger of the other two its radius.
    float along = direction_ == 0 ? s.x : (direction_ == 1 ? s.y : s.z);
    float across = direction_ == 0 ? std::max(s.y, s.z) : (direction_ == 1 ? std::max(s.x, s.z) : std::max(s.x, s.y));
    float radius = std::fabs(radius_) * across;
    // Bullet's height leaves out the two round caps, while height_ includes them: height 2 with
    // radius 0.5 leaves a cylinder of 1. A height below the diameter gives 0, which is a sphere.
    float cylinder = std::max(std::fabs(height_) * along - 2 * radius, 0.f);
    if (direction_ == 0) return std::make_unique<btCapsuleShapeX>(radius, cylinder);
    if (direction_ == 2) return std::make_unique<btCapsuleShapeZ>(radius, cylinder);
    return std::make_unique<btCapsuleShape>(radius, cylinder);
}

void MeshCollider::set_points(std::vector<Vector3> points) {
    points_ = std::move(points);
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> MeshCollider::CreateShape(Vector3 scale) const {
    auto hull = std::make_unique<btConvexHullShape>();
    // The false puts off the bounding box update per point; the single recalculation after the
    // loop covers them all. Scale keeps its sign here, so a negative axis mirrors the hull.
    for (Vector3 p : points_) hull->addPoint(btVector3(p.x * scale.x, p.y * scale.y, p.z * scale.z), false);
    hull->recalcLocalAabb();
    // Bullet's default margin would otherwise pad the hull beyond its points.
    hull->setMargin(0.f);
    return hull;
}

} // namespace engine

// Properties are bound to the setters and not to the fields, so a value written through one also
// reaches ShapeChanged.
ENGINE_CLASS(engine::Collider, engine::Behaviour) {
    c.Property("isTrigger", &engine::Collider::isTrigger, &engine::Collider::set_isTrigger);
    c.Property("center", &engine::Collider::center, &engine::Collider::set_center);
}
ENGINE_CLASS(engine::BoxCollider, engine::Collider) {
    c.Property("size", &engine::BoxCollider::size, &engine::BoxCollider::set_size);
}
ENGINE_CLASS(engine::SphereCollider, engine::Collider) {
    c.Property("radius", &engine::SphereCollider::radius, &engine::SphereCollider::set_radius);
}
ENGINE_CLASS(engine::CapsuleCollider, engine::Collider) {
    c.Property("radius", &engine::CapsuleCollider::radius, &engine::CapsuleCollider::set_radius);
    c.Property("height", &engine::CapsuleCollider::height, &engine::CapsuleCollider::set_height);
    c.Property("direction", &engine::CapsuleCollider::direction, &engine::CapsuleCollider::set_direction);
}
ENGINE_CLASS(engine::MeshCollider, engine::Collider) {
    c.Property("points", &engine::MeshCollider::points, &engine::MeshCollider::set_points);
}
