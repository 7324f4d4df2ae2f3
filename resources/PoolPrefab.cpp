/*
 * Clones either a scene object or a loaded template and gives the copy the source's world
 * placement under a parent. The scene object is tried first.
 */
#include "resources/PoolPrefab.h"

#include <cmath>

#include "engine/types/Instantiate.h"

namespace QX {

namespace {

// Returns the value undivided when the divisor is almost zero, so a flattened parent does not give
// an infinite scale.
float Divide(float value, float by) { return std::fabs(by) > 1e-12f ? value / by : value; }

} // namespace

engine::GameObject* PoolPrefab::CloneUnder(engine::Transform* parent) const {
    engine::GameObject* clone = nullptr;
    engine::Vector3 position, scale;
    engine::Quaternion rotation;
    if (engine::GameObject* original = m_Object.get()) {
        position = original->transform().position();
        rotation = original->transform().rotation();
        scale = original->transform().lossyScale();
        clone = engine::Instantiate(original, parent);
    } else if (m_Template) {
        // A template's root placement is its world placement once cloned at the top.
        clone = m_Template->Instantiate(parent);
        if (!clone) return nullptr;
        position = clone->transform().localPosition();
        rotation = clone->transform().localRotation();
        scale = clone->transform().localScale();
    }
    // With no parent the clone keeps the placement that instantiating gave it.
    if (!clone || !parent) return clone;
    engine::Transform& placed = clone->transform();
    placed.set_position(position);
    placed.set_rotation(rotation);
    // World scale is divided by the parent's per axis: 3 under a parent of 2 becomes a local 1.5.
    const engine::Vector3 parentScale = parent->lossyScale();
    placed.set_localScale(
        {Divide(scale.x, parentScale.x), Divide(scale.y, parentScale.y), Divide(scale.z, parentScale.z)});
    return clone;
}

void PoolPrefab::Destroy() {
    if (engine::GameObject* object = m_Object.get()) engine::Object::Destroy(object);
    m_Object.reset();
    m_Template.reset();
}

} // namespace QX
