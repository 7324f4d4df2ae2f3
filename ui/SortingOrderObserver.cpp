/*
 * Copies a canvas's sorting order, plus an offset, to a renderer on request.
 */
#include "ui/SortingOrderObserver.h"

#include "engine/render/Renderer.h"
#include "engine/types/TypeRegistry.h"
#include "engine/ui/Canvas.h"

ENGINE_CLASS(QX::SortingOrderObserver, engine::MonoBehaviour) {
    c.Field("m_TargetCanvas", &QX::SortingOrderObserver::m_TargetCanvas);
    c.Field("m_OrderOffset", &QX::SortingOrderObserver::m_OrderOffset);
    c.Field("m_Renderer", &QX::SortingOrderObserver::m_Renderer);
}

namespace QX {

// Nothing is polled: the renderer keeps its order until the next call. Canvas order 10 with offset
// 2 gives 12.
void SortingOrderObserver::OnSortingOrderUpdate() {
    if (m_Renderer && m_TargetCanvas) m_Renderer->set_sortingOrder(m_TargetCanvas->sortingOrder() + m_OrderOffset);
}

} // namespace QX
