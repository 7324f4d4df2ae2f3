#pragma once
// The base of the game's screens: four hooks mark the start and end of the show and hide
// animations that the screen templates play; each logs a line and fires a one-shot listener.
#include <functional>
#include <string>

#include "ui/AbstractPanel.h"

namespace QX {

class AbstractAnimPanel : public AbstractPanel {
public:
    using AnimListener = std::function<void()>;

    virtual void OnPanelShowBegin();
    virtual void OnPanelShowComplete();
    virtual void OnPanelHideBegin();
    virtual void OnPanelHideComplete();

    void OnUIInit() override {}
    void OnOpen() override {}

    // Sets the "Hide" trigger of the panel's animator, whose hide clip calls the hide hooks;
    // a panel without one runs both hide hooks at once, so it is never left waiting for an
    // animation that does not exist.
    void HideSelfWithAnim();
    // The animation of named parts is played by the templates; these do nothing here.
    void ShowSubElements(const std::string&, const AnimListener&) {}
    void HideSubElements(const std::string&, const AnimListener&) {}

    // One-shot listeners of the four hooks.
    void SetOnShowBeginListener(AnimListener listener) { m_OnShowBeginListener = std::move(listener); }
    void SetOnShowCompletedListener(AnimListener listener) { m_OnShowCompletedListener = std::move(listener); }
    void SetOnHideBeginListener(AnimListener listener) { m_OnHideBeginListener = std::move(listener); }
    void SetOnHideCompletedListener(AnimListener listener) { m_OnHideCompletedListener = std::move(listener); }

private:
    void RunHook(const char* suffix, AnimListener& listener);

    AnimListener m_OnShowBeginListener;
    AnimListener m_OnHideBeginListener;
    AnimListener m_OnShowCompletedListener;
    AnimListener m_OnHideCompletedListener;
};

} // namespace QX
