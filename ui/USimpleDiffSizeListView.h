#pragma once
// The single-line layout whose cells may differ in size: the cell template's IUListItemView
// answers the size of each index. Every cell begins one spacing after the one before it.
#include "ui/IUListView.h"
#include "ui/IUListItemView.h"
#include "ui/ListAlignment.h"
#include "ui/ListItemStore.h"

namespace QX {

class USimpleDiffSizeListView : public IUListView {
public:
    Alignment alignment = Alignment::Left;

protected:
    void Init() override;
    int GetMaxShowItemNum() override;
    engine::Vector2 GetContentSize() override;
    engine::Vector2 GetItemAnchorPos(int index) override;
    int GetStartIndex() override;
    engine::GameObject* GetItemGameObject(engine::RectTransform* parent, int index) override;
    void HideNonuseableItems() override;
    engine::Vector2 GetItemSize(int index) override;

private:
    // The extent of entry k along the list's axis, with the spacing that comes with it.
    float Step(int index);

    ListItemStore m_Items;
    engine::Ref<IUListItemView> m_ItemView;
};

} // namespace QX
