#include "screens/WeaponPanel.h"

#include "engine/types/TypeRegistry.h"
#include "gameplay/PlayerInfo.h"
#include "screens/ShopCells.h"

ENGINE_CLASS(QX::WeaponPanel, QX::ShopPanel) {
    using W = QX::WeaponPanel;
    c.Field("m_WeaponListView", &W::m_WeaponListView);
    c.Field("m_SurvivalListView", &W::m_SurvivalListView);
    c.Field("m_EpicListView", &W::m_EpicListView);
    c.Field("m_LegendaryListView", &W::m_LegendaryListView);
    c.Field("m_CommonButton", &W::m_CommonButton);
    c.Field("m_SurvivalButton", &W::m_SurvivalButton);
    c.Field("m_EpicButton", &W::m_EpicButton);
    c.Field("m_LegendaryButton", &W::m_LegendaryButton);
    c.Method("CloseWeapon", &W::CloseWeapon);
}

namespace QX {

namespace {

constexpr std::array<ShopTab, ShopPanel::kTabs> kWeaponTabs = {{
    {"Common", 500, "500", "500_An", 0},
    {"Survival", 1000, "1000", "1000_An", 9},
    {"Epic", 1500, "1500", "1500_An", 18},
    {"Legendary", 2000, "2000", "2000_An", 27},
}};

const PlayerInfo::WeaponList* PlayerListOf(int tab) {
    const PlayerInfo* player = PlayerInfoMgr::data();
    if (!player) return nullptr;
    switch (tab) {
    case 0: return &player->m_CommonInfoList;
    case 1: return &player->m_SurvivalInfoList;
    case 2: return &player->m_EpicInfoList;
    default: return &player->m_LegendaryInfoList;
    }
}

WeaponInfoHelper* HelperOf(int tab) {
    const PlayerInfo* player = PlayerInfoMgr::data();
    if (!player) return nullptr;
    switch (tab) {
    case 0: return player->GetWeaponInfoHelper();
    case 1: return player->GetSurvivalInfoHelper();
    case 2: return player->GetEpicInfoHelper();
    default: return player->GetLegendaryInfoHelper();
    }
}

} // namespace

void WeaponPanel::OnUIInit() {
    ShopPanel::OnUIInit();
    InitShop(EventID::WeaponUnlockEffect);
    RegisterEvent(EventID::UseWeapon, OnEvent(this, &WeaponPanel::RefreshWeaponUI));
}

void WeaponPanel::OnOpen() {
    ShopPanel::OnOpen();
    SendEvent(EventID::CloseWeaponPoint);
    SelectFirstTab();
}

void WeaponPanel::RefreshWeaponUI(std::int32_t, const ObjectArray&) { RefreshLists(); }

const std::array<ShopTab, ShopPanel::kTabs>& WeaponPanel::TabTable() { return kWeaponTabs; }

engine::Button* WeaponPanel::TabButton(int tab) const {
    const engine::Ref<engine::Button>* buttons[] = {&m_CommonButton, &m_SurvivalButton, &m_EpicButton, &m_LegendaryButton};
    return buttons[tab]->get();
}

IUListView* WeaponPanel::TabList(int tab) const {
    const engine::Ref<IUListView>* lists[] = {&m_WeaponListView, &m_SurvivalListView, &m_EpicListView, &m_LegendaryListView};
    return lists[tab]->get();
}

int WeaponPanel::TabCount(int tab) const {
    const auto* list = PlayerListOf(tab);
    return list ? static_cast<int>(list->size()) : 0;
}

bool WeaponPanel::IsUnlocked(int tab, int position) const {
    const auto* list = PlayerListOf(tab);
    return list && position < static_cast<int>(list->size()) && (*list)[position]->GetIsUnlock();
}

void WeaponPanel::BindCell(int tab, engine::RectTransform* root, int position) {
    WeaponInfoHelper* helper = HelperOf(tab);
    auto* cell = root ? root->gameObject().GetComponent<WeaponButton>() : nullptr;
    if (!helper || !cell) return;
    cell->SetUpgradeHandler(this, helper->GetWeaponHandlerByIndex(kWeaponTabs[tab].firstIndex + position));
}

} // namespace QX
