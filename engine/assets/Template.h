#pragma once
// Templates (prefabs): a tree of objects with components and field values, read from JSON:
//
//   {"name": "Panel", "layer": 5, "tag": "Untagged", "active": true,
//    "rect": {...RectTransform fields...},
//    "components": [{"type": "Text", "fields": {"text": "Hi", "target": "Child:Image"}}],
//    "children": [ ...nodes... ]}
//
// A field that references an object of the template gives its path from the template root
// ("Menu/Label"); ":Type" picks a component on it ("Menu/Label:Text", ":Text" on the root).
// References are bound anew on every instance. A "Transform" entry sets the object's own
// transform (localPosition, localEulerAngles, localScale).
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"

namespace engine {

class Template {
public:
    // Null, with an error line naming source, when the text is not a valid template (bad
    // JSON, wrong shapes, a component class the registry cannot create).
    static std::shared_ptr<const Template> Parse(const std::string& text, const std::string& source);

    const std::string& source() const { return source_; }
    const std::string& name() const { return name_; }

    // A new instance, named "<name>(Clone)" like any copy, or with the template's own name.
    // Awake and OnEnable run inside the call when it lands active in the hierarchy.
    GameObject* Instantiate(Transform* parent = nullptr, bool keepName = false) const;

private:
    Template(nlohmann::json root, std::string source);

    nlohmann::json root_;
    std::string source_;
    std::string name_;
};

} // namespace engine
