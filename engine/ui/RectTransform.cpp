/*
 * Computes a UI rectangle from its parent's and keeps two records of its place in step, the
 * anchored position and the Transform's local position. SyncSelf is where they meet: it takes a
 * local position written by other code back as a new anchored position, then writes the resulting
 * place. The setters end in it, so a change of anchors, pivot or size moves the Transform as
 * needed. World corners are read only after Sync has brought the ancestors up to date, and the
 * pointer and bounds helpers build on those corners.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/render/CameraView.h"
#include "engine/types/TypeRegistry.h"

namespace engine {

ENGINE_CLASS(engine::RectTransform, engine::Component) {
    c.Property("anchorMin", &RectTransform::anchorMin, &RectTransform::set_anchorMin);
    c.Property("anchorMax", &RectTransform::anchorMax, &RectTransform::set_anchorMax);
    c.Property("pivot", &RectTransform::pivot, &RectTransform::set_pivot);
    c.Property("sizeDelta", &RectTransform::sizeDelta, &RectTransform::set_sizeDelta);
    // Templates may say "size": between equal anchors it is the rectangle's size.
    c.Property("size", &RectTransform::sizeDelta, &RectTransform::set_sizeDelta);
    c.Property("anchoredPosition", &RectTransform::anchoredPosition, &RectTransform::set_anchoredPosition);
}

RectTransform* RectOf(const GameObject& object) { return object.GetComponent<RectTransform>(); }

RectTransform& EnsureRectTransform(GameObject& object) {
    if (RectTransform* rect = RectOf(object)) return *rect;
    return *object.AddComponent<RectTransform>();
}

RectTransform* RectTransform::parentRectTransform() const {
    Transform* parent = transform().parent();
    // Remembered while the parent stays the same (a missing one is looked for again).
    if (parent == cachedParent_)
        if (RectTransform* cached = cachedParentRect_.get()) return cached;
    // The parent's address serves only as a key for comparison and is not followed later; the
    // rectangle itself is held through a Ref.
    cachedParent_ = parent;
    cachedParentRect_ = parent ? RectOf(parent->gameObject()) : nullptr;
    return cachedParentRect_.get();
}

Rect RectTransform::parentRect() const {
    RectTransform* parent = parentRectTransform();
    return parent ? parent->rect() : Rect();
}

// Recurses up through the parent rectangles. With a parent 200 wide, anchors 0.25 to 0.75 and
// sizeDelta 10, the width is 200 * 0.5 + 10 = 110, and a pivot of 0.5 puts the left edge at -55.
// Without a parent rectangle the size is sizeDelta alone.
Rect RectTransform::rect() const {
    Vector2 parentSize = parentRect().size();
    Vector2 size = Vector2::Scale(parentSize, anchorMax_ - anchorMin_) + sizeDelta_;
    return Rect(-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y);
}

// The point in the parent's local space where the pivot lies at anchored position zero. For a
// parent from x -100 to 100, anchors 0 to 1 and pivot 0.25 it is -100 + 200 * 0.25 = -50.
Vector2 RectTransform::AnchorReference() const {
    Rect parent = parentRect();
    Vector2 anchor = anchorMin_ + Vector2::Scale(anchorMax_ - anchorMin_, pivot_);
    return parent.position() + Vector2::Scale(parent.size(), anchor);
}

void RectTransform::SyncSelf() const {
    Transform& t = transform();
    Vector3 local = t.localPosition();
    Vector2 reference = AnchorReference();
    // A local position that differs from the last one written came from elsewhere and wins. If
    // only the reference moved, say from 50 to 60 after the parent was resized, an anchored
    // position of 5 stands and the local position goes from 55 to 65.
    if (Vector2(local.x, local.y) != writtenLocal_) anchoredPosition_ = Vector2(local.x, local.y) - reference;
    Vector2 target = reference + anchoredPosition_;
    if (target.x != local.x || target.y != local.y) t.set_localPosition({target.x, target.y, local.z});
    writtenLocal_ = target;
}

void RectTransform::Sync() const {
    // Ancestors come first because their sizes and places feed into this object's world matrix.
    if (const RectTransform* parent = parentRectTransform()) parent->Sync();
    SyncSelf();
}

void RectTransform::SyncTree() {
    SyncSelf();
    Transform& t = transform();
    for (int i = 0; i < t.childCount(); ++i)
        if (RectTransform* child = RectOf(t.GetChild(i)->gameObject())) child->SyncTree();
}

bool RectTransform::TakeDimensionsChange() {
    Rect now = rect();
    // The rectangle's origin is -pivot * size, so a new pivot counts as a change while a mere move
    // does not. The initial size of -1 makes the first call report a change for any ordinary
    // rectangle.
    if (now == lastRect_) return false;
    lastRect_ = now;
    return true;
}

Vector2 RectTransform::anchoredPosition() const {
    SyncSelf();
    return anchoredPosition_;
}

void RectTransform::set_anchoredPosition(Vector2 v) {
    anchoredPosition_ = v;
    // Declares the current local position as already written, so that SyncSelf keeps v. Otherwise
    // a pending outside write would be read back over it.
    writtenLocal_ = Vector2(transform().localPosition().x, transform().localPosition().y);
    SyncSelf();
}

void RectTransform::Change(Vector2& field, Vector2 value) {
    if (field == value) return;
    // Read before the field changes, so that a pending outside write is converted with the old
    // anchors and pivot.
    Vector2 position = anchoredPosition();
    field = value;
    // Marked explicitly because a new size can leave the local position as it was, and SyncSelf
    // then writes nothing.
    transform().MarkSubtreeChanged();
    set_anchoredPosition(position);
}

// Moves the lower left corner and leaves the upper right in place. With size 100, pivot 0.5 and
// offsetMin going from -50 to -30, the position rises by 10 and the size falls to 80, so offsetMax
// stays 10 + 40 = 50.
void RectTransform::set_offsetMin(Vector2 v) {
    Vector2 offset = v - offsetMin();
    Vector2 position = anchoredPosition() + Vector2::Scale(offset, Vector2::one() - pivot_);
    sizeDelta_ -= offset;
    transform().MarkSubtreeChanged();
    set_anchoredPosition(position);
}

void RectTransform::set_offsetMax(Vector2 v) {
    Vector2 offset = v - offsetMax();
    // The pivot takes its own share of the growth, which keeps offsetMin where it was.
    Vector2 position = anchoredPosition() + Vector2::Scale(offset, pivot_);
    sizeDelta_ += offset;
    transform().MarkSubtreeChanged();
    set_anchoredPosition(position);
}

// Solves the size formula of rect() for sizeDelta: a size of 150 over a parent of 200 with an
// anchor span of 0.5 needs 150 - 100 = 50. Any axis other than 0 is taken as y.
void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    Vector2 parentSize = parentRect().size();
    Vector2 delta = sizeDelta_;
    if (axis == 0) delta.x = size - parentSize.x * (anchorMax_.x - anchorMin_.x);
    else delta.y = size - parentSize.y * (anchorMax_.y - anchorMin_.y);
    set_sizeDelta(delta);
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
    Rect r = rect();
    return {Vector3(r.xMin(), r.yMin()), Vector3(r.xMin(), r.yMax()), Vector3(r.xMax(), r.yMax()),
            Vector3(r.xMax(), r.yMin())};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    Sync();
    std::array<Vector3, 4> corners = GetLocalCorners();
    Matrix4x4 toWorld = transform().localToWorldMatrix();
    for (Vector3& c : corners) c = toWorld.MultiplyPoint3x4(c);
    return corners;
}

namespace RectTransformUtility {
namespace {

Ray PointerRay(Vector2 screenPoint, const CameraView* camera) {
    if (camera) return camera->ScreenPointToRay({screenPoint.x, screenPoint.y, 0});
    return {{screenPoint.x, screenPoint.y, 0}, Vector3::forward()};
}

// Where the pointer's ray meets the rectangle, as fractions (s, t) along its bottom and left
// edges; false when the ray runs along the plane or the rectangle has no area.
bool RectFractions(const RectTransform& rect, Vector2 screenPoint, const CameraView* camera, Vector2& fractions) {
    std::array<Vector3, 4> c = rect.GetWorldCorners();
    Vector3 u = c[3] - c[0], v = c[1] - c[0];
    Vector3 normal = Vector3::Cross(u, v);
    Ray ray = PointerRay(screenPoint, camera);
    float facing = Vector3::Dot(ray.direction, normal);
    // Also keeps the division by facing below away from zero.
    if (normal.SqrMagnitude() < 1e-12f || std::fabs(facing) < 1e-9f) return false;
    // Without a camera the ray starts at z 0; the distance may be negative, so rectangles at
    // negative z are met too.
    Vector3 hit = ray.origin + ray.direction * (Vector3::Dot(c[0] - ray.origin, normal) / facing);
    Vector3 w = hit - c[0];
    // Solves w = s * u + t * v through dot products, which also holds when the edges are not
    // perpendicular. For edges 100 and 50 long and a hit 25 along each, s is 0.25 and t is 0.5.
    float uu = Vector3::Dot(u, u), uv = Vector3::Dot(u, v), vv = Vector3::Dot(v, v);
    float uw = Vector3::Dot(u, w), vw = Vector3::Dot(v, w);
    float det = uu * vv - uv * uv;
    if (std::fabs(det) < 1e-12f) return false;
    fractions = {(vv * uw - uv * vw) / det, (uu * vw - uv * uw) / det};
    return true;
}

} // namespace

bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint, const CameraView* camera,
                                        Vector2& localPoint) {
    Vector2 f;
    if (!RectFractions(rect, screenPoint, camera, f)) return false;
    Rect r = rect.rect();
    // The fractions are not limited to 0 to 1, so a point beyond the edges still gets a local
    // point; a drag that leaves the view depends on this.
    localPoint = {r.x + f.x * r.width, r.y + f.y * r.height};
    return true;
}

bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint, const CameraView* camera) {
    Vector2 f;
    return RectFractions(rect, screenPoint, camera, f) && f.x >= 0 && f.x <= 1 && f.y >= 0 && f.y <= 1;
}

Vector2 WorldToScreenPoint(const CameraView* camera, Vector3 world) {
    if (!camera) return {world.x, world.y};
    Vector3 screen = camera->WorldToScreenPoint(world);
    return {screen.x, screen.y};
}

Rect CalculateRelativeRectBounds(const RectTransform& space, const RectTransform& child) {
    space.Sync();
    Matrix4x4 toSpace = space.transform().worldToLocalMatrix();
    // The result is an axis-aligned box in space's axes, so a 100 by 100 child turned by 45
    // degrees measures about 141 each way.
    Vector2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
    for (Vector3 corner : child.GetWorldCorners()) {
        Vector3 p = toSpace.MultiplyPoint3x4(corner);
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return Rect(lo.x, lo.y, hi.x - lo.x, hi.y - lo.y);
}

} // namespace RectTransformUtility
} // namespace engine
