/*
 * Applies one setting to a whole object hierarchy: layers go through Helper, while raycasters and
 * canvases share one template that sets the enabled flag.
 */
#include "ui/UITools.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "framework/SceneHelper.h"

namespace QX {

namespace {

// T picks the component type to switch; a null root does nothing for either caller.
template <class T>
void SetEnabledInHierarchy(engine::GameObject* root, bool state) {
    if (!root) return;
    for (T* component : root->GetComponentsInChildren<T>(true)) component->set_enabled(state);
}

} // namespace

void UITools::SetGameObjectLayer(engine::GameObject* root, int layer) { Helper::SetLayerRecursively(root, layer); }

void UITools::SetGraphicRaycasterState(engine::GameObject* root, bool state) {
    SetEnabledInHierarchy<engine::GraphicRaycaster>(root, state);
}

void UITools::SetCanvasState(engine::GameObject* root, bool state) {
    SetEnabledInHierarchy<engine::Canvas>(root, state);
}

} // namespace QX
