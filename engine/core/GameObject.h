#pragma once
// A named node of the scene: it owns its components (the Transform first) and its children.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;

class GameObject : public Object {
public:
    // A new active object, a root of the active scene or the last child of parent.
    static GameObject* Create(std::string name = "New Game Object", Transform* parent = nullptr);
    ~GameObject() override;

    const std::string& name() const { return name_; }
    void set_name(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void set_tag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void set_layer(int layer);

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    Transform& transform() const { return *transform_; }
    // The scene of the object's root.
    Scene& scene() const;

    // Always adds (several of one type are allowed). Awake and OnEnable run inside the call
    // when the object is active in the hierarchy.
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        if constexpr (std::is_base_of_v<MonoBehaviour, T>) raw->frameHooks_ = MonoBehaviour::FrameHooksOf<T>();
        Attach(std::move(component));
        return raw;
    }
    Component* AddComponent(std::unique_ptr<Component> component) { return Attach(std::move(component)); }

    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (!c->isDying())
                if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        CollectOwn(found);
        return found;
    }
    // Calls visit(T&) on each live component of type T in order, building no list. Index
    // walk: components added meanwhile are visited too.
    template <class T, class Visit>
    void ForEachComponent(Visit&& visit) const {
        for (std::size_t i = 0; i < components_.size(); ++i)
            if (!components_[i]->isDying())
                if (auto* t = dynamic_cast<T*>(components_[i].get())) visit(*t);
    }
    // The same into a list the caller keeps (cleared first), for walks that run every step.
    template <class T>
    void GetComponents(std::vector<T*>& found) const {
        found.clear();
        CollectOwn(found);
    }
    // This object first, then its children depth first.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        VisitSubtree(includeInactive, [&](const GameObject& object) {
            found = object.GetComponent<T>();
            return found == nullptr;
        });
        return found;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        VisitSubtree(includeInactive, [&](const GameObject& object) {
            object.CollectOwn(found);
            return true;
        });
        return found;
    }
    // This object first, then its parents.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const {
        for (const GameObject* object = this; object; object = object->parentObject()) {
            if (!includeInactive && !object->activeInHierarchy_) continue;
            if (T* t = object->GetComponent<T>()) return t;
        }
        return nullptr;
    }
    // Every live component in order (the Transform first).
    std::vector<Component*> components() const { return GetComponents<Component>(); }
    // Grows whenever a component is added or goes, so a list of them kept elsewhere can tell
    // it is stale.
    std::uint32_t componentsVersion() const { return componentsVersion_; }

    // Pre-order walk of this object and its children; visit returns false to stop. Inactive
    // subtrees are skipped unless asked for.
    template <class Visit>
    bool VisitSubtree(bool includeInactive, Visit&& visit) const {
        if (!includeInactive && !activeInHierarchy_) return true;
        if (!visit(const_cast<GameObject&>(*this))) return false;
        for (std::size_t i = 0; i < children_.size(); ++i)
            if (!children_[i]->VisitSubtree(includeInactive, visit)) return false;
        return true;
    }

    // The first active object of that name in the loaded scenes (roots in order, depth first).
    static GameObject* Find(std::string_view name);

private:
    friend class Engine;
    friend class Scene;
    friend class Transform;
    friend class Behaviour;
    explicit GameObject(std::string name);

    Component* Attach(std::unique_ptr<Component> component);
    template <class T>
    void CollectOwn(std::vector<T*>& found) const {
        for (auto& c : components_)
            if (!c->isDying())
                if (auto* t = dynamic_cast<T*>(c.get())) found.push_back(t);
    }
    GameObject* parentObject() const { return parent_; }
    // The list that owns this object: its parent's children or its scene's roots.
    std::vector<std::unique_ptr<GameObject>>& OwnerList() const;
    std::unique_ptr<GameObject> DetachFromOwner();
    void UpdateActiveInHierarchy();

    // What walks of the tree read comes first, next to the header, so that a walk over many
    // objects reads as few cache lines of each as it can.
    Transform* transform_ = nullptr;
    GameObject* parent_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    std::string name_;
    std::string tag_ = "Untagged";
    Scene* scene_ = nullptr; // set on roots; children ask their root
    std::vector<std::unique_ptr<Component>> components_;
    std::uint32_t componentsVersion_ = 0;
};

} // namespace engine
