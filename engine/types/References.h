#pragma once
// How object references inside serialised fields are written and read back. Written
// references carry the target's handle; on a clone they are rebound through the map from
// original to copy. Templates write references as paths from their root ("Menu/Text"),
// with ":Type" naming a component on that object ("Menu/Text:Text", ":Text" on the root).
#include <string>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "engine/core/Object.h"

namespace engine {

class Transform;

class ReferenceContext {
public:
    // Paths are resolved below root; without one only handles can be read.
    explicit ReferenceContext(Transform* root = nullptr) : root_(root) {}

    void Map(const Object* original, Object* copy) { copies_[original] = copy; }
    Object* CopyOf(const Object* original) const;

    nlohmann::json Write(const Object* target) const;
    // Null for a JSON null; sets error when the value names nothing that exists.
    Object* Read(const nlohmann::json& value, std::string& error) const;

private:
    Object* ResolvePath(const std::string& reference, std::string& error) const;

    Transform* root_;
    std::unordered_map<const Object*, Object*> copies_;
};

} // namespace engine
