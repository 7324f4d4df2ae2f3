#include "resources/GameObjectPoolStrategy.h"

#include "engine/core/GameObject.h"
#include "framework/LayerDefine.h"
#include "ui/UITools.h"

namespace QX {

void DefaultPoolStrategy::ProcessContainer(engine::GameObject* container) {
    if (container) container->SetActive(false);
}

void UIPoolStrategy::ProcessContainer(engine::GameObject* container) {
    UITools::SetGameObjectLayer(container, LayerDefine::LAYER_HIDE_UI);
}

void UIPoolStrategy::OnAllocate(engine::GameObject* obj) {
    UITools::SetGameObjectLayer(obj, LayerDefine::LAYER_UI);
}

void UIPoolStrategy::OnRecycle(engine::GameObject* obj) {
    UITools::SetGameObjectLayer(obj, LayerDefine::LAYER_HIDE_UI);
}

} // namespace QX
