/*
 * Stores the action given on opening, types the loading text and posts one timer; when that fires,
 * the action is taken out and run. Opening again replaces a pending timer, and destruction clears
 * the posted ones.
 */
#include "screens/LogoPanel.h"

#include "engine/types/TypeRegistry.h"
#include "ui/TweenHelper.h"

ENGINE_CLASS(QX::LogoPanel, QX::AbstractPanel) {
    c.Field("m_ShowTime", &QX::LogoPanel::m_ShowTime);
    c.Field("m_LoadingText", &QX::LogoPanel::m_LoadingText);
}

namespace QX {

void LogoPanel::OnPanelOpen(const ObjectArray& args) {
    if (!args.empty()) {
        const auto* action = std::any_cast<Run<>>(&args[0]);
        m_Listener = action ? *action : nullptr;
    }
    // The ids 0 and -1 mean that no timer is pending, so only a positive id is cancelled.
    if (m_TimeID > 0) Timer::Cancel(m_TimeID);
    TweenHelper::DoText(m_LoadingText.get(), kLoadingText, m_ShowTime);
    Timer* timer = Timer::S();
    if (!timer) return;
    m_TimeID = timer->Post2Really(Run<int>(this, &LogoPanel::OnTimeReach), m_ShowTime);
    m_ShowTimers.Add(m_TimeID);
}

void LogoPanel::OnTimeReach(int) {
    m_TimeID = -1;
    if (!m_Listener) return;
    // Cleared first: the action closes this screen.
    const Run<> listener = std::move(m_Listener);
    m_Listener = nullptr;
    listener();
}

void LogoPanel::OnDestroy() {
    // A screen closed before its time leaves no timer behind.
    m_ShowTimers.Clear();
    AbstractPanel::OnDestroy();
}

} // namespace QX
