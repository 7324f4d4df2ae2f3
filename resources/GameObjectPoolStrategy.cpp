/*
 * Idle clones are hidden either through one inactive container or by moving each object's whole
 * hierarchy between two layers.
 */
#include "resources/GameObjectPoolStrategy.h"

#include "engine/core/GameObject.h"
#include "framework/LayerDefine.h"
#include "framework/SceneHelper.h"

namespace QX {

void DefaultPoolStrategy::ProcessContainer(engine::GameObject* container) {
    // Done once for the container, so this strategy needs no work per clone.
    if (container) container->SetActive(false);
}

void UIPoolStrategy::ProcessContainer(engine::GameObject* container) {
    Helper::SetLayerRecursively(container, LayerDefine::LAYER_HIDE_UI);
}

void UIPoolStrategy::OnAllocate(engine::GameObject* obj) { Helper::SetLayerRecursively(obj, LayerDefine::LAYER_UI); }

void UIPoolStrategy::OnRecycle(engine::GameObject* obj) {
    Helper::SetLayerRecursively(obj, LayerDefine::LAYER_HIDE_UI);
}

} // namespace QX
