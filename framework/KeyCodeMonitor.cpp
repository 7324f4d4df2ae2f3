/*
 * Advances a two-state machine by one sample, changing the state before the begin or end callback
 * so that isPrecessing already gives the new value inside it.
 */
#include "framework/KeyCodeMonitor.h"

namespace QX {

void KeyCodeMonitor::LateUpdate(bool keyHeld) {
    if (keyHeld) {
        if (m_IsPrecessing) {
            CallIfSet(m_PrecessingDelegate);
            return;
        }
        m_IsPrecessing = true;
        CallIfSet(m_BeginDelegate);
        return;
    }
    if (!m_IsPrecessing) return;
    m_IsPrecessing = false;
    CallIfSet(m_EndDelegate);
}

} // namespace QX
