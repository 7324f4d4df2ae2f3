#pragma once
// The item shop: four tabs of nine items. A tap on a locked item the player can pay for buys
// it on the spot; the unlock button asks the level flow for a draw of a locked item of the
// shown tab.
#include "screens/ShopPanel.h"

namespace QX {

class FruitPanel : public ShopPanel {
public:
    FruitPanel();
    void OnUIInit() override;
    void OnOpen() override;
    // The end of the close animation.
    void CloseFruit() { CloseShop(); }
    // Event UnLockNewFruit: every list is drawn again.
    void RefreshFruitUI(std::int32_t key, const ObjectArray& args);
    static const std::array<ShopTab, kTabs>& TabTable();

    engine::Ref<IUListView> m_FruitListView;
    engine::Ref<IUListView> m_VegetableListView;
    engine::Ref<IUListView> m_PizzaListView;
    engine::Ref<IUListView> m_SweetListView;
    engine::Ref<engine::Button> m_FruitButton;
    engine::Ref<engine::Button> m_VegetableButton;
    engine::Ref<engine::Button> m_PizzaButton;
    engine::Ref<engine::Button> m_SweetButton;

protected:
    const std::array<ShopTab, kTabs>& Tabs() const override { return TabTable(); }
    int TabCount(int tab) const override;
    bool IsUnlocked(int tab, int position) const override;
    void BindCell(int tab, engine::RectTransform* root, int position) override;
    EventID DrawEvent() const override { return EventID::UnLockFruit; }
};

} // namespace QX
