#pragma once
// The rectangle of a UI object within its parent's rectangle: anchors (fractions of the
// parent's rectangle), a pivot, the size beyond the anchors (sizeDelta) and the position of
// the pivot from the anchor point (anchoredPosition). It works beside the object's
// Transform: the Transform's local position follows the anchored position, and a local
// position written directly (a tween, SetParent keeping the world place) is taken back as
// the new anchored position.
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

class RectTransform : public Component {
public:
    Vector2 anchorMin() const { return anchorMin_; }
    void set_anchorMin(Vector2 v) { Change(anchorMin_, v); }
    Vector2 anchorMax() const { return anchorMax_; }
    void set_anchorMax(Vector2 v) { Change(anchorMax_, v); }
    Vector2 pivot() const { return pivot_; }
    void set_pivot(Vector2 v) { Change(pivot_, v); }
    Vector2 sizeDelta() const { return sizeDelta_; }
    void set_sizeDelta(Vector2 v) { Change(sizeDelta_, v); }
    Vector2 anchoredPosition() const;
    void set_anchoredPosition(Vector2 v);
    // Corners of the rectangle relative to the anchor corners.
    Vector2 offsetMin() const { return anchoredPosition() - Vector2::Scale(sizeDelta_, pivot_); }
    void set_offsetMin(Vector2 v);
    Vector2 offsetMax() const { return anchoredPosition() + Vector2::Scale(sizeDelta_, Vector2::one() - pivot_); }
    void set_offsetMax(Vector2 v);
    // Sets the size along one axis (0 x, 1 y) so that the rectangle has that size.
    void SetSizeWithCurrentAnchors(int axis, float size);

    // The rectangle in local space: the pivot is at the origin.
    Rect rect() const;
    // Local corners in the order bottom left, top left, top right, bottom right.
    std::array<Vector3, 4> GetLocalCorners() const;
    std::array<Vector3, 4> GetWorldCorners() const;

    // The parent's rectangle (a zero rectangle at the origin when the parent has none).
    Rect parentRect() const;
    RectTransform* parentRectTransform() const;
    // Brings the Transform's local position up to date with the anchored position, this
    // object's ancestors first; call before reading world placement.
    void Sync() const;
    // The same for a walk from the top that has synced the parent already.
    void SyncWithSyncedParent() const { SyncSelf(); }
    // Syncs this object's whole subtree (the canvas pass does this before layout and drawing).
    void SyncTree();
    // True once after the rectangle's size or pivot changed since the last call.
    bool TakeDimensionsChange();

private:
    // Writes one of the values that shape the rectangle, keeping the anchored position; a
    // value it already has changes nothing (and marks nothing for the canvas).
    void Change(Vector2& field, Vector2 value);
    Vector2 AnchorReference() const;
    void SyncSelf() const;

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100, 100};
    mutable const Transform* cachedParent_ = nullptr;
    mutable Ref<RectTransform> cachedParentRect_;
    mutable Vector2 anchoredPosition_;
    mutable Vector2 writtenLocal_; // the local x, y last written from anchoredPosition_
    Rect lastRect_{0, 0, -1, -1};
};

// The rectangle of an object: its RectTransform, or null when it has none.
RectTransform* RectOf(const GameObject& object);
// Adds a RectTransform when the object has none.
RectTransform& EnsureRectTransform(GameObject& object);

// Points on rectangles as seen through a camera (null: a screen-space overlay, where world
// units are screen pixels). Rectangles are intersected through their world corners, never
// by inverting their matrix, so a rectangle scaled to zero along z still answers.
struct CameraView;
namespace RectTransformUtility {
bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint, const CameraView* camera,
                                        Vector2& localPoint);
bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint, const CameraView* camera);
Vector2 WorldToScreenPoint(const CameraView* camera, Vector3 world);
// The bounds of a rectangle's corners in another rectangle's local space.
Rect CalculateRelativeRectBounds(const RectTransform& space, const RectTransform& child);
} // namespace RectTransformUtility

} // namespace engine
