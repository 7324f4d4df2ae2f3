/*
 * Lays out a single line of cells of varying size by asking the template's item view for the size
 * of an index. Content length, anchors and the visible range all add up Step() from entry 0, so
 * they have to agree on it. Nothing is cached, and the cost of a lookup grows with the index.
 */
#include "ui/USimpleDiffSizeListView.h"

#include "engine/types/TypeRegistry.h"
#include "ui/ListTemplateSize.h"

ENGINE_CLASS(QX::USimpleDiffSizeListView, QX::IUListView) {
    c.Field("alignment", &QX::USimpleDiffSizeListView::alignment);
}

namespace QX {

void USimpleDiffSizeListView::Init() {
    IUListView::Init();
    m_Items.Clear();
    m_ItemView = TemplateItemView(itemPrefab.get(), gameObject().name());
}

// Without an item view the size is zero, and Step() shrinks to the spacing alone.
engine::Vector2 USimpleDiffSizeListView::GetItemSize(int index) {
    IUListItemView* view = m_ItemView.get();
    return view ? view->GetItemSize(index) : engine::Vector2{};
}

float USimpleDiffSizeListView::Step(int index) {
    const engine::Vector2 size = GetItemSize(index);
    return layout == Layout::Vertical ? size.y + spacing.y : size.x + spacing.x;
}

engine::Vector2 USimpleDiffSizeListView::GetContentSize() {
    float length = 0;
    for (int k = 0; k < lstCount; ++k) length += Step(k);
    if (layout == Layout::Vertical) return {scrollRectSize.x, length};
    return {length, scrollRectSize.y};
}

// Offsets count from the middle of the content. With heights 100 and 50 and spacing 10 the content
// is 170 high: cell 0 sits at 85 + 50 - 110 = 25, cell 1 at 85 + 25 - 170 = -60, which leaves 10
// above each.
engine::Vector2 USimpleDiffSizeListView::GetItemAnchorPos(int index) {
    const engine::Vector2 size = GetItemSize(index);
    const engine::Vector2 area = contentSize();
    float through = 0;
    for (int k = 0; k <= index; ++k) through += Step(k);
    if (layout == Layout::Vertical)
        return {AlignedOffset(alignment, layout, area.x, size.x), area.y / 2 + size.y / 2 - through};
    return {-area.x / 2 - size.x / 2 + through, AlignedOffset(alignment, layout, area.y, size.y)};
}

// Returns the first entry whose running end lies beyond the scroll offset, or 0 if there is none.
// In a vertical list with steps 110 and 60 and spacing 10, offset 115 gives entry 0 (120 > 115)
// and offset 120 gives entry 1.
int USimpleDiffSizeListView::GetStartIndex() {
    const engine::Vector2 position = contentPosition();
    const bool vertical = layout == Layout::Vertical;
    const float scrolled = vertical ? position.y : -position.x;
    float sum = vertical ? spacing.y : -spacing.x;
    for (int k = 0; k < lstCount; ++k) {
        sum += Step(k);
        if (sum > scrolled) return k;
    }
    return 0;
}

int USimpleDiffSizeListView::GetMaxShowItemNum() {
    const float view = layout == Layout::Vertical ? scrollRectSize.y : scrollRectSize.x;
    int count = 0;
    float sum = 0;
    for (int k = GetStartIndex(); k < lstCount && sum < view; ++k, ++count) sum += Step(k);
    // One more than fills the view, since the first cell may be partly scrolled out; the result
    // can exceed lstCount.
    return count + 1;
}

engine::GameObject* USimpleDiffSizeListView::GetItemGameObject(engine::RectTransform* parent, int index) {
    return m_Items.Get(parent, index, itemPrefab.get());
}

void USimpleDiffSizeListView::HideNonuseableItems() { m_Items.HideFrom(lstCount); }

} // namespace QX
