/*
 * Builds the tree of game objects and carries activation changes down it. A new object is first
 * placed in its owner's list, either its parent's children or the active scene's roots, and only
 * then activated, so callbacks already find it in the tree. Activation and attachment hand each
 * component to the current Engine, which runs the callbacks; creating, activating or attaching
 * therefore needs a live engine.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine {

// The Transform bypasses Attach, so no callback runs here; it wakes when Create activates the
// object.
GameObject::GameObject(std::string name) : name_(std::move(name)) {
    auto transform = std::make_unique<Transform>();
    transform_ = transform.get();
    transform_->gameObject_ = this;
    components_.push_back(std::move(transform));
}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, Transform* parent) {
    Engine& engine = Engine::Current();
    std::unique_ptr<GameObject> owned(new GameObject(std::move(name)));
    GameObject* object = owned.get();
    if (parent) {
        // Under a parent on its way out the object is born dying and goes with it.
        object->parent_ = &parent->gameObject();
        if (object->parent_->isDying()) {
            object->MarkDying();
            object->transform_->MarkDying();
        }
        object->parent_->children_.push_back(std::move(owned));
    } else {
        object->scene_ = &engine.activeScene();
        object->scene_->roots_.push_back(std::move(owned));
    }
    object->transform_->NoteStructureChange();
    // The active flag starts false, so an object under an active parent flips to true here and its
    // Transform wakes; under an inactive parent nothing runs yet.
    object->UpdateActiveInHierarchy();
    return object;
}

void GameObject::set_layer(int layer) {
    if (layer < 0 || layer > 31) {
        EngineLog::Error("A game object's layer must be in 0..31, not " + std::to_string(layer));
        return;
    }
    if (layer == layer_) return;
    layer_ = layer;
    transform_->NoteStructureChange();
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    UpdateActiveInHierarchy();
}

void GameObject::UpdateActiveInHierarchy() {
    // Reads the parent's stored flag, so a parent must be updated before its children. A dying
    // object counts as inactive, which is how ScheduleDestroy gets it disabled.
    bool active = !isDying() && activeSelf_ && (parent_ ? parent_->activeInHierarchy_ : true);
    if (active == activeInHierarchy_) return;
    activeInHierarchy_ = active;
    transform_->NoteStructureChange();
    Engine& engine = Engine::Current();
    // Callbacks may add or destroy components and children: walk snapshots by handle.
    std::vector<Ref<Component>> components;
    for (auto& component : components_) components.emplace_back(component.get());
    for (auto& ref : components) {
        if (activeInHierarchy_ != active) return; // a callback switched the object back
        Component* component = ref.get();
        if (!component) continue;
        if (active) {
            engine.Activate(*component);
        } else {
            // The run epoch grows before OnDisable runs, and only on this path or on destruction,
            // not when a component is merely disabled.
            engine.EndRun(*component);
            engine.Deactivate(*component);
        }
    }
    std::vector<Ref<GameObject>> children;
    for (auto& child : children_) children.emplace_back(child.get());
    for (auto& ref : children)
        if (GameObject* child = ref.get()) child->UpdateActiveInHierarchy();
}

Scene& GameObject::scene() const {
    const GameObject* root = this;
    while (root->parent_) root = root->parent_;
    return *root->scene_;
}

Component* GameObject::Attach(std::unique_ptr<Component> component) {
    if (!component) {
        EngineLog::Error("AddComponent: no component given to '" + name_ + "'");
        return nullptr;
    }
    Component* raw = component.get();
    // Must be set before OnComponentAttached, which reads the owner to decide whether to wake the
    // component.
    raw->gameObject_ = this;
    components_.push_back(std::move(component));
    ++componentsVersion_;
    transform_->NoteStructureChange();
    Engine::Current().OnComponentAttached(*raw);
    return raw;
}

std::vector<std::unique_ptr<GameObject>>& GameObject::OwnerList() const {
    return parent_ ? parent_->children_ : scene_->roots_;
}

std::unique_ptr<GameObject> GameObject::DetachFromOwner() {
    auto& list = OwnerList();
    auto it = std::find_if(list.begin(), list.end(), [this](auto& owned) { return owned.get() == this; });
    // An object already queued for destruction is in no list, so the result is null. On success
    // parent_ and scene_ stay as they were; ScheduleDestroy still needs them to find the scene.
    if (it == list.end()) return nullptr;
    std::unique_ptr<GameObject> owned = std::move(*it);
    list.erase(it);
    return owned;
}

GameObject* GameObject::Find(std::string_view name) {
    GameObject* found = nullptr;
    VisitActiveObjects([&](GameObject& object) {
        if (object.name_ == name) found = &object;
        return found == nullptr;
    });
    return found;
}

} // namespace engine
