#pragma once
// The weapon shop: four tabs of nine knives. A tap on an unlocked knife equips it; the unlock
// button asks the level flow for a draw of a locked knife of the shown tab.
#include "screens/ShopPanel.h"

namespace QX {

class WeaponPanel : public ShopPanel {
public:
    WeaponPanel();
    void OnUIInit() override;
    void OnOpen() override;
    // The end of the close animation.
    void CloseWeapon() { CloseShop(); }
    // Event UseWeapon: the in-use marks move.
    void RefreshWeaponUI(std::int32_t key, const ObjectArray& args);
    static const std::array<ShopTab, kTabs>& TabTable();

    engine::Ref<IUListView> m_WeaponListView;
    engine::Ref<IUListView> m_SurvivalListView;
    engine::Ref<IUListView> m_EpicListView;
    engine::Ref<IUListView> m_LegendaryListView;
    engine::Ref<engine::Button> m_CommonButton;
    engine::Ref<engine::Button> m_SurvivalButton;
    engine::Ref<engine::Button> m_EpicButton;
    engine::Ref<engine::Button> m_LegendaryButton;

protected:
    const std::array<ShopTab, kTabs>& Tabs() const override { return TabTable(); }
    int TabCount(int tab) const override;
    bool IsUnlocked(int tab, int position) const override;
    void BindCell(int tab, engine::RectTransform* root, int position) override;
    EventID DrawEvent() const override { return EventID::UnLockWeapon; }
};

} // namespace QX
