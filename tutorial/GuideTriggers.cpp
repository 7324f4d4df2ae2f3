/*
 * Implements the conditions that guides wait for. Panel-based triggers hand their listener to a
 * PanelUpdateReporter, which passes on their current state at each panel update, while
 * EventTrigger registers for its own event and remembers that it came. The remaining two report a
 * fixed answer as soon as they start. SetParam has to run before Start, since the event registered
 * for is taken from the parameters.
 */
#include "tutorial/GuideTriggers.h"

#include <stdexcept>

#include "framework/EngineEventID.h"
#include "framework/EventSystem.h"
#include "framework/Log.h"
#include "tutorial/GuideParams.h"
#include "tutorial/UINodeFinder.h"
#include "ui/UIData.h"
#include "ui/UIMgr.h"

namespace QX {

// ---- PanelUpdateReporter ----

void PanelUpdateReporter::Start(TriggerListener listener) {
    // A set listener doubles as the mark of being registered, so starting again swaps the listener
    // without registering twice.
    const bool wasListening = static_cast<bool>(m_Listener);
    m_Listener = std::move(listener);
    if (!wasListening && m_Listener)
        EventSystem::S().Register(EngineEventID::OnPanelUpdate, OnEvent(this, &PanelUpdateReporter::OnPanelUpdate));
}

void PanelUpdateReporter::Stop() {
    if (!m_Listener) return;
    m_Listener = nullptr;
    EventSystem::S().UnRegister(EngineEventID::OnPanelUpdate, OnEvent(this, &PanelUpdateReporter::OnPanelUpdate));
}

void PanelUpdateReporter::Report() {
    // The listener is called through a copy because the call may stop this trigger, which clears
    // the member while the function is still running.
    if (TriggerListener listener = m_Listener) listener(m_Trigger.isReady(), &m_Trigger);
}

// ---- TopPanelTrigger ----

void TopPanelTrigger::SetParam(const ObjectArray& param) {
    if (std::optional<std::string> name = GuideParams::Text(param, 0)) m_UIID = UIDataTable::PanelName2UIID(*name);
}

bool TopPanelTrigger::isReady() const {
    UIMgr* mgr = UIMgr::S();
    if (!mgr) return false;
    const std::int32_t top = m_BlackList ? mgr->FindTopPanel(*m_BlackList, false) : mgr->FindTopPanel();
    // A negative id counts as no panel; zero is a valid id, so it must pass.
    return top >= 0 && top == m_UIID;
}

void TopPanelTrigger::Start(TriggerListener listener) {
    // The guide's hand and mask would otherwise become the top panel themselves and make the
    // trigger unready as soon as they open.
    if (!m_BlackList)
        m_BlackList = std::vector<std::int32_t>{UIDataTable::PanelName2UIID("GuideHandPanel"),
                                                UIDataTable::PanelName2UIID("HighlightMaskPanel")};
    m_Listener.Start(std::move(listener));
}

// ---- UINodeVisibleTrigger ----

void UINodeVisibleTrigger::SetParam(const ObjectArray& param) {
    m_Finder = GuideParams::Object<IUINodeFinder>(param, 0);
}

bool UINodeVisibleTrigger::isReady() const { return m_Finder && m_Finder->FindNode(true) != nullptr; }

void UINodeVisibleTrigger::Start(TriggerListener listener) {
    m_Listener.Start(std::move(listener));
    // The node may be visible already, and no panel update need follow, so the state is reported
    // at once.
    m_Listener.Report();
}

// ---- EventTrigger ----

void EventTrigger::SetParam(const ObjectArray& param) {
    m_TypeName = GuideParams::Text(param, 0);
    m_EnumName = GuideParams::Text(param, 1);
    try {
        if (!m_TypeName || !m_EnumName) throw std::invalid_argument("EventTrigger needs an enumeration and a member");
        // ParseEnum throws on an unknown type or member; the error is logged and the event id
        // keeps its former value, -1 at first.
        m_EventID = GuideParams::ParseEnum(*m_TypeName, *m_EnumName);
    } catch (const std::exception& error) {
        Log::e(error);
    }
}

void EventTrigger::Start(TriggerListener listener) {
    m_Listener = std::move(listener);
    // The listener above is replaced even when already listening, but the bus registration is made
    // once.
    if (m_IsListening) return;
    m_IsListening = true;
    EventSystem::S().Register(m_EventID, OnEvent(this, &EventTrigger::OnEventSent));
}

void EventTrigger::Stop() {
    m_Listener = nullptr;
    if (!m_IsListening) return;
    m_IsListening = false;
    EventSystem::S().UnRegister(m_EventID, OnEvent(this, &EventTrigger::OnEventSent));
}

void EventTrigger::OnEventSent(std::int32_t, const ObjectArray&) {
    // Set before the listener runs, because the owner reads isReady during the report. Stop does
    // not reset it.
    m_IsReady = true;
    if (TriggerListener listener = m_Listener) listener(true, this);
}

// ---- EmptyTrigger and FirstStartTrigger ----

void EmptyTrigger::Start(TriggerListener listener) {
    if (listener) listener(true, this);
}

bool FirstStartTrigger::isReady() const { return false; }

void FirstStartTrigger::Start(TriggerListener listener) {
    m_Listener = std::move(listener);
    if (m_Listener) m_Listener(false, this);
}

} // namespace QX
