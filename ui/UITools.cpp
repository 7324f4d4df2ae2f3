#include "ui/UITools.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"

namespace QX {

namespace {

template <class T>
void SetEnabledInHierarchy(engine::GameObject* root, bool state) {
    if (!root) return;
    for (T* component : root->GetComponentsInChildren<T>(true)) component->set_enabled(state);
}

void SetLayerRecursively(engine::Transform* transform, int layer) {
    transform->gameObject().set_layer(layer);
    for (int i = 0; i < transform->childCount(); ++i) SetLayerRecursively(transform->GetChild(i), layer);
}

} // namespace

void UITools::SetGameObjectLayer(engine::GameObject* root, int layer) {
    if (root) SetLayerRecursively(&root->transform(), layer);
}

void UITools::SetGraphicRaycasterState(engine::GameObject* root, bool state) {
    SetEnabledInHierarchy<engine::GraphicRaycaster>(root, state);
}

void UITools::SetCanvasState(engine::GameObject* root, bool state) {
    SetEnabledInHierarchy<engine::Canvas>(root, state);
}

} // namespace QX
