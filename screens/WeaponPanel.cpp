/*
 * Fills in the weapon side of a four-tab shop whose general flow sits in ShopPanel. Parallel
 * tables, indexed by tab number, link a tab to its list view, button, unlocked-weapon list and
 * info helper, and the overrides look up the entry for the tab they are given. Opening the panel
 * clears the weapon point by event and then selects the first tab.
 */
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

// The last number is the tab's first weapon index, in steps of nine. The row order is the tab
// number and must match kPlayerLists, kHelpers and the two arrays set in the constructor.
constexpr std::array<ShopTab, ShopPanel::kTabs> kWeaponTabs = {{
    {"Common", 500, "500", "500_An", 0},
    {"Survival", 1000, "1000", "1000_An", 9},
    {"Epic", 1500, "1500", "1500_An", 18},
    {"Legendary", 2000, "2000", "2000_An", 27},
}};

constexpr PlayerInfo::WeaponList PlayerInfo::*kPlayerLists[] = {
    &PlayerInfo::m_CommonInfoList, &PlayerInfo::m_SurvivalInfoList, &PlayerInfo::m_EpicInfoList,
    &PlayerInfo::m_LegendaryInfoList};
constexpr WeaponInfoHelper* (PlayerInfo::*kHelpers[])() const = {
    &PlayerInfo::GetWeaponInfoHelper, &PlayerInfo::GetSurvivalInfoHelper, &PlayerInfo::GetEpicInfoHelper,
    &PlayerInfo::GetLegendaryInfoHelper};

} // namespace

// Stores the addresses of the members, not their values, so references that are assigned after
// construction are still seen through the arrays.
WeaponPanel::WeaponPanel() {
    m_TabLists = {&m_WeaponListView, &m_SurvivalListView, &m_EpicListView, &m_LegendaryListView};
    m_TabButtons = {&m_CommonButton, &m_SurvivalButton, &m_EpicButton, &m_LegendaryButton};
}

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

int WeaponPanel::TabCount(int tab) const { return CountOf(kPlayerLists[tab]); }

bool WeaponPanel::IsUnlocked(int tab, int position) const { return UnlockedAt(kPlayerLists[tab], position); }

// Turns the position within a tab into an index over all weapons: tab 2, position 4 becomes 18 + 4
// = 22. IsUnlocked takes the plain position instead, because its lists are kept per tab.
void WeaponPanel::BindCell(int tab, engine::RectTransform* root, int position) {
    BindTo<WeaponButton>(kHelpers[tab], root, TabTable()[tab].firstIndex + position);
}

} // namespace QX
