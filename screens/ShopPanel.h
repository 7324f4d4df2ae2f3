#pragma once
// What the weapon shop and the item shop share: four tabs of nine recycling lists, the tab
// and unlock-button art, the gold gate of the unlock draw, gold for an advertisement, the
// unlock light of a cell and the close from the end of the close animation. A subclass names
// its tabs, its lists and what it sends for a draw.
#include <array>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/EventID.h"
#include "gameplay/PlayerInfo.h"
#include "screens/GameScreen.h"
#include "ui/IUListView.h"

namespace QX {

// One tab: the word the draw sends, the gold that lets the draw happen, the price sprites
// while a record is locked and when none is.
struct ShopTab {
    const char* word;
    int threshold;
    const char* priceSprite;
    const char* priceSpriteNone;
    int firstIndex;
};

class ShopPanel : public GameScreen {
public:
    static constexpr int kTabs = 4;
    static constexpr int kPerTab = 9;
    static constexpr float kBloomSeconds = 1;
    static constexpr const char* kBloomName = "UnlockBloom_EF";
    static constexpr const char* kAdPlacement = "ShopPanelAddGold";

    void OnCloseClick();
    void OnAddClick();
    void OnUnlockClick();
    void OnTabClick(int tab);
    // Event handlers.
    void CheckButton(std::int32_t key, const ObjectArray& args);
    void CheckGold(std::int32_t key, const ObjectArray& args);
    // The reward of the add-gold advertisement, one frame after it is earned.
    void AddGold2();

    int selectedTab() const { return m_Selected; }
    IUListView* ListOf(int tab) const;

    engine::Ref<engine::Button> m_CloseButton;
    engine::Ref<engine::Button> m_AddGoldButton;
    engine::Ref<engine::Button> m_UnlockButton;
    engine::Ref<engine::Image> m_CoinImg;
    engine::Ref<engine::Image> m_CoinNumImg;
    engine::Ref<engine::Image> m_UnlockImg;
    engine::Ref<engine::Text> m_GoldSum;
    engine::Ref<engine::Button> m_UsedButton;
    engine::Ref<AbstractPanel> m_Panel;

protected:
    static constexpr const char* kSelectedTabSprite = "Tap2";
    static constexpr const char* kTabSprite = "Tap1";

    // The set-up of both shops: buttons, cell callbacks, counts and the shared events.
    void InitShop(EventID unlockEffect);
    // Selects the first tab, shows the gold and draws the unlock button.
    void SelectFirstTab();
    // Sets every list's count again and redraws it.
    void RefreshLists();
    void SetListCounts();
    // The unlock light on the cell of the record index, when the shown list holds it.
    void PlayEffect(std::int32_t key, const ObjectArray& args);
    // The end of the close animation.
    void CloseShop() { CloseSelfPanel(); }

    engine::Button* TabButton(int tab) const { return m_TabButtons[tab] ? m_TabButtons[tab]->get() : nullptr; }
    IUListView* TabList(int tab) const { return m_TabLists[tab] ? m_TabLists[tab]->get() : nullptr; }

    virtual const std::array<ShopTab, kTabs>& Tabs() const = 0;
    // The size of the tab's player list and whether its record at a position is unlocked.
    virtual int TabCount(int tab) const = 0;
    virtual bool IsUnlocked(int tab, int position) const = 0;
    virtual void BindCell(int tab, engine::RectTransform* root, int position) = 0;
    virtual EventID DrawEvent() const = 0;

    // The record lists of the tabs as the player record holds them.
    template <class InfoList>
    static int CountOf(InfoList PlayerInfo::*list) {
        const PlayerInfo* player = PlayerInfoMgr::data();
        return player ? static_cast<int>((player->*list).size()) : 0;
    }
    template <class InfoList>
    static bool UnlockedAt(InfoList PlayerInfo::*list, int position) {
        const PlayerInfo* player = PlayerInfoMgr::data();
        return player && position >= 0 && position < static_cast<int>((player->*list).size()) &&
               (player->*list)[static_cast<std::size_t>(position)]->GetIsUnlock();
    }
    // Binds the cell of a root to the handler of a record index from the tab's helper.
    template <class Cell, class Helper>
    void BindTo(Helper* (PlayerInfo::*helperOf)() const, engine::RectTransform* root, int index) {
        const PlayerInfo* player = PlayerInfoMgr::data();
        Helper* helper = player ? (player->*helperOf)() : nullptr;
        auto* cell = root ? root->gameObject().GetComponent<Cell>() : nullptr;
        if (helper && cell) cell->SetUpgradeHandler(this, helper->GetHandlerByKey(index));
    }

    // Set by each shop when it is made: its own four lists and tab buttons.
    std::array<engine::Ref<IUListView>*, kTabs> m_TabLists{};
    std::array<engine::Ref<engine::Button>*, kTabs> m_TabButtons{};

private:
    void SetTabArt(engine::Button* button, bool selected);

    int m_Selected = 0;
};

} // namespace QX
