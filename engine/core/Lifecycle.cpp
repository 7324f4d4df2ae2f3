// The object lifecycle: waking and enabling components, disabling subtrees, and destroying
// objects, queued to the end of the frame or at once.
#include "engine/core/Engine.h"

#include <algorithm>

#include "engine/core/Guard.h"
#include "engine/core/Log.h"

namespace engine {

void Engine::OnComponentAttached(Component& component) {
    if (component.gameObject().isDying()) {
        // Goes with its object, never woken.
        component.MarkDying();
        return;
    }
    if (auto* behaviour = dynamic_cast<MonoBehaviour*>(&component)) {
        behaviour->slot_ = behaviours_.size();
        behaviours_.push_back(behaviour);
        ListFrameHooks(*behaviour);
    }
    if (component.gameObject().activeInHierarchy()) Activate(component);
}

void Engine::Activate(Component& component) {
    GameObject& object = component.gameObject();
    if (!component.awake_) {
        component.awake_ = true;
        CallGuarded([&] { component.Awake(); });
    }
    if (component.enabledCalled_ || !component.IsEnabled() || component.isDying() || !object.activeInHierarchy())
        return;
    component.enabledCalled_ = true;
    CallGuarded([&] { component.OnEnable(); });
    if (auto* behaviour = dynamic_cast<MonoBehaviour*>(&component); behaviour && !behaviour->started_) {
        behaviour->readyFrame_ = time_.frameCount;
        pendingStart_.push_back(behaviour);
    }
}

void Engine::Deactivate(Component& component) {
    if (!component.enabledCalled_) return;
    component.enabledCalled_ = false;
    CallGuarded([&] { component.OnDisable(); });
}

void Engine::EndRun(Component& component) {
    if (auto* behaviour = dynamic_cast<MonoBehaviour*>(&component)) ++behaviour->runEpoch_;
}

void Engine::ScheduleDestroy(Object& object) {
    if (object.isDying()) return;
    if (auto* component = dynamic_cast<Component*>(&object)) {
        if (dynamic_cast<Transform*>(component)) {
            EngineLog::Error("A Transform cannot be destroyed on its own; destroy its game object ('" +
                             component->name() + "')");
            return;
        }
        EndRun(*component);
        Deactivate(*component);
        component->MarkDying();
        ++component->gameObject().componentsVersion_;
        component->transform().NoteStructureChange();
        dyingComponents_.push_back(component);
        return;
    }
    auto& root = static_cast<GameObject&>(object);
    root.transform().NoteStructureChange();
    // Marking the root first keeps callbacks below from destroying it twice; its components
    // and children stay visible to its own OnDisable hooks.
    root.MarkDying();
    root.UpdateActiveInHierarchy();
    // The object may already have been inactive, or going inactive when a hook destroyed it:
    // whatever that walk has not reached yet is disabled here.
    DisableSubtree(root);
    root.VisitSubtree(true, [](GameObject& o) {
        o.MarkDying();
        for (auto& c : o.components_) c->MarkDying();
        return true;
    });
    std::unique_ptr<GameObject> owned = root.DetachFromOwner();
    if (owned) {
        root.scene_ = &root.scene();
        root.parent_ = nullptr;
        dyingObjects_.push_back(std::move(owned));
    }
}

void Engine::DisableSubtree(GameObject& object) {
    // Hooks may destroy or add components and children: walk snapshots by handle.
    std::vector<Ref<Component>> components;
    for (auto& component : object.components_) components.emplace_back(component.get());
    for (auto& ref : components) {
        if (Component* component = ref.get()) {
            EndRun(*component);
            Deactivate(*component);
        }
    }
    std::vector<Ref<GameObject>> children;
    for (auto& child : object.children_) children.emplace_back(child.get());
    for (auto& ref : children)
        if (GameObject* child = ref.get()) DisableSubtree(*child);
}

void Engine::DestroyNow(Object& object) {
    ScheduleDestroy(object);
    if (auto* component = dynamic_cast<Component*>(&object)) {
        auto it = std::find(dyingComponents_.begin(), dyingComponents_.end(), component);
        if (it == dyingComponents_.end()) return;
        dyingComponents_.erase(it);
        FreeComponent(component->gameObject(), *component);
        return;
    }
    auto& gameObject = static_cast<GameObject&>(object);
    auto it = std::find_if(dyingObjects_.begin(), dyingObjects_.end(),
                           [&](auto& owned) { return owned.get() == &gameObject; });
    std::unique_ptr<GameObject> owned;
    if (it != dyingObjects_.end()) {
        owned = std::move(*it);
        dyingObjects_.erase(it);
    } else {
        owned = gameObject.DetachFromOwner(); // a child of an object already on its way out
    }
    if (owned) Free(std::move(owned));
}

void Engine::FreeDestroyed() {
    // OnDestroy may destroy more (or destroy at once what is queued): take one at a time
    // until nothing is left.
    while (!dyingComponents_.empty() || !dyingObjects_.empty()) {
        if (!dyingComponents_.empty()) {
            Component* component = dyingComponents_.front();
            dyingComponents_.erase(dyingComponents_.begin());
            FreeComponent(component->gameObject(), *component);
            continue;
        }
        std::unique_ptr<GameObject> object = std::move(dyingObjects_.front());
        dyingObjects_.erase(dyingObjects_.begin());
        Free(std::move(object));
    }
    if (freedBehaviours_ > 0) {
        std::erase(behaviours_, nullptr);
        for (auto& slots : hookSlots_) slots.clear();
        for (std::size_t i = 0; i < behaviours_.size(); ++i) {
            behaviours_[i]->slot_ = i;
            ListFrameHooks(*behaviours_[i]);
        }
        freedBehaviours_ = 0;
    }
}

void Engine::FreeComponent(GameObject& owner, Component& component) {
    if (component.awake_) CallGuarded([&] { component.OnDestroy(); });
    Forget(component);
    std::erase_if(owner.components_, [&](auto& owned) { return owned.get() == &component; });
    ++owner.componentsVersion_;
}

void Engine::Free(std::unique_ptr<GameObject> object) {
    // Components queued on their own inside this subtree go with it.
    object->VisitSubtree(true, [this](GameObject& o) {
        for (auto& c : o.components_) {
            std::erase(dyingComponents_, c.get());
            if (c->awake_) CallGuarded([&] { c->OnDestroy(); });
            Forget(*c);
        }
        return true;
    });
}

void Engine::Forget(Component& component) {
    auto* behaviour = dynamic_cast<MonoBehaviour*>(&component);
    if (!behaviour || behaviour->slot_ >= behaviours_.size() || behaviours_[behaviour->slot_] != behaviour) return;
    behaviours_[behaviour->slot_] = nullptr;
    ++freedBehaviours_;
    std::replace(pendingStart_.begin(), pendingStart_.end(), behaviour, static_cast<MonoBehaviour*>(nullptr));
}

} // namespace engine
