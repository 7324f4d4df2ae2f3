/*
 * Deep-copies a game object in two passes. Snapshot records the source tree, then CopyTree builds
 * matching objects and components and enters each pair in a ReferenceContext. Field values travel
 * after that, as JSON, from each original component to its copy, with references looked up in the
 * finished map. The root copy stays inactive until the fields are in.
 */
#include "engine/types/Instantiate.h"

#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/types/TypeRegistry.h"

namespace engine {
namespace {

using Copies = std::vector<std::pair<const Component*, Component*>>;

// The source tree as it stood before the copy began: the copy may be made inside it.
struct SourceNode {
    // Borrowed, so the source objects have to outlive the whole copy.
    const GameObject* object;
    std::vector<Component*> components;
    std::vector<SourceNode> children;
};

SourceNode Snapshot(const GameObject& object) {
    SourceNode node{&object, object.components(), {}};
    Transform& transform = object.transform();
    node.children.reserve(static_cast<std::size_t>(transform.childCount()));
    for (int i = 0; i < transform.childCount(); ++i)
        node.children.push_back(Snapshot(transform.GetChild(i)->gameObject()));
    return node;
}

// Builds the copy's objects and components; fields are filled once every copy exists, so
// references anywhere in the tree can be rebound.
void CopyTree(const SourceNode& source, GameObject& copy, ReferenceContext& map, Copies& components) {
    const GameObject& original = *source.object;
    copy.set_tag(original.tag());
    copy.set_layer(original.layer());
    map.Map(&original, &copy);
    map.Map(&original.transform(), &copy.transform());
    for (Component* component : source.components) {
        // The copy already has its own Transform, mapped above; placement is set directly, not
        // through fields.
        if (component == &original.transform()) continue;
        const ClassInfo* info = TypeRegistry::Of(*component);
        // A component skipped here gets no map entry, so a handle to it still reads back as the
        // original.
        if (!info || !info->creatable()) {
            EngineLog::Error("Instantiate: a component of '" + original.name() +
                             "' is of a class the registry cannot create; left out");
            continue;
        }
        auto made = TypeRegistry::Create<Component>(info->name());
        Component* added = copy.AddComponent(std::move(made));
        map.Map(component, added);
        components.emplace_back(component, added);
    }
    for (const SourceNode& childSource : source.children) {
        const GameObject& child = *childSource.object;
        GameObject* childCopy = GameObject::Create(child.name(), &copy.transform());
        childCopy->SetActive(child.activeSelf());
        Transform& t = childCopy->transform();
        t.set_localPosition(child.transform().localPosition());
        t.set_localRotation(child.transform().localRotation());
        t.set_localScale(child.transform().localScale());
        CopyTree(childSource, *childCopy, map, components);
    }
}

} // namespace

GameObject* Instantiate(const GameObject* original, Transform* parent) {
    ReferenceContext copies;
    return Instantiate(original, parent, copies);
}

GameObject* Instantiate(const GameObject* original, Transform* parent, ReferenceContext& copies) {
    if (!original || original->isDying()) {
        EngineLog::Error("Instantiate: the original is missing or destroyed");
        return nullptr;
    }
    // Has to come before Create: when parent is the original's own Transform, the clone becomes
    // one of its children, and a walk of the live tree would then meet the clone itself.
    SourceNode source = Snapshot(*original);
    // Built asleep, so that Awake sees the copied field values.
    GameObject* copy = GameObject::Create(original->name() + "(Clone)", parent);
    copy->SetActive(false);
    Transform& from = original->transform();
    Transform& to = copy->transform();
    if (parent) {
        to.set_localPosition(from.localPosition());
        to.set_localRotation(from.localRotation());
    } else {
        // World values keep a root copy where the original stands, even if the original sits under
        // a moved parent.
        to.set_position(from.position());
        to.set_rotation(from.rotation());
    }
    to.set_localScale(from.localScale());
    Copies components;
    CopyTree(source, *copy, copies, components);
    for (auto& [originalComponent, target] : components) {
        // ReferenceContext writes a reference as the original's handle and reads it back through
        // copies, so a link to a child becomes a link to the child's copy, while targets outside
        // the tree stay shared.
        Json fields = TypeRegistry::ReadFields(*originalComponent, copies);
        TypeRegistry::WriteFields(*target, fields, copies, "Instantiate '" + original->name() + "'");
    }
    copy->SetActive(original->activeSelf());
    return copy;
}

} // namespace engine
