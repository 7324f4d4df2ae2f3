/*
 * Supplies the arithmetic by which a list base places equal cells in one line. The template's
 * size, read in Init, plus the spacing gives the pitch behind the visible count, the first index
 * and the content size; item positions also use the base's content size.
 */
#include "ui/SingleLineLayout.h"

#include "ui/ListTemplateSize.h"

namespace QX {

template <class List>
void SingleLineLayout<List>::Init() {
    List::Init();
    m_ItemSize = TemplateItemSize(this->itemPrefab.get(), this->gameObject().name());
    m_Items.Clear();
}

template <class List>
void SingleLineLayout<List>::AdjustViewportSize(engine::Vector2 size) {
    if (alignment != Alignment::Mid || !this->viewPort) return;
    // Being smaller on either axis is enough. A 300 by 200 content puts the viewport at (-150,
    // 100).
    if (size.x < this->scrollRectSize.x || size.y < this->scrollRectSize.y) {
        this->viewPort->set_sizeDelta(size);
        this->viewPort->set_anchoredPosition({-size.x / 2, size.y / 2});
    }
}

template <class List>
int SingleLineLayout<List>::GetMaxShowItemNum() {
    // A 400 high view with 90 high cells and a gap of 10 holds 4, plus 1 for the cell that shows
    // when both ends are cut.
    if (this->layout == Layout::Vertical)
        return List::CeilDiv(this->scrollRectSize.y, m_ItemSize.y + this->spacing.y) + 1;
    return List::CeilDiv(this->scrollRectSize.x, m_ItemSize.x + this->spacing.x) + 1;
}

template <class List>
int SingleLineLayout<List>::GetStartIndex() {
    const engine::Vector2 position = this->contentPosition();
    // Scrolling forward raises y but lowers x, hence the minus sign. An index outside the list
    // becomes 0.
    const int first = this->layout == Layout::Vertical ? List::TruncDiv(position.y, m_ItemSize.y + this->spacing.y)
                                                       : List::TruncDiv(-position.x, m_ItemSize.x + this->spacing.x);
    return first >= 0 && first < this->lstCount ? first : 0;
}

template <class List>
engine::Vector2 SingleLineLayout<List>::GetContentSize() {
    const auto n = static_cast<float>(this->lstCount);
    // There is one gap fewer than cells, and an empty list has none instead of minus one.
    const float gaps = this->lstCount > 0 ? n - 1 : 0;
    if (this->layout == Layout::Vertical) return {this->scrollRectSize.x, n * m_ItemSize.y + gaps * this->spacing.y};
    return {n * m_ItemSize.x + gaps * this->spacing.x, this->scrollRectSize.y};
}

template <class List>
engine::Vector2 SingleLineLayout<List>::GetItemAnchorPos(int index) {
    const float w = m_ItemSize.x, h = m_ItemSize.y;
    const engine::Vector2 area = this->contentSize();
    const engine::Vector2 gap = this->spacing, inset = this->padding;
    const auto i = static_cast<float>(index);
    // Measured from the content's centre: three 90 high cells with gaps of 10 fill 290 and sit at
    // 100, 0 and -100 before padding.
    if (this->layout == Layout::Vertical)
        return {inset.x + AlignedOffset(alignment, this->layout, area.x, w),
                area.y / 2 - h / 2 - i * (h + gap.y) + inset.y};
    return {w / 2 - area.x / 2 + i * (w + gap.x) + inset.x,
            inset.y + AlignedOffset(alignment, this->layout, area.y, h)};
}

template <class List>
engine::GameObject* SingleLineLayout<List>::GetItemGameObject(engine::RectTransform* parent, int index) {
    return m_Items.Get(parent, index, this->itemPrefab.get());
}

template <class List>
void SingleLineLayout<List>::HideNonuseableItems() {
    m_Items.HideFrom(this->GetCurrentShowItemNum());
}

// The template bodies are visible only here, so another list base needs its own line here and in
// the header.
template class SingleLineLayout<IUListView>;
template class SingleLineLayout<IUTaskListView>;

} // namespace QX
