/*
 * Keeps the parent and child tree and works out world placements lazily. A changed local value or
 * parent goes through MarkMoved, which marks this transform and those below it stale; the next
 * read through World() calls Refresh, which takes the parent's placement first and caches the
 * result. Tree edits move the owning pointer between a children list and a scene's root list, and
 * note the change for the engine and the ancestors. World setters convert to local values and hand
 * over to the local setters.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine {
namespace {

// A parent scale near zero gives 0 instead of an infinite or huge local scale.
float SafeDivide(float a, float b) { return std::fabs(b) < kEpsilon ? 0.f : a / b; }

} // namespace

Transform* Transform::parent() const {
    GameObject* parent = gameObject().parent_;
    return parent ? parent->transform_ : nullptr;
}

// A root's world values are its local ones: only children need the kept placement.
Vector3 Transform::position() const { return gameObject().parent_ ? World().position : localPosition_; }
Quaternion Transform::rotation() const { return gameObject().parent_ ? World().rotation : localRotation_; }
Vector3 Transform::lossyScale() const { return gameObject().parent_ ? World().lossyScale : localScale_; }

// Asking the parent for World() refreshes any stale ancestor first, so the recursion runs up to
// the nearest placement that is still valid and fills in the caches on its way back.
void Transform::Refresh() const {
    Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
    if (Transform* p = parent()) {
        const WorldPlacement& above = p->World();
        world_.localToWorld = above.localToWorld * local;
        world_.position = above.localToWorld.MultiplyPoint3x4(localPosition_);
        world_.rotation = (above.rotation * localRotation_).Normalized();
        world_.lossyScale = Vector3::Scale(above.lossyScale, localScale_);
    } else {
        world_ = {localPosition_, localRotation_, localScale_, local};
    }
    worldStale_ = false;
}

void Transform::MarkMoved() {
    if (Engine* engine = Engine::TryCurrent()) engine->NoteTransformMoved();
    MarkStale();
    MarkSubtreeChanged();
}

void Transform::NoteStructureChange() {
    if (Engine* engine = Engine::TryCurrent()) engine->NoteStructureChanged();
    MarkSubtreeChanged();
}

void Transform::MarkStale() {
    ++worldVersion_;
    // A stale transform has only stale ones below it (each asks its parent first), so the
    // walk stops there; the versions below grew when they went stale.
    if (worldStale_) return;
    worldStale_ = true;
    // The children and their transforms are asked for before they are walked, so that a
    // row of many objects waits on memory once rather than once a child.
    auto& children = gameObject().children_;
    for (auto& child : children) __builtin_prefetch(child.get());
    for (auto& child : children) __builtin_prefetch(child->transform_);
    for (auto& child : children) child->transform_->MarkStale();
}

void Transform::set_position(Vector3 position) {
    Transform* p = parent();
    // The parent's inverse matrix turns the world point into a local one: under an unrotated,
    // unscaled parent at x = 5, world x = 7 becomes local x = 2.
    set_localPosition(p ? p->InverseTransformPoint(position) : position);
}

void Transform::set_rotation(Quaternion rotation) {
    Transform* p = parent();
    // World rotation is parent * local, so the inverse has to stand on the left to leave the local
    // part.
    set_localRotation(p ? Quaternion::Inverse(p->rotation()) * rotation : rotation);
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    GameObject& self = gameObject();
    if (self.isDying() || newParent == parent()) return;
    // A cycle would leave the walks up the parent chain without an end, and the objects owning
    // each other.
    if (newParent && (newParent == this || newParent->IsChildOf(*this))) {
        EngineLog::Error("Cannot make '" + self.name() + "' a child of itself or of its own child");
        return;
    }
    if (newParent && newParent->gameObject().isDying()) {
        EngineLog::Warning("Cannot move '" + self.name() + "' under an object that is being destroyed");
        return;
    }
    // World values and the scene are read while the object is still in its old place; once parent_
    // changes, the same calls would answer for the new one.
    Vector3 worldPosition = position();
    Quaternion worldRotation = rotation();
    Vector3 worldScale = lossyScale();
    Scene& scene = self.scene();
    // The old place loses the object: what is drawn from there changes too.
    NoteStructureChange();
    // The local pointer keeps the object alive while it is in neither list.
    std::unique_ptr<GameObject> owned = self.DetachFromOwner();
    if (newParent) {
        self.parent_ = &newParent->gameObject();
        self.scene_ = nullptr;
        self.parent_->children_.push_back(std::move(owned));
    } else {
        self.parent_ = nullptr;
        self.scene_ = &scene;
        scene.roots_.push_back(std::move(owned));
    }
    if (worldPositionStays) {
        // These setters already see the new parent, so they work out the local values that bring
        // back the saved world placement.
        set_position(worldPosition);
        set_rotation(worldRotation);
        Vector3 parentScale = newParent ? newParent->lossyScale() : Vector3::one();
        // World scale 2 under a parent scale of 4 becomes local 0.5. The field is written
        // directly, and the MarkMoved below covers it.
        localScale_ = {SafeDivide(worldScale.x, parentScale.x), SafeDivide(worldScale.y, parentScale.y),
                       SafeDivide(worldScale.z, parentScale.z)};
    }
    // Needed even when no setter ran or the setters found equal values: the same local values
    // under another parent give another world placement.
    MarkMoved();
    NoteStructureChange();
    // Comes last, when parent, scene and lists agree, since activation depends on the finished
    // place in the tree.
    self.UpdateActiveInHierarchy();
}

Transform& Transform::root() {
    Transform* t = this;
    while (Transform* p = t->parent()) t = p;
    return *t;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    // The walk starts at this transform, so a transform counts as a child of itself.
    for (const Transform* t = this; t; t = t->parent())
        if (t == &ancestor) return true;
    return false;
}

int Transform::childCount() const { return static_cast<int>(gameObject().children_.size()); }

Transform* Transform::GetChild(int index) const {
    auto& children = gameObject().children_;
    if (index < 0 || index >= static_cast<int>(children.size())) {
        EngineLog::Error("Transform child index " + std::to_string(index) + " out of range on '" + gameObject().name() +
                         "'");
        return nullptr;
    }
    return children[index]->transform_;
}

// Walks one name per level: "a/b" takes the first child named "a", then looks for "b" among its
// children only, without going back to a second "a". A missing name ends the walk with null.
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (current) {
        std::size_t slash = path.find('/');
        std::string_view segment = path.substr(0, slash);
        const Transform* next = nullptr;
        for (auto& child : current->gameObject().children_) {
            if (child->name() == segment) {
                next = child->transform_;
                break;
            }
        }
        current = next;
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return const_cast<Transform*>(current);
}

void Transform::DetachChildren() {
    while (childCount() > 0) GetChild(childCount() - 1)->SetParent(nullptr, true);
}

int Transform::GetSiblingIndex() const {
    GameObject& self = gameObject();
    auto& list = self.OwnerList();
    auto it = std::find_if(list.begin(), list.end(), [&](auto& owned) { return owned.get() == &self; });
    return it == list.end() ? 0 : static_cast<int>(it - list.begin());
}

void Transform::SetSiblingIndex(int index) {
    GameObject& self = gameObject();
    if (self.isDying()) return;
    auto& list = self.OwnerList();
    int last = static_cast<int>(list.size()) - 1;
    index = std::clamp(index, 0, last);
    int from = GetSiblingIndex();
    if (from != index) NoteStructureChange();
    // rotate shifts the objects in between by one place and keeps their order. In A B C D, moving
    // index 1 to 3 gives A C D B, and moving index 3 to 1 gives A D B C.
    if (from < index) std::rotate(list.begin() + from, list.begin() + from + 1, list.begin() + index + 1);
    else if (from > index) std::rotate(list.begin() + index, list.begin() + from, list.begin() + from + 1);
}

void Transform::SetAsLastSibling() { SetSiblingIndex(static_cast<int>(gameObject().OwnerList().size()) - 1); }

} // namespace engine
