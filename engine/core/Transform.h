#pragma once
// Placement of a game object: local position, rotation and scale relative to its parent,
// and the parent/child tree itself (children in sibling order). World values are worked
// out from the parent chain when first asked after a change and kept until the next change
// of this transform or one above it.
#include <cstdint>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Transform : public Component {
public:
    Vector3 localPosition() const { return localPosition_; }
    // Setting a value it already has changes nothing (and marks nothing as moved).
    void set_localPosition(Vector3 p) {
        if (p == localPosition_) return;
        localPosition_ = p;
        MarkMoved();
    }
    Quaternion localRotation() const { return localRotation_; }
    void set_localRotation(Quaternion q) {
        q = q.Normalized();
        if (q == localRotation_) return;
        localRotation_ = q;
        MarkMoved();
    }
    Vector3 localScale() const { return localScale_; }
    void set_localScale(Vector3 s) {
        if (s == localScale_) return;
        localScale_ = s;
        MarkMoved();
    }
    Vector3 localEulerAngles() const { return localRotation_.EulerAngles(); }
    void set_localEulerAngles(Vector3 e) { set_localRotation(Quaternion::Euler(e)); }

    Vector3 position() const;
    void set_position(Vector3 p);
    Quaternion rotation() const;
    void set_rotation(Quaternion q);
    Vector3 eulerAngles() const { return rotation().EulerAngles(); }
    void set_eulerAngles(Vector3 e) { set_rotation(Quaternion::Euler(e)); }
    // World scale ignoring any skew from rotated, non-uniformly scaled parents.
    Vector3 lossyScale() const;

    Matrix4x4 localToWorldMatrix() const { return World().localToWorld; }
    Matrix4x4 worldToLocalMatrix() const { return localToWorldMatrix().Inverse(); }
    Vector3 TransformPoint(Vector3 p) const { return localToWorldMatrix().MultiplyPoint3x4(p); }
    Vector3 InverseTransformPoint(Vector3 p) const { return worldToLocalMatrix().MultiplyPoint3x4(p); }
    // Direction: rotation only.
    Vector3 TransformDirection(Vector3 d) const { return rotation() * d; }
    Vector3 InverseTransformDirection(Vector3 d) const { return Quaternion::Inverse(rotation()) * d; }
    // Vector: rotation and scale.
    Vector3 TransformVector(Vector3 v) const { return localToWorldMatrix().MultiplyVector(v); }
    Vector3 right() const { return rotation() * Vector3::right(); }
    Vector3 up() const { return rotation() * Vector3::up(); }
    Vector3 forward() const { return rotation() * Vector3::forward(); }
    void Translate(Vector3 delta) { set_position(position() + delta); }
    void Rotate(Vector3 eulerDegrees) { set_localRotation(localRotation_ * Quaternion::Euler(eulerDegrees)); }

    Transform* parent() const;
    // Null makes it a root of its scene. With worldPositionStays the world placement is kept,
    // otherwise the local values are. Moving under an active or inactive parent wakes or
    // deactivates the object as its new place says.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    void set_parent(Transform* parent) { SetParent(parent, true); }
    Transform& root();
    bool IsChildOf(const Transform& ancestor) const;

    int childCount() const;
    Transform* GetChild(int index) const;
    // Slash-separated path of child names below this transform; inactive children count.
    Transform* Find(std::string_view path) const;
    void DetachChildren();

    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    // Grows whenever the world placement may have changed (this transform or one above it
    // moved, or it changed parents), so a copy of it elsewhere can tell it is stale.
    std::uint32_t worldVersion() const { return worldVersion_; }

    // Set once this transform or one below it changed in a way that can alter what is drawn
    // from the subtree (placement, parent, order, activation, layer, components, or a mark
    // from a module's own component), until the module that keeps what it built from the
    // subtree (the UI's canvas pass) clears it.
    bool subtreeChanged() const { return subtreeChanged_; }
    // Marks this transform and those above it, up to the first one already marked.
    void MarkSubtreeChanged() {
        subtreeChanged_ = true;
        for (Transform* t = parent(); t && !t->subtreeChanged_; t = t->parent()) t->subtreeChanged_ = true;
    }
    void ClearSubtreeChanged() { subtreeChanged_ = false; }
    // The tree changed shape here (parent, order, activation, components): marks the subtree
    // change and tells the engine (lifecycle plumbing used by GameObject and the engine).
    void NoteStructureChange();

private:
    struct WorldPlacement {
        Vector3 position;
        Quaternion rotation;
        Vector3 lossyScale;
        Matrix4x4 localToWorld;
    };
    const WorldPlacement& World() const {
        if (worldStale_) Refresh();
        return world_;
    }
    void Refresh() const;
    // A changed local value or parent makes this world and every one below it stale.
    void MarkMoved();
    void MarkStale();

    // The marks a move sets come first, on the cache line of the owner pointer, so that
    // marking many transforms stale reads one line of each.
    mutable bool worldStale_ = true;
    bool subtreeChanged_ = true;
    std::uint32_t worldVersion_ = 0;
    Vector3 localPosition_;
    Quaternion localRotation_;
    Vector3 localScale_ = Vector3::one();
    mutable WorldPlacement world_;
};

} // namespace engine
