/*
 * Registers the root's object references with the engine and steps counters for sort indexes and
 * parking positions, which are reusable only when released in reverse order.
 */
#include "ui/UIRoot.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/types/TypeRegistry.h"
#include "engine/ui/Canvas.h"

ENGINE_CLASS(QX::UIRoot, engine::MonoBehaviour) {
    c.Field("m_PanelRoot", &QX::UIRoot::m_PanelRoot);
    c.Field("m_HideRoot", &QX::UIRoot::m_HideRoot);
    c.Field("m_UICamera", &QX::UIRoot::m_UICamera);
    c.Field("m_RootCanvas", &QX::UIRoot::m_RootCanvas);
}

namespace QX {

std::int32_t UIRoot::RequireNextPanelSortingOrder(PanelType panelType) {
    switch (panelType) {
    case PanelType::Bottom: return 0;
    // Steps before returning, so the first Auto index is 20.
    case PanelType::Auto: return m_AutoPanelOrder += kBandStep;
    case PanelType::Top: return m_TopPanelOrder += kBandStep;
    }
    return m_AutoPanelOrder;
}

void UIRoot::ReleasePanelSortingOrder(std::int32_t sortingIndex) {
    // With 20 and 30 out, releasing 20 first changes nothing; releasing 30 then leaves the counter
    // at 20, so 30 comes next.
    if (sortingIndex == m_AutoPanelOrder) m_AutoPanelOrder = sortingIndex - kBandStep;
    else if (sortingIndex == m_TopPanelOrder) m_TopPanelOrder = sortingIndex - kBandStep;
}

engine::Vector3 UIRoot::RequireNextFreePos() {
    m_NextFreePos.y += kParkStep;
    return m_NextFreePos;
}

void UIRoot::ReleaseFreePos(engine::Vector3 position) {
    // Compares y exactly, so callers must return the height unchanged.
    if (position.y == m_NextFreePos.y) m_NextFreePos.y -= kParkStep;
}

} // namespace QX
