/*
 * Drives a four-tab shop whose data comes from the subclass's virtual methods. InitShop() wires
 * buttons, cell renderers and events and needs m_TabLists and m_TabButtons filled before it;
 * SelectFirstTab() then puts the screen in a known state. m_Selected is the state the rest shares:
 * the unlock button's art, the gold gate, the draw and the unlock light read it. A draw leaves as
 * an event, and the counts, gold and button are refreshed after it is sent.
 */
#include "screens/ShopPanel.h"

#include "engine/types/TypeRegistry.h"
#include "gameplay/PlayerInfo.h"
#include "gameplay/SoundControl.h"
#include "screens/GoldTipPanel.h"
#include "ui/UIDefine.h"
#include "ui/UIMgr.h"

// m_UsedButton and m_Panel are left out because code sets them, in SelectFirstTab() and
// InitShop().
ENGINE_CLASS(QX::ShopPanel, QX::GameScreen) {
    using S = QX::ShopPanel;
    c.Field("m_CloseButton", &S::m_CloseButton);
    c.Field("m_AddGoldButton", &S::m_AddGoldButton);
    c.Field("m_UnlockButton", &S::m_UnlockButton);
    c.Field("m_CoinImg", &S::m_CoinImg);
    c.Field("m_CoinNumImg", &S::m_CoinNumImg);
    c.Field("m_UnlockImg", &S::m_UnlockImg);
    c.Field("m_GoldSum", &S::m_GoldSum);
}

