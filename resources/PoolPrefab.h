#pragma once
// The template a pool clones: a loaded template, or an object of the scene (such as a cell
// or item kept inside a panel). Either way a clone lands under a given parent with the
// template's world placement, and wakes only if that parent is active.
#include <memory>

#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace QX {

class PoolPrefab {
public:
    PoolPrefab() = default;
    PoolPrefab(std::nullptr_t) {}
    PoolPrefab(engine::GameObject* object) : m_Object(object) {}
    PoolPrefab(std::shared_ptr<const engine::Template> loaded) : m_Template(std::move(loaded)) {}

    // A template that is there: a loaded one, or a scene object not yet destroyed.
    explicit operator bool() const { return m_Template || m_Object; }
    engine::GameObject* sceneObject() const { return m_Object.get(); }

    // The clone, or none when there is no template.
    engine::GameObject* CloneUnder(engine::Transform* parent) const;
    // Destroys a scene-object template; a loaded one is only let go.
    void Destroy();

private:
    std::shared_ptr<const engine::Template> m_Template;
    engine::Ref<engine::GameObject> m_Object;
};

} // namespace QX
