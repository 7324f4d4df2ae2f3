/*
 * Turns JSON text into checked templates and builds object trees from them. Parse runs CheckNode
 * over the whole tree before a Template exists, so Build can read names, tags and component types
 * without testing them again. Instantiate works in two passes: Build creates the objects and
 * components and queues their field values, then the queue is written. The root stays inactive
 * until both passes are done.
 */
#include "engine/assets/Template.h"

#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/types/TypeRegistry.h"

namespace engine {
namespace {

using nlohmann::json;

constexpr const char* kRectClass = "RectTransform";

// Authored templates are a dozen levels deep; the limit keeps the checks, the build and the
// object tree's own walks off the end of the stack.
constexpr int kMaxDepth = 256;

// The first problem in a node, or empty when it is well formed. `path` is the node's parent
// path on entry and again on return: one buffer for the whole walk.
std::string CheckNode(const json& node, std::string& path, int depth) {
    if (!node.is_object()) return path + " is not an object";
    // A missing key passes: its lookup yields null and fails the type test, but contains() is
    // false, so just a present key of the wrong type is reported.
    auto wrongType = [&](const char* key, bool ok) { return node.contains(key) && !ok; };
    // Tested before the path grows, because value() with a string default throws when the stored
    // name is not a string.
    if (wrongType("name", node.value("name", json()).is_string())) return path + ": name must be a text";
    std::size_t parentLength = path.size();
    path += "/" + node.value("name", std::string("GameObject"));
    const std::string& at = path;
    // The root is depth 1, so 256 levels pass and a node at level 257 is refused before its
    // children are visited.
    if (depth > kMaxDepth) return at + ": nested deeper than " + std::to_string(kMaxDepth) + " levels";
    if (wrongType("tag", node.value("tag", json()).is_string())) return at + ": tag must be a text";
    if (wrongType("layer", node.value("layer", json()).is_number_integer())) return at + ": layer must be a number";
    if (wrongType("active", node.value("active", json()).is_boolean())) return at + ": active must be true or false";
    if (wrongType("rect", node.value("rect", json()).is_object())) return at + ": rect must be an object";
    if (node.contains("components")) {
        const json& components = node["components"];
        if (!components.is_array()) return at + ": components must be an array";
        for (const json& component : components) {
            if (!component.is_object() || !component.contains("type") || !component["type"].is_string())
                return at + ": every component needs a \"type\"";
            std::string type = component["type"].get<std::string>();
            const ClassInfo* info = TypeRegistry::Find(type);
            // Transform needs no registry entry, since Build uses the one the object already has
            // instead of creating it.
            bool builtIn = type == "Transform";
            if (!builtIn && (!info || !info->creatable() || !info->IsA("Component")))
                return at + ": unknown component '" + type + "'";
            if (component.contains("fields") && !component["fields"].is_object())
                return at + ": fields of " + type + " must be an object";
        }
    }
    if (node.contains("children")) {
        const json& children = node["children"];
        if (!children.is_array()) return at + ": children must be an array";
        for (const json& child : children)
            if (std::string problem = CheckNode(child, path, depth + 1); !problem.empty()) return problem;
    }
    // Cuts off this node's own part so that the next sibling starts from the parent path. An error
    // return skips this, as the whole walk ends there.
    path.resize(parentLength);
    return {};
}

// Field values waiting for the second pass. `fields` points into the template's JSON, which must
// not change while the queue is in use.
struct PendingFields {
    Ref<Component> component;
    const json* fields;
};

const json& Items(const json& node, const char* key) {
    // Static, so the reference returned for a missing key stays valid after the call.
    static const json none = json::array();
    return node.contains(key) ? node[key] : none;
}

// Expects a node that passed CheckNode. The caller names the object and sets its active state;
// this fills in the rest, and does the caller's part for each child before recursing.
void Build(const json& node, GameObject& object, std::vector<PendingFields>& pending) {
    object.set_tag(node.value("tag", std::string("Untagged")));
    object.set_layer(node.value("layer", 0));
    // Skipped when no such class is registered. Otherwise a component of that class, or of one
    // derived from it, is reused, and one is added just when there is none.
    if (node.contains("rect") && TypeRegistry::Find(kRectClass)) {
        Component* rect = nullptr;
        for (Component* c : object.components())
            if (const ClassInfo* info = TypeRegistry::Of(*c); info && info->IsA(kRectClass)) rect = c;
        if (!rect) rect = object.AddComponent(TypeRegistry::Create<Component>(kRectClass));
        pending.push_back({rect, &node["rect"]});
    }
    for (const json& entry : Items(node, "components")) {
        std::string type = entry["type"].get<std::string>();
        Component* component =
            type == "Transform" ? &object.transform() : object.AddComponent(TypeRegistry::Create<Component>(type));
        if (entry.contains("fields")) pending.push_back({component, &entry["fields"]});
    }
    for (const json& childNode : Items(node, "children")) {
        GameObject* child = GameObject::Create(childNode.value("name", std::string("GameObject")), &object.transform());
        child->SetActive(childNode.value("active", true));
        Build(childNode, *child, pending);
    }
}

} // namespace

// name_ reads the member root_, as the parameter has been moved from by then. This relies on root_
// being declared before name_.
Template::Template(json root, std::string source)
    : root_(std::move(root)), source_(std::move(source)), name_(root_.value("name", std::string("GameObject"))) {}

std::shared_ptr<const Template> Template::Parse(const std::string& text, const std::string& source) {
    // With exceptions off, a syntax error gives a discarded value instead of a throw.
    json root = json::parse(text, nullptr, false);
    if (root.is_discarded()) {
        EngineLog::Error("Template " + source + ": not valid JSON");
        return nullptr;
    }
    std::string path;
    if (std::string problem = CheckNode(root, path, 1); !problem.empty()) {
        EngineLog::Error("Template " + source + ": " + problem);
        return nullptr;
    }
    return std::shared_ptr<const Template>(new Template(std::move(root), source));
}

GameObject* Template::Instantiate(Transform* parent, bool keepName) const {
    // Built asleep so that Awake sees the field values and bound references.
    GameObject* root = GameObject::Create(keepName ? name_ : name_ + "(Clone)", parent);
    root->SetActive(false);
    try {
        std::vector<PendingFields> pending;
        Build(root_, *root, pending);
        // Writing starts once the full tree exists, so a field may refer to an object that comes
        // later in the JSON.
        ReferenceContext references(&root->transform());
        for (const PendingFields& p : pending)
            if (Component* component = p.component.get())
                TypeRegistry::WriteFields(*component, *p.fields, references, "Template " + source_);
    } catch (...) {
        // A component that cannot be made leaves no half-built object behind.
        Object::Destroy(root);
        throw;
    }
    root->SetActive(root_.value("active", true));
    return root;
}

} // namespace engine
