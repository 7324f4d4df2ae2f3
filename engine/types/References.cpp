/*
 * Turns object pointers into JSON and back. Write emits handles; Read takes handles or paths, and
 * swaps a handle's target for its copy when the map holds one. A null result can be a valid null
 * reference, so failure is told by error.
 */
#include "engine/types/References.h"

#include "engine/core/GameObject.h"
#include "engine/types/TypeRegistry.h"

namespace engine {

Object* ReferenceContext::CopyOf(const Object* original) const {
    auto it = copies_.find(original);
    return it == copies_.end() ? nullptr : it->second;
}

nlohmann::json ReferenceContext::Write(const Object* target) const {
    if (!target) return nullptr;
    Handle handle = target->handle();
    // The nested braces build an object: index 12 and generation 3 give {"handle":[12,3]}.
    return {{"handle", {handle.index, handle.generation}}};
}

Object* ReferenceContext::Read(const nlohmann::json& value, std::string& error) const {
    if (value.is_null()) return nullptr;
    if (value.is_string()) return ResolvePath(value.get<std::string>(), error);
    // The checks run left to right, so no missing key or element is indexed; negative or
    // fractional numbers fall through to the error.
    if (value.is_object() && value.contains("handle") && value["handle"].is_array() && value["handle"].size() == 2 &&
        value["handle"][0].is_number_unsigned() && value["handle"][1].is_number_unsigned()) {
        Handle handle{value["handle"][0].get<std::uint32_t>(), value["handle"][1].get<std::uint32_t>()};
        Object* target = Object::FromHandle(handle);
        if (Object* copy = CopyOf(target)) return copy;
        return target;
    }
    error = "a reference must be null, a path or a handle";
    return nullptr;
}

Object* ReferenceContext::ResolvePath(const std::string& reference, std::string& error) const {
    if (!root_) {
        error = "path references need a root: '" + reference + "'";
        return nullptr;
    }
    std::size_t colon = reference.find(':');
    // "Menu/Text:Text" splits into path "Menu/Text" and type "Text"; ":Text" leaves an empty path,
    // meaning the root; without a colon the whole string is the path.
    std::string path = reference.substr(0, colon);
    Transform* at = path.empty() ? root_ : root_->Find(path);
    if (!at) {
        error = "no object at '" + path + "'";
        return nullptr;
    }
    if (colon == std::string::npos) return &at->gameObject();
    std::string typeName = reference.substr(colon + 1);
    for (Component* component : at->gameObject().components()) {
        const ClassInfo* info = TypeRegistry::Of(*component);
        // The name of a base class matches too, and the first match in component order wins.
        if (info && info->IsA(typeName)) return component;
    }
    error = "no " + typeName + " on '" + path + "'";
    return nullptr;
}

} // namespace engine
