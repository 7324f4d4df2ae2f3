#pragma once
// Three small screens: the no-network notice (opened by every rewarded-ad button when no ad is
// ready), the level tip of the mode, and the mode choice.
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "screens/GameScreen.h"

namespace QX {

// Only informs: the caller has already asked for the ad.
class NoNetPanel : public GameScreen {
public:
    void OnUIInit() override;
    void OnCloseClick() { CloseWithAnim(); }

    engine::Ref<engine::Button> m_CloseButton;
};

class RewardTipsPanel : public GameScreen {
public:
    static constexpr const char* kTipsText = "YOU NEED PASS LV <color=#F46312FF>30</color> FIRST";

    void OnUIInit() override;
    void OnOpen() override;
    void OnCloseClick() { CloseWithAnim(); }

    engine::Ref<engine::Button> m_CloseButton;
    engine::Ref<engine::Text> m_TipsText;
};

// The two toggles form one group, so the mode changes only through the normal toggle.
class ModePanel : public GameScreen {
public:
    void OnUIInit() override;
    void OnOpen() override;
    void OnNormalClick(bool isOn);
    void OnCloseClick();

    engine::Ref<engine::Toggle> m_NormalToggle;
    engine::Ref<engine::Toggle> m_AggresiveToggle;
    engine::Ref<engine::Button> m_CloseButton;
};

} // namespace QX
