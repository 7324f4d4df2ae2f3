#pragma once
// Whole-hierarchy switches the panel manager and the pools apply to a panel or a clone at once.
// Inactive objects are included, so a parked or hidden hierarchy wakes up in the right state.

namespace engine {
class GameObject;
}

namespace QX {

class UITools {
public:
    static void SetGameObjectLayer(engine::GameObject* root, int layer);
    static void SetGraphicRaycasterState(engine::GameObject* root, bool state);
    static void SetCanvasState(engine::GameObject* root, bool state);
};

} // namespace QX
