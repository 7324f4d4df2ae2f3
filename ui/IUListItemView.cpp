/*
 * Answers a cell's size from its own rectangle, whatever the index, and looks that rectangle up on
 * first use.
 */
#include "ui/IUListItemView.h"

#include "engine/core/GameObject.h"
#include "engine/types/TypeRegistry.h"

ENGINE_CLASS(QX::IUListItemView, engine::MonoBehaviour) {}
ENGINE_CLASS(QX::UListItemView, QX::IUListItemView) {}

namespace QX {

engine::RectTransform* IUListItemView::rectTransform() {
    // An empty reference triggers the lookup, so no set-up call is needed.
    if (!m_RectTransform) m_RectTransform = &engine::EnsureRectTransform(gameObject());
    return m_RectTransform.get();
}

engine::Vector2 IUListItemView::GetItemSize(int) {
    const engine::Rect rect = rectTransform()->rect();
    return {rect.width, rect.height};
}

} // namespace QX
