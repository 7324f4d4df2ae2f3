#pragma once
// The single-line layout: one column (vertical) or one row (horizontal) of cells of one size.
// One layout serves both list bases (the plain list and the task list).
#include "ui/IUListView.h"
#include "ui/IUTaskListView.h"
#include "ui/ListAlignment.h"
#include "ui/ListItemStore.h"

namespace QX {

template <class List>
class SingleLineLayout : public List {
public:
    Alignment alignment = Alignment::Left;

    engine::Vector2 itemSize() const { return m_ItemSize; }

protected:
    void Init() override;
    // A middle-aligned list whose content is smaller than the view gives its viewport the
    // content's size.
    void AdjustViewportSize(engine::Vector2 contentSize) override;
    int GetMaxShowItemNum() override;
    engine::Vector2 GetContentSize() override;
    engine::Vector2 GetItemAnchorPos(int index) override;
    int GetStartIndex() override;
    engine::GameObject* GetItemGameObject(engine::RectTransform* parent, int index) override;
    void HideNonuseableItems() override;
    engine::Vector2 GetItemSize(int) override { return m_ItemSize; }

private:
    ListItemStore m_Items;
    engine::Vector2 m_ItemSize;
};

extern template class SingleLineLayout<IUListView>;
extern template class SingleLineLayout<IUTaskListView>;

} // namespace QX
