#include "ui/USimpleListView.h"

#include "engine/types/TypeRegistry.h"
#include "ui/ListTemplateSize.h"

ENGINE_CLASS(QX::USimpleListView, QX::IUListView) { c.Field("alignment", &QX::USimpleListView::alignment); }

namespace QX {

void USimpleListView::Init() {
    IUListView::Init();
    m_ItemSize = TemplateItemSize(itemPrefab.get(), gameObject().name());
    m_Items.Clear();
}

void USimpleListView::AdjustViewportSize(engine::Vector2 size) {
    if (alignment != Alignment::Mid || !viewPort) return;
    if (size.x < scrollRectSize.x || size.y < scrollRectSize.y) {
        viewPort->set_sizeDelta(size);
        viewPort->set_anchoredPosition({-size.x / 2, size.y / 2});
    }
}

int USimpleListView::GetMaxShowItemNum() {
    if (layout == Layout::Vertical) return CeilDiv(scrollRectSize.y, m_ItemSize.y + spacing.y) + 1;
    return CeilDiv(scrollRectSize.x, m_ItemSize.x + spacing.x) + 1;
}

int USimpleListView::GetStartIndex() {
    const engine::Vector2 position = contentPosition();
    const int first = layout == Layout::Vertical ? TruncDiv(position.y, m_ItemSize.y + spacing.y)
                                                 : TruncDiv(-position.x, m_ItemSize.x + spacing.x);
    return first >= 0 && first < lstCount ? first : 0;
}

engine::Vector2 USimpleListView::GetContentSize() {
    const auto n = static_cast<float>(lstCount);
    const float gaps = lstCount > 0 ? n - 1 : 0;
    if (layout == Layout::Vertical) return {scrollRectSize.x, n * m_ItemSize.y + gaps * spacing.y};
    return {n * m_ItemSize.x + gaps * spacing.x, scrollRectSize.y};
}

engine::Vector2 USimpleListView::GetItemAnchorPos(int index) {
    const float w = m_ItemSize.x, h = m_ItemSize.y;
    const engine::Vector2 area = contentSize();
    const auto i = static_cast<float>(index);
    if (layout == Layout::Vertical)
        return {padding.x + AlignedOffset(alignment, layout, area.x, w), area.y / 2 - h / 2 - i * (h + spacing.y) + padding.y};
    return {w / 2 - area.x / 2 + i * (w + spacing.x) + padding.x, padding.y + AlignedOffset(alignment, layout, area.y, h)};
}

engine::GameObject* USimpleListView::GetItemGameObject(engine::RectTransform* parent, int index) {
    return m_Items.Get(parent, index, itemPrefab.get());
}

void USimpleListView::HideNonuseableItems() { m_Items.HideFrom(GetCurrentShowItemNum()); }

} // namespace QX
