/*
 * Offers one random locked weapon or item and unlocks it when claimed. Opening collects the locked
 * records, draws one and keeps its type and list position, which GetReward later uses to find the
 * record again. The position is therefore only good while the player's lists keep their order.
 */
#include "screens/PopPanel.h"

#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/core/Random.h"
#include "engine/types/TypeRegistry.h"
#include "framework/Log.h"
#include "gameplay/PlayerInfo.h"
#include "ui/UIDefine.h"
#include "ui/UIMgr.h"

ENGINE_CLASS(QX::PopPanel, QX::GameScreen) {
    c.Field("m_CloseButton", &QX::PopPanel::m_CloseButton);
    c.Field("m_ClaimButton", &QX::PopPanel::m_ClaimButton);
    c.Field("m_IconImage", &QX::PopPanel::m_IconImage);
}

namespace QX {

namespace {

// A pointer any_cast succeeds only for the exact stored type, so a std::string and a string
// literal each need their own try; anything else counts as no request.
bool AsksForItems(const ObjectArray& args) {
    if (args.empty()) return false;
    if (const auto* text = std::any_cast<std::string>(&args[0])) return *text == PopPanel::kFruitOnly;
    if (const auto* text = std::any_cast<const char*>(&args[0])) return std::string(*text) == PopPanel::kFruitOnly;
    return false;
}

// The positions of the locked records of a list.
template <typename List>
std::vector<std::int32_t> LockedIn(const std::optional<List>& list) {
    std::vector<std::int32_t> locked;
    if (!list) return locked;
    // Empty entries are skipped, but positions still count them, so locked records at 0 and 3 give
    // 0 and 3.
    for (std::size_t i = 0; i < list->size(); ++i)
        if ((*list)[i] && !(*list)[i]->GetIsUnlock()) locked.push_back(static_cast<std::int32_t>(i));
    return locked;
}

} // namespace

void PopPanel::OnUIInit() {
    GameScreen::OnUIInit();
    Wire(m_CloseButton.get(), [this] { OnClickClose(); });
    Wire(m_ClaimButton.get(), [this] { OnClaimClick(); });
}

void PopPanel::OnPanelOpen(const ObjectArray& args) {
    GameScreen::OnPanelOpen(args);
    const PlayerInfo* player = PlayerInfoMgr::data();
    if (!player) return;
    // Drawing among the locked records alone gives each the chance a redraw until a locked
    // one comes up would, and always ends.
    std::vector<std::pair<std::int32_t, std::int32_t>> offers;
    for (std::int32_t position : LockedIn(player->m_FruitInfoList)) offers.emplace_back(kItem, position);
    // Weapons join unless only items were asked for and some are still locked. With 2 locked items
    // and 3 locked weapons, an item request draws from 2 offers and any other from 5.
    if (offers.empty() || !AsksForItems(args))
        for (std::int32_t position : LockedIn(player->m_WeaponInfoList)) offers.emplace_back(kWeapon, position);
    if (offers.empty()) {
        Log::w("PopPanel: every weapon and item is owned, nothing to offer");
        CloseSelfPanel();
        return;
    }
    std::tie(m_ChoseType, m_ChoseID) =
        offers[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(offers.size())))];
    // A weapon's sprite goes by its record's index, an item's by its list position.
    if (m_ChoseType == kWeapon) ShowIcon("Knife" + std::to_string((*player->m_WeaponInfoList)[m_ChoseID]->GetIndex()));
    else ShowIcon("Fruit" + std::to_string(m_ChoseID));
}

void PopPanel::ShowIcon(const std::string& spriteName) {
    if (!m_IconImage) return;
    m_IconImage->set_sprite(FindSprite(spriteName, false));
    m_IconImage->SetNativeSize();
    m_IconImage->transform().set_localScale({kIconScale, kIconScale, kIconScale});
}

void PopPanel::GetReward() {
    PlayerInfo* player = PlayerInfoMgr::data();
    RecordPtr<TDWeaponFurit> won;
    const auto position = static_cast<std::size_t>(m_ChoseID);
    // Type, list and position are checked again, since the claim comes later than the draw. If no
    // record is found, won stays null and the screen closes without a pop-up.
    if (player && m_ChoseType == kWeapon && player->m_WeaponInfoList && position < player->m_WeaponInfoList->size()) {
        if (const auto& weapon = (*player->m_WeaponInfoList)[position]) {
            weapon->UnlockAsPrize();
            won = weapon->GetData();
        }
    } else if (player && m_ChoseType == kItem && player->m_FruitInfoList &&
               position < player->m_FruitInfoList->size()) {
        if (const auto& item = (*player->m_FruitInfoList)[position]) {
            item->UnlockAsPrize();
            won = item->GetData();
        }
    }
    if (won)
        if (UIMgr* ui = UIMgr::S()) ui->OpenPanel(UIID::GetPanel, ObjectArray{won});
    CloseSelfPanel();
}

} // namespace QX