namespace QX {

namespace {

const engine::Color kSelectedLabel{246 / 255.f, 117 / 255.f, 8 / 255.f, 1};

} // namespace

// The range test belongs here since TabList() indexes its array unchecked; outside 0 to 3 the
// answer is null.
IUListView* ShopPanel::ListOf(int tab) const { return tab >= 0 && tab < kTabs ? TabList(tab) : nullptr; }

void ShopPanel::InitShop(EventID unlockEffect) {
    m_Panel = this;
    Wire(m_CloseButton.get(), [this] { OnCloseClick(); });
    Wire(m_AddGoldButton.get(), [this] { OnAddClick(); });
    Wire(m_UnlockButton.get(), [this] { OnUnlockClick(); });
    for (int tab = 0; tab < kTabs; ++tab) {
        Wire(TabButton(tab), [this, tab] { OnTabClick(tab); });
        // The tab is captured by value, so each list still hands BindCell() its own number after
        // the loop has ended.
        if (IUListView* list = TabList(tab))
            list->SetCellRenderer(
                [this, tab](engine::RectTransform* root, int position) { BindCell(tab, root, position); });
    }
    SetListCounts();
    RegisterEvent(EventID::UnlockButton, OnEvent(this, &ShopPanel::CheckButton));
    RegisterEvent(unlockEffect, OnEvent(this, &ShopPanel::PlayEffect));
    RegisterEvent(EventID::RefreshGold, OnEvent(this, &ShopPanel::CheckGold));
}

void ShopPanel::SetListCounts() {
    for (int tab = 0; tab < kTabs; ++tab)
        if (IUListView* list = TabList(tab)) list->SetDataCount(TabCount(tab));
}

void ShopPanel::RefreshLists() {
    for (int tab = 0; tab < kTabs; ++tab) {
        if (IUListView* list = TabList(tab)) {
            list->SetDataCount(TabCount(tab));
            list->ForceUpdateList(false);
        }
    }
}

void ShopPanel::SelectFirstTab() {
    for (int tab = 0; tab < kTabs; ++tab) {
        if (IUListView* list = TabList(tab)) list->gameObject().SetActive(tab == 0);
        SetTabArt(TabButton(tab), tab == 0);
    }
    m_Selected = 0;
    m_UsedButton = TabButton(0);
    ShowGold(m_GoldSum.get());
    CheckButton(0, {});
}

void ShopPanel::OnTabClick(int tab) {
    PlayClickSound();
    for (int other = 0; other < kTabs; ++other)
        if (IUListView* list = TabList(other)) list->gameObject().SetActive(other == tab);
    // The old button is reset before the new one is lit; the other way round, a press on the tab
    // already shown would leave it unlit.
    SetTabArt(m_UsedButton.get(), false);
    m_UsedButton = TabButton(tab);
    SetTabArt(m_UsedButton.get(), true);
    m_Selected = tab;
    CheckButton(0, {});
}

void ShopPanel::SetTabArt(engine::Button* button, bool selected) {
    if (!button) return;
    if (auto* image = button->gameObject().GetComponent<engine::Image>())
        SetSprite(image, selected ? kSelectedTabSprite : kTabSprite);
    engine::Transform& transform = button->transform();
    if (transform.childCount() == 0) return;
    if (auto* label = transform.GetChild(0)->gameObject().GetComponent<engine::Text>())
        label->set_color(selected ? kSelectedLabel : engine::Color::white());
}

void ShopPanel::CheckButton(std::int32_t, const ObjectArray&) {
    // kPerTab stands for no locked record. With positions 0 to 3 unlocked and 4 locked the result
    // is 4 and left is true; with all nine unlocked it stays 9 and the sprites for a finished tab
    // are shown.
    int firstLocked = kPerTab;
    for (int position = 0; position < kPerTab && position < TabCount(m_Selected); ++position) {
        if (!IsUnlocked(m_Selected, position)) {
            firstLocked = position;
            break;
        }
    }
    const ShopTab& tab = Tabs()[m_Selected];
    const bool left = firstLocked != kPerTab;
    if (m_UnlockButton)
        SetSprite(m_UnlockButton->gameObject().GetComponent<engine::Image>(),
                  left ? "Button1_ShopPanel" : "Button_ShopPanel");
    SetSprite(m_CoinImg.get(), left ? "LiangCoin" : "AnCoin");
    SetSprite(m_UnlockImg.get(), left ? "Unlock_ShopPanel" : "Unlock2_ShopPanel");
    SetSprite(m_CoinNumImg.get(), left ? tab.priceSprite : tab.priceSpriteNone);
}

void ShopPanel::OnUnlockClick() {
    PlayClickSound();
    const PlayerInfo* player = PlayerInfoMgr::data();
    const ShopTab& tab = Tabs()[m_Selected];
    // Gold exactly at the threshold passes. This test comes before the search for a locked record,
    // so too little gold opens the tip even on a finished tab. No gold is taken in this method.
    if (!player || player->GetGoldCount() < tab.threshold) {
        if (UIMgr* ui = UIMgr::S()) ui->OpenPanel(UIID::GoldTipPanel, ObjectArray{});
        return;
    }
    bool anyLocked = false;
    for (int position = 0; position < TabCount(m_Selected); ++position)
        anyLocked = anyLocked || !IsUnlocked(m_Selected, position);
    if (!anyLocked) return;
    // The draw goes out with the tab's word; count, gold and button are read afterwards so that
    // they can show what the listeners changed.
    SendEvent(DrawEvent(), ObjectArray{std::string(tab.word)});
    SetListCounts();
    ShowGold(m_GoldSum.get());
    CheckButton(0, {});
}

void ShopPanel::OnAddClick() {
    RequestRewardedAd([this] { AddGold2(); }, kAdPlacement);
}

void ShopPanel::AddGold2() {
    GoldTipPanel::OpenAdGoldReward();
    ShowGold(m_GoldSum.get());
}

void ShopPanel::PlayEffect(std::int32_t, const ObjectArray& args) {
    if (SoundControl* sound = SoundControl::S()) sound->PlayLockSound();
    if (args.empty() || args[0].type() != typeid(int)) return;
    // A record of another tab (an unlock from elsewhere while the shop is open) lights nothing.
    const int position = std::any_cast<int>(args[0]) - Tabs()[m_Selected].firstIndex;
    // With a firstIndex of 9, record 13 is position 4, while record 8 gives -1 and record 18 gives
    // 9, both turned away.
    IUListView* list = TabList(m_Selected);
    if (!list || position < 0 || position >= kPerTab) return;
    engine::RectTransform* cell = list->GetCellRootByIndex(position);
    engine::Transform* bloom = cell ? cell->transform().Find(kBloomName) : nullptr;
    if (!bloom) return;
    engine::Ref<engine::GameObject> light(&bloom->gameObject());
    light->SetActive(true);
    // The light is held by a reference that is tested again, because the cell may be gone when the
    // second is over.
    After(kBloomSeconds, [light] {
        if (light) light->SetActive(false);
    });
}

void ShopPanel::CheckGold(std::int32_t, const ObjectArray&) { ShowGold(m_GoldSum.get()); }

void ShopPanel::OnCloseClick() {
    if (SoundControl* sound = SoundControl::S()) sound->PlayClosePanelClickSound();
    // Without a close animation nothing would raise its end: close at once.
    if (!m_Animator) {
        CloseShop();
        return;
    }
    m_Animator->SetTrigger("Close");
}

} // namespace QX
