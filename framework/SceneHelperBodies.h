#pragma once
// The renderer and collider half of the scene-object helper: a shader or a collider switch for
// a whole hierarchy, inactive objects included. A missing object does nothing.
#include <memory>

#include "engine/core/GameObject.h"

namespace engine {
class Shader;
} // namespace engine

namespace QX::Helper {

// Sets the shader on the own material of the object's renderer and of every renderer below.
void SetShaderRecursively(engine::GameObject* parent, const std::shared_ptr<engine::Shader>& s);
// Enables or disables every collider of the object and its descendants.
void SetCollider(engine::GameObject* go, bool hasColider);

} // namespace QX::Helper
