#pragma once
// The reward pop-up every payout goes through: it shows the prize (a weapon, an item, or an
// amount of gold) with the player's gold counting up, and its one claim button carries out
// the follow-up of the win.
#include <optional>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/GameScreen.h"
#include "screens/GoldCountUp.h"
#include "tables/TDStartTables.h"
#include "tables/TDTable.h"

namespace QX {

// What the claim does, chosen by the form of the opening arguments.
enum class GetPanelRewardKind : int {
    None = 0,
    Weapon = 1,
    Item = 2,
    Gold = 3,
    SuccessGold = 4,
    SuccessGoldStyle2 = 5,
    SuccessLottery = 6,
    FreeItem = 7,
};

// The opening arguments: a weapon or item row {row}; a free item after a level
// {row, "FreeFruit"}; gold {sprite, amount}; the success screen's five-fold gold
// {sprite, amount, flag, style 1 to 3}; a lottery prize picture {sprite, int, int}.
struct GetPanelArgs {
    static constexpr const char* kFreeFruit = "FreeFruit";
    static constexpr int kLastWeaponId = 36;

    // The kind an array gives, starting from `kind` (the forms that leave it as it is);
    // nullopt for a length the pop-up does not know.
    static std::optional<GetPanelRewardKind> KindOf(const ObjectArray& args, GetPanelRewardKind kind);
};

class GetPanel : public GameScreen {
public:
    void OnUIInit() override;
    void OnPanelOpen(const ObjectArray& args) override;

    void CheckGold(std::int32_t key, const ObjectArray& args);
    void ShowGetFruit(const std::string& spriteName);
    void ShowGetReward(const std::string& spriteName, const std::string& amount);
    void OnClickClose();

    engine::Ref<engine::Button> m_ClaimButton;
    engine::Ref<engine::Image> m_ItemImage;
    engine::Ref<engine::Text> m_GoldNum;
    engine::Ref<engine::Text> m_GoldReward;
    engine::Ref<engine::Image> m_GoldImage;
    RecordPtr<TDWeaponFurit> m_TDWeaponFruit;
    std::string m_RewardName;
    std::string m_RewardData;
    int m_WeaponOrFruit = static_cast<int>(GetPanelRewardKind::None);

    GoldCountUp& goldCountUp() { return m_CountUp; }

private:
    void CloseLater(std::function<void()> followUp);
    // The weapon or item index of the prize, which the claim names so that the level flow
    // completes a shop draw only when this is its prize.
    ObjectArray ClaimedPrize() const;
    void ClaimGold();

    GoldCountUp m_CountUp;
};

} // namespace QX
