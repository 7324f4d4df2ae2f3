#pragma once
// Small framework panels: the five-star rating dialog, the quit confirmation that hides the
// banner while it shows, the backdrop both sit on, and a panel class for scripted panels.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "framework/Timer.h"
#include "ui/AbstractAnimPanel.h"

namespace engine {
class Button;
class Image;
class Text;
class Toggle;
} // namespace engine

namespace QX {

class RatePanel : public AbstractAnimPanel {
public:
    static constexpr const char* kHasRateKey = "HasRate";
    // How long the chosen stars stay on show before the panel closes.
    static constexpr float kCloseDelay = 0.3f;

    void OnUIInit() override;
    void OnOpen() override;
    void OnClose() override;
    void OnPanelHideComplete() override;
    BackKeyCodeResult OnBackKeyDown() override;
    void BeforDestroy() override;

    // Turns stars 0 to index on, remembers that the player rated and closes the panel soon.
    void ShowStar(std::int32_t index);
    void OnSubmitButtonClick();
    std::int32_t starIndex() const { return m_StarIndex; }

    std::vector<engine::Ref<engine::Toggle>> m_StarToggles;
    engine::Ref<engine::Text> m_DescribeLabel;
    engine::Ref<engine::Image> m_SlideBg;
    engine::Ref<engine::Button> m_SubmitButton;

private:
    void OnCloseTimer(int timerId);

    std::int32_t m_StarIndex = 0;
    // The close timers still to fire: cancelled when the panel closes or goes, so none reaches
    // a panel that is gone or the next opening of a parked one.
    TimerHelper m_Timers;
};

class ExitPanel : public AbstractPanel {
public:
    void OnUIInit() override;
    void OnOpen() override;
    void OnClose() override;
    void OnPanelOpen(const ObjectArray& args) override;
    BackKeyCodeResult OnBackKeyDown() override;
    void OnClickOKButton();

    engine::Ref<engine::Button> m_OkButton;
    engine::Ref<engine::Button> m_CancelButton;
};

// A backdrop without behaviour of its own.
class MaskPanel : public AbstractPanel {};

// A panel whose behaviour a script would give it; the set-up does nothing.
class LuaPanel : public AbstractPanel {
public:
    void OnUIInit() override { InitLuaBind(); }
    void InitLuaBind() {}

    std::string m_LuaSciptName;
};

} // namespace QX
