/*
 * Applies a shader or a collider switch across an object's whole hierarchy, doing nothing for a
 * null object.
 */
#include "framework/SceneHelperBodies.h"

#include "engine/render/Renderer.h"
#include "framework/GameExtensions.h"

namespace QX::Helper {

void SetShaderRecursively(engine::GameObject* parent, const std::shared_ptr<engine::Shader>& s) {
    if (!parent) return;
    // A renderer that gives no material is skipped.
    for (engine::Renderer* renderer : parent->GetComponentsInChildren<engine::Renderer>(true))
        if (std::shared_ptr<engine::Material> material = renderer->material()) material->set_shader(s);
}

void SetCollider(engine::GameObject* go, bool hasColider) {
    if (go) GameExtensions::SetColliderEnable(*go, hasColider);
}

} // namespace QX::Helper
