/*
 * Supplies the item shop's contents: a table of four tabs, and two arrays that lead from a tab
 * number to the player's list and to the cell helper. The shared shop base drives the screen and
 * asks through the overrides how many cells a tab has, which are unlocked and how to bind one.
 * When the unlock event arrives, the lists are simply drawn again.
 */
#include "screens/FruitPanel.h"

#include "engine/types/TypeRegistry.h"
#include "gameplay/PlayerInfo.h"
#include "screens/ShopCells.h"

ENGINE_CLASS(QX::FruitPanel, QX::ShopPanel) {
    using F = QX::FruitPanel;
    c.Field("m_FruitListView", &F::m_FruitListView);
    c.Field("m_VegetableListView", &F::m_VegetableListView);
    c.Field("m_PizzaListView", &F::m_PizzaListView);
    c.Field("m_SweetListView", &F::m_SweetListView);
    c.Field("m_FruitButton", &F::m_FruitButton);
    c.Field("m_VegetableButton", &F::m_VegetableButton);
    c.Field("m_PizzaButton", &F::m_PizzaButton);
    c.Field("m_SweetButton", &F::m_SweetButton);
    c.Method("CloseFruit", &F::CloseFruit);
}

namespace QX {

namespace {

constexpr std::array<ShopTab, ShopPanel::kTabs> kFruitTabs = {{
    {"Fruit", 500, "500", "500_An", 0},
    {"Vegetable", 1000, "1000", "1000_An", 9},
    {"Pizza", 1500, "1500", "1500_An", 18},
    {"Sweet", 2000, "2000", "2000_An", 27},
}};

// Both arrays are indexed by tab number and must keep the order of kFruitTabs; a swapped entry
// would pair one tab's items with another's unlock state.
constexpr PlayerInfo::FruitList PlayerInfo::*kPlayerLists[] = {
    &PlayerInfo::m_FruitsInfoList, &PlayerInfo::m_VegetableList, &PlayerInfo::m_PizzaList, &PlayerInfo::m_SweetList};
constexpr FruitInfoHelper* (PlayerInfo::*kHelpers[])() const = {
    &PlayerInfo::GetFruitInfoHelper, &PlayerInfo::GetVegetableInfoHelper, &PlayerInfo::GetPizzaInfoHelper,
    &PlayerInfo::GetSweetInfoHelper};

} // namespace

FruitPanel::FruitPanel() {
    // The base gets the addresses of the members, so it reaches whatever is bound to them later.
    // The order is again that of the tabs.
    m_TabLists = {&m_FruitListView, &m_VegetableListView, &m_PizzaListView, &m_SweetListView};
    m_TabButtons = {&m_FruitButton, &m_VegetableButton, &m_PizzaButton, &m_SweetButton};
}

void FruitPanel::OnUIInit() {
    ShopPanel::OnUIInit();
    InitShop(EventID::FruitUnlockEffect);
    RegisterEvent(EventID::UnLockNewFruit, OnEvent(this, &FruitPanel::RefreshFruitUI));
}

void FruitPanel::OnOpen() {
    ShopPanel::OnOpen();
    SelectFirstTab();
    SendEvent(EventID::CloseFruitPoint);
}

void FruitPanel::RefreshFruitUI(std::int32_t, const ObjectArray&) { RefreshLists(); }

const std::array<ShopTab, ShopPanel::kTabs>& FruitPanel::TabTable() { return kFruitTabs; }

int FruitPanel::TabCount(int tab) const { return CountOf(kPlayerLists[tab]); }

bool FruitPanel::IsUnlocked(int tab, int position) const { return UnlockedAt(kPlayerLists[tab], position); }

void FruitPanel::BindCell(int tab, engine::RectTransform* root, int position) {
    // Items are numbered through all four tabs: tab 2, position 4 gives 18 + 4 = 22, bound with
    // the pizza helper.
    BindTo<FruitButton>(kHelpers[tab], root, TabTable()[tab].firstIndex + position);
}

} // namespace QX
