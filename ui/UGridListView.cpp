#include "ui/UGridListView.h"

#include "engine/core/Log.h"
#include "engine/types/TypeRegistry.h"
#include "ui/ListTemplateSize.h"

ENGINE_CLASS(QX::UGridListView, QX::IUListView) {
    c.Field("m_MaxRow", &QX::UGridListView::m_MaxRow);
    c.Field("m_MaxCol", &QX::UGridListView::m_MaxCol);
}

namespace QX {

void UGridListView::Init() {
    IUListView::Init();
    m_ItemSize = TemplateItemSize(itemPrefab.get(), gameObject().name());
    m_NumPerRow = m_MaxRow;
    m_NumPerColumn = m_MaxCol;
    if (m_MaxRow <= 0) m_NumPerRow = TruncDiv(scrollRectSize.x, m_ItemSize.x + spacing.x);
    if (m_MaxCol <= 0) m_NumPerColumn = TruncDiv(scrollRectSize.y, m_ItemSize.y + spacing.y);
    if (m_NumPerRow <= 0 || m_NumPerColumn <= 0)
        engine::EngineLog::Error("ScrollRect size is too small to contain even one item");
    m_Items.Clear();
}

int UGridListView::GetMaxShowItemNum() {
    if (layout == Layout::Vertical) return perRow() * (TruncDiv(scrollRectSize.y, m_ItemSize.y) + 2);
    return perColumn() * (TruncDiv(scrollRectSize.x, m_ItemSize.x) + 2);
}

int UGridListView::GetStartIndex() {
    const engine::Vector2 position = contentPosition();
    const int first = layout == Layout::Vertical ? perRow() * TruncDiv(position.y, m_ItemSize.y + spacing.y)
                                                 : perColumn() * TruncDiv(-position.x, m_ItemSize.x + spacing.x);
    return first >= 0 && first < lstCount ? first : 0;
}

engine::Vector2 UGridListView::GetContentSize() {
    const float w = m_ItemSize.x, h = m_ItemSize.y;
    if (layout == Layout::Vertical) {
        const int rows = (lstCount + perRow() - 1) / perRow();
        return {scrollRectSize.x, h * static_cast<float>(rows) + (rows > 0 ? spacing.y * static_cast<float>(rows - 1) : 0)};
    }
    const int columns = (lstCount + perColumn() - 1) / perColumn();
    return {w * static_cast<float>(columns) + (columns > 0 ? spacing.x * static_cast<float>(columns - 1) : 0),
            scrollRectSize.y};
}

engine::Vector2 UGridListView::GetItemAnchorPos(int index) {
    const float w = m_ItemSize.x, h = m_ItemSize.y;
    const engine::Vector2 area = contentSize();
    int column, row;
    float x;
    if (layout == Layout::Vertical) {
        column = index % perRow();
        row = index / perRow();
        x = static_cast<float>(column) * (w + spacing.x) - (area.x - w) / 2 + padding.x;
    } else {
        column = index / perColumn();
        row = index % perColumn();
        x = w / 2 - area.x / 2 + static_cast<float>(column) * (w + spacing.x) + padding.x;
    }
    const float y = area.y / 2 - h / 2 - static_cast<float>(row) * (h + spacing.y) + padding.y;
    return {x, y};
}

engine::GameObject* UGridListView::GetItemGameObject(engine::RectTransform* parent, int index) {
    return m_Items.Get(parent, index, itemPrefab.get());
}

void UGridListView::HideNonuseableItems() { m_Items.HideFrom(lstCount); }

} // namespace QX
