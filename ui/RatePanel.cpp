/*
 * Runs the rating and quit dialogs on top of a shared backdrop. In the rating dialog a chosen star
 * closes the panel by timer, while the submit button and the back key first play the hide
 * animation, whose completion closes the backdrop and the panel. The quit dialog closes directly
 * and pairs its open and close with events that hide and show the banner.
 */
#include "ui/RatePanel.h"

#include "engine/core/Application.h"
#include "engine/platform/Preferences.h"
#include "engine/types/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/EngineEventID.h"
#include "framework/EventSystem.h"
#include "framework/Log.h"
#include "ui/UIDefine.h"

ENGINE_CLASS(QX::RatePanel, QX::AbstractAnimPanel) {
    c.Field("m_StarToggles", &QX::RatePanel::m_StarToggles);
    c.Field("m_DescribeLabel", &QX::RatePanel::m_DescribeLabel);
    c.Field("m_SlideBg", &QX::RatePanel::m_SlideBg);
    c.Field("m_SubmitButton", &QX::RatePanel::m_SubmitButton);
    c.Method("OnSubmitButtonClick", &QX::RatePanel::OnSubmitButtonClick);
}
ENGINE_CLASS(QX::ExitPanel, QX::AbstractPanel) {
    c.Field("m_OkButton", &QX::ExitPanel::m_OkButton);
    c.Field("m_CancelButton", &QX::ExitPanel::m_CancelButton);
}
ENGINE_CLASS(QX::MaskPanel, QX::AbstractPanel) {}
ENGINE_CLASS(QX::LuaPanel, QX::AbstractPanel) { c.Field("m_LuaSciptName", &QX::LuaPanel::m_LuaSciptName); }

namespace QX {

namespace {
constexpr const char* kMarketLine = "OpenMarketRatePage";
// Star indices start at 0, so the fifth star is 4.
constexpr std::int32_t kFiveStars = 4;
constexpr std::int32_t kBelowMaster = -1;
} // namespace

void RatePanel::OnUIInit() {
    AbstractAnimPanel::OnUIInit();
    for (std::size_t i = 0; i < m_StarToggles.size(); ++i) {
        engine::Toggle* toggle = m_StarToggles[i].get();
        if (!toggle) continue;
        const auto index = static_cast<std::int32_t>(i);
        toggle->onValueChanged.AddListener([this, index](bool on) {
            // Only switching on counts; a toggle going off changes neither the rating nor the
            // timer.
            if (on) ShowStar(index);
        });
    }
    if (engine::Button* submit = m_SubmitButton.get()) submit->onClick.AddListener([this] { OnSubmitButtonClick(); });
}

void RatePanel::OnOpen() {
    AbstractAnimPanel::OnOpen();
    OpenDependPanel(EngineUI::MaskPanel, kBelowMaster);
}

void RatePanel::OnClose() { m_Timers.Clear(); }

void RatePanel::BeforDestroy() {
    m_Timers.Clear();
    AbstractAnimPanel::BeforDestroy();
}

// ShowStar(2) switches on stars 0, 1 and 2 and leaves higher ones as they are. The rating is
// remembered at the first star, without waiting for submit.
void RatePanel::ShowStar(std::int32_t index) {
    engine::Preferences::SetInt(kHasRateKey, 1);
    for (std::int32_t i = 0; i <= index && i < static_cast<std::int32_t>(m_StarToggles.size()); ++i)
        if (engine::Toggle* toggle = m_StarToggles[static_cast<std::size_t>(i)].get()) toggle->set_isOn(true);
    // Stored after the loop, so that if switching on a lower star raises that star's own callback,
    // the index chosen here still wins.
    m_StarIndex = index;
    // Each choice posts its own timer, so the first one to fire closes the panel; m_Timers holds
    // them all for cancelling.
    if (Timer* timer = Timer::S())
        m_Timers.Add(timer->Post2Really(Run<int>(this, &RatePanel::OnCloseTimer), kCloseDelay));
}

void RatePanel::OnCloseTimer(int) {
    if (m_StarIndex == kFiveStars) Log::i(kMarketLine);
    CloseSelfPanel();
}

// Without a chosen star the index is still 0 at first, so the panel just hides.
void RatePanel::OnSubmitButtonClick() {
    if (m_StarIndex == kFiveStars) Log::i(kMarketLine);
    HideSelfWithAnim();
}

// Closing the backdrop only now keeps it in place behind the panel for the whole animation.
void RatePanel::OnPanelHideComplete() {
    AbstractAnimPanel::OnPanelHideComplete();
    CloseDependPanel(EngineUI::MaskPanel);
    CloseSelfPanel();
}

// Takes the same way out as submit but logs nothing, and blocks the key from going further.
BackKeyCodeResult RatePanel::OnBackKeyDown() {
    HideSelfWithAnim();
    return BackKeyCodeResult::PROCESS_AND_BLOCK;
}

void ExitPanel::OnUIInit() {
    if (engine::Button* ok = m_OkButton.get()) ok->onClick.AddListener([this] { OnClickOKButton(); });
    if (engine::Button* cancel = m_CancelButton.get()) cancel->onClick.AddListener([this] { CloseSelfPanel(); });
}

void ExitPanel::OnOpen() { SendEvent(EngineEventID::OnNeedHideBanner); }
// Sent on each close, whether by cancel or back key, so the banner does not stay hidden.
void ExitPanel::OnClose() { SendEvent(EngineEventID::OnNeedShowBanner); }
void ExitPanel::OnPanelOpen(const ObjectArray&) { OpenDependPanel(EngineUI::MaskPanel, kBelowMaster); }
void ExitPanel::OnClickOKButton() { engine::Application::Quit(); }

BackKeyCodeResult ExitPanel::OnBackKeyDown() {
    CloseSelfPanel();
    return BackKeyCodeResult::PROCESS_AND_BLOCK;
}

} // namespace QX
