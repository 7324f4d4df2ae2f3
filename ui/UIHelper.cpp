/*
 * Changes UI objects in place through the components they carry, and keeps nothing between calls
 * but a reusable raycast list. Null objects are ignored, and nodes without the wanted component
 * are passed over. AddUIEffect takes its sorting order from GetLayerOffset.
 */
#include "ui/UIHelper.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace QX {

void UIHelper::AttachUI(engine::GameObject* go, engine::Transform* parent) {
    if (!go) return;
    auto* rect = go->GetComponent<engine::RectTransform>();
    if (!rect) return;
    const engine::Vector2 position = rect->anchoredPosition();
    const engine::Vector2 size = rect->sizeDelta();
    const engine::Vector3 scale = go->transform().localScale();
    const engine::Quaternion rotation = go->transform().rotation();
    // The layout is read before the move and written back after it, because a new parent can
    // change it. The rotation is the world one, so it has to be set once the parent is in place.
    go->transform().SetParent(parent, false);
    rect->set_anchoredPosition(position);
    rect->set_sizeDelta(size);
    go->transform().set_localScale(scale);
    go->transform().set_rotation(rotation);
}

void UIHelper::SetUINodeColor(engine::GameObject* uiObj, engine::Color color) {
    if (!uiObj) return;
    // The colour replaces the alpha too, so a node faded to 0.3 goes to 1 under SetUINodeNormal.
    if (auto* image = uiObj->GetComponent<engine::Image>()) image->set_color(color);
    if (auto* text = uiObj->GetComponent<engine::Text>()) text->set_color(color);
    engine::Transform& node = uiObj->transform();
    for (int i = 0; i < node.childCount(); ++i) SetUINodeColor(&node.GetChild(i)->gameObject(), color);
}

bool UIHelper::IsPointOverGameObjectMobile() {
    if (engine::Input::touchCount() == 0) return false;
    // One list for every test: pointer tests run one at a time on the main thread.
    static std::vector<engine::RaycastResult> m_TestCache;
    engine::EventSystem::RaycastAll(engine::Input::GetTouch(0).position, m_TestCache);
    const bool over = !m_TestCache.empty();
    m_TestCache.clear();
    return over;
}

std::int32_t UIEffectHelper::GetLayerOffset(engine::Transform* parent, std::int32_t offsetOrder) {
    if (!parent) return offsetOrder;
    auto* canvas = parent->gameObject().GetComponentInParent<engine::Canvas>(true);
    // Under a canvas at order 30 an offset of 2 gives 32; with no canvas the offset alone is the
    // order.
    return canvas ? canvas->sortingOrder() + offsetOrder : offsetOrder;
}

void UIEffectHelper::AddUIEffect(engine::Transform* parent, engine::GameObject* effectRoot, std::int32_t offsetOrder) {
    if (!parent || !effectRoot) return;
    const std::int32_t order = GetLayerOffset(parent, offsetOrder);
    effectRoot->transform().SetParent(parent, true);
    // The renderers share one order, worked out at this moment; if the canvas order changes later,
    // the effect needs another call.
    for (engine::Renderer* renderer : effectRoot->GetComponentsInChildren<engine::Renderer>(true))
        renderer->set_sortingOrder(order);
}

} // namespace QX
