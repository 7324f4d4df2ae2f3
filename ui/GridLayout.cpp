/*
 * Turns a scroll position into the first cell to show, and an index into a place, for a grid whose
 * cells share one size. Init fixes that size and the cells per line, and the other calculations
 * build on them. IUListView calls these overrides while redrawing and sets the content size before
 * it asks for positions.
 */
#include "ui/GridLayout.h"

#include "engine/core/Log.h"
#include "ui/ListTemplateSize.h"

namespace QX {

template <class List>
void GridLayout<List>::Init() {
    List::Init();
    m_ItemSize = TemplateItemSize(this->itemPrefab.get(), this->gameObject().name());
    m_NumPerRow = m_MaxRow;
    m_NumPerColumn = m_MaxCol;
    // Needs the size measured by the base Init. Each cell counts with one gap: 350 wide, with
    // cells of 100 and gaps of 10, gives 350 / 110, so 3.
    if (m_MaxRow <= 0) m_NumPerRow = List::TruncDiv(this->scrollRectSize.x, m_ItemSize.x + this->spacing.x);
    if (m_MaxCol <= 0) m_NumPerColumn = List::TruncDiv(this->scrollRectSize.y, m_ItemSize.y + this->spacing.y);
    if (m_NumPerRow <= 0 || m_NumPerColumn <= 0)
        engine::EngineLog::Error("ScrollRect size is too small to contain even one item");
    m_Items.Clear();
}

template <class List>
int GridLayout<List>::GetMaxShowItemNum() {
    // Two extra lines cover those cut off at the edges: height 400, cells 100 high and 3 per row
    // give 3 * (4 + 2) = 18.
    if (this->layout == Layout::Vertical) return perRow() * (List::TruncDiv(this->scrollRectSize.y, m_ItemSize.y) + 2);
    return perColumn() * (List::TruncDiv(this->scrollRectSize.x, m_ItemSize.x) + 2);
}

template <class List>
int GridLayout<List>::GetStartIndex() {
    const engine::Vector2 position = this->contentPosition();
    // Scrolled down by 250 with lines of 100 + 10, two lines are past, so at 3 per row the first
    // index is 6.
    const int first = this->layout == Layout::Vertical
                          ? perRow() * List::TruncDiv(position.y, m_ItemSize.y + this->spacing.y)
                          : perColumn() * List::TruncDiv(-position.x, m_ItemSize.x + this->spacing.x);
    return first >= 0 && first < this->lstCount ? first : 0;
}

template <class List>
engine::Vector2 GridLayout<List>::GetContentSize() {
    const float w = m_ItemSize.x, h = m_ItemSize.y;
    const engine::Vector2 gap = this->spacing;
    if (this->layout == Layout::Vertical) {
        // Rounds up: 7 items at 3 per row take (7 + 2) / 3 = 3 rows, 320 high with cells of 100
        // and gaps of 10. An empty list has 0 rows and no height.
        const int rows = (this->lstCount + perRow() - 1) / perRow();
        return {this->scrollRectSize.x,
                h * static_cast<float>(rows) + (rows > 0 ? gap.y * static_cast<float>(rows - 1) : 0)};
    }
    const int columns = (this->lstCount + perColumn() - 1) / perColumn();
    return {w * static_cast<float>(columns) + (columns > 0 ? gap.x * static_cast<float>(columns - 1) : 0),
            this->scrollRectSize.y};
}

template <class List>
engine::Vector2 GridLayout<List>::GetItemAnchorPos(int index) {
    const float w = m_ItemSize.x, h = m_ItemSize.y;
    // Positions run from the content's centre to the cell's centre: in a 320 by 320 content with 3
    // per row, index 4 is column 1, row 1 and lands at (0, 0) without padding.
    const engine::Vector2 area = this->contentSize();
    const engine::Vector2 gap = this->spacing, inset = this->padding;
    int column, row;
    float x;
    if (this->layout == Layout::Vertical) {
        column = index % perRow();
        row = index / perRow();
        x = static_cast<float>(column) * (w + gap.x) - (area.x - w) / 2 + inset.x;
    } else {
        column = index / perColumn();
        row = index % perColumn();
        x = w / 2 - area.x / 2 + static_cast<float>(column) * (w + gap.x) + inset.x;
    }
    const float y = area.y / 2 - h / 2 - static_cast<float>(row) * (h + gap.y) + inset.y;
    return {x, y};
}

template <class List>
engine::GameObject* GridLayout<List>::GetItemGameObject(engine::RectTransform* parent, int index) {
    return m_Items.Get(parent, index, this->itemPrefab.get());
}

template <class List>
void GridLayout<List>::HideNonuseableItems() {
    m_Items.HideFrom(this->lstCount);
}

// The bodies above are visible only here, so another list base needs its own line here.
template class GridLayout<IUListView>;
template class GridLayout<IUTaskListView>;

} // namespace QX
