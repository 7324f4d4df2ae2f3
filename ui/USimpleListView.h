#pragma once
// The single-line layout: one column (vertical) or one row (horizontal) of cells of one size.
#include "ui/IUListView.h"
#include "ui/ListAlignment.h"
#include "ui/ListItemStore.h"

namespace QX {

class USimpleListView : public IUListView {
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

} // namespace QX
