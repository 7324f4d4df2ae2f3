#pragma once
// Helpers for UI objects: moving one under a new parent without disturbing its layout,
// tinting a whole subtree, telling whether the touch is over the UI, and lifting an effect's
// renderers to the sorting order of the canvas that holds it.
#include <cstdint>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace QX {

class UIHelper {
public:
    // Keeps the anchored position, size, scale and world rotation.
    static void AttachUI(engine::GameObject* go, engine::Transform* parent);
    // The images and texts of the object and of its whole subtree, inactive ones included.
    static void SetUINodeColor(engine::GameObject* uiObj, engine::Color color);
    static void SetUINodeGrey(engine::GameObject* uiObj) { SetUINodeColor(uiObj, {0.5f, 0.5f, 0.5f, 1}); }
    static void SetUINodeNormal(engine::GameObject* uiObj) { SetUINodeColor(uiObj, {1, 1, 1, 1}); }
    // The first touch over any UI element; a mouse pointer does not count.
    static bool IsPointOverGameObject() { return IsPointOverGameObjectMobile(); }
    static bool IsPointOverGameObjectMobile();
};

class UIEffectHelper {
public:
    static void AddUIEffect(engine::Transform* parent, engine::GameObject* effectRoot, std::int32_t offsetOrder);
    static std::int32_t GetLayerOffset(engine::Transform* parent, std::int32_t offsetOrder);
};

} // namespace QX
