#pragma once
// The notice that the gold is too low for a draw, with 150 gold for each watched
// advertisement; it stays open under the reward pop-up, so it can pay again.
#include "engine/ui/Button.h"
#include "screens/GameScreen.h"

namespace QX {

class GoldTipPanel : public GameScreen {
public:
    static constexpr int kAdGold = 150;
    static constexpr const char* kAdPlacement = "GoldTipPanelAddGold";

    // The reward pop-up of the advertisement gold; the gold is added when it is claimed.
    static void OpenAdGoldReward();

    void OnUIInit() override;
    void OnAddClick() { RequestRewardedAd(OpenAdGoldReward, kAdPlacement); }
    void OnClickClose() { CloseWithAnim(); }

    engine::Ref<engine::Button> m_CloseButton;
    engine::Ref<engine::Button> m_AddGoldButton;
};

} // namespace QX
