#pragma once
// The grid layout: rows of cells of one size, filled row by row (vertical lists) or column
// by column (horizontal lists). One layout serves both list bases (the plain list and the
// task list), so it is written once over the base it extends.
#include <algorithm>

#include "ui/IUListView.h"
#include "ui/IUTaskListView.h"
#include "ui/ListItemStore.h"

namespace QX {

template <class List>
class GridLayout : public List {
public:
    // Cells per row and per column; 0 or less: as many as fit.
    int m_MaxRow = 0;
    int m_MaxCol = 0;

    int numPerRow() const { return m_NumPerRow; }
    int numPerColumn() const { return m_NumPerColumn; }
    engine::Vector2 itemSize() const { return m_ItemSize; }

protected:
    void Init() override;
    int GetMaxShowItemNum() override;
    engine::Vector2 GetContentSize() override;
    engine::Vector2 GetItemAnchorPos(int index) override;
    int GetStartIndex() override;
    engine::GameObject* GetItemGameObject(engine::RectTransform* parent, int index) override;
    void HideNonuseableItems() override;
    engine::Vector2 GetItemSize(int) override { return m_ItemSize; }

private:
    // The counts as the arithmetic uses them: a grid too small for one cell still lays out
    // one per line instead of dividing by zero.
    int perRow() const { return std::max(m_NumPerRow, 1); }
    int perColumn() const { return std::max(m_NumPerColumn, 1); }

    ListItemStore m_Items;
    int m_NumPerRow = 0;
    int m_NumPerColumn = 0;
    engine::Vector2 m_ItemSize;
};

extern template class GridLayout<IUListView>;
extern template class GridLayout<IUTaskListView>;

} // namespace QX
