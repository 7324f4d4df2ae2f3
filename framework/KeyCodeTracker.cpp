/*
 * Offers a back-key press to the BackKeyDown listeners first and counts it towards quitting only
 * if the payload is still unmarked when Send returns.
 */
#include "framework/KeyCodeTracker.h"

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "framework/EngineEventID.h"
#include "framework/EventSystem.h"

namespace QX {

void KeyCodeTracker::ProcessKeyDown() {
    // One payload object is reused, so the mark left by the previous press must be cleared before
    // sending.
    m_BackKeyDownInfo.Reset();
    EventSystem::S().Send(EngineEventID::BackKeyDown, ObjectArray{&m_BackKeyDownInfo});
    if (m_BackKeyDownInfo.IsProcess()) return;
    const float now = engine::Time::realtimeSinceStartup();
    // After a first press at 10 s, a second at 11.5 s quits; one at 13 s only clears the record,
    // and a press at 14 s starts a new wait.
    if (m_CurPressKeyRecord) {
        if (now - m_CurPressKeyRecord->m_PressTime <= kQuitInterval) engine::Application::Quit();
        m_CurPressKeyRecord.reset();
        return;
    }
    m_CurPressKeyRecord = PressKeyRecord{now};
    if (m_DefaultProcessListener) m_DefaultProcessListener();
}

void KeyCodeTracker::LateUpdate() {
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) ProcessKeyDown();
}

} // namespace QX
