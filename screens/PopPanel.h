#pragma once
// The offer of one random locked weapon or item of the collection for a watched
// advertisement. The prize is the player's once the advertisement pays: it unlocks outright,
// whatever its price, and the reward pop-up shows it.
#include <cstdint>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "screens/GameScreen.h"

namespace QX {

class PopPanel : public GameScreen {
public:
    static constexpr const char* kAdPlacement = "PopPanel";
    // The opening argument that asks for an item.
    static constexpr const char* kFruitOnly = "Fruit";
    static constexpr std::int32_t kItem = 0;
    static constexpr std::int32_t kWeapon = 1;
    static constexpr float kIconScale = 1.5f;

    void OnUIInit() override;
    // Chooses the offer, a locked record drawn evenly from every locked one (items only when
    // the first argument is "Fruit" and an item is still locked). With nothing locked the
    // panel has nothing to offer and closes.
    void OnPanelOpen(const ObjectArray& args) override;
    void OnClaimClick() {
        RequestRewardedAd([this] { GetReward(); }, kAdPlacement);
    }
    // The earned reward: the record unlocks, the reward pop-up shows it, the offer closes.
    void GetReward();
    void OnClickClose() { CloseWithAnim(); }

    engine::Ref<engine::Button> m_CloseButton;
    engine::Ref<engine::Button> m_ClaimButton;
    engine::Ref<engine::Image> m_IconImage;
    // kItem or kWeapon, and the record's position in the player's item or weapon list.
    std::int32_t m_ChoseType = kItem;
    std::int32_t m_ChoseID = -1;

private:
    void ShowIcon(const std::string& spriteName);
};

} // namespace QX
