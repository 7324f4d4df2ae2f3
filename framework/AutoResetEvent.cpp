/*
 * Keeps one flag under a mutex, so several Set calls before a Wait release just one.
 */
#include "framework/AutoResetEvent.h"

namespace QX {

void AutoResetEvent::Set() {
    {
        std::lock_guard lock(m_Mutex);
        m_Signalled = true;
    }
    m_Signal.notify_one();
}

void AutoResetEvent::Wait() {
    std::unique_lock lock(m_Mutex);
    m_Signal.wait(lock, [this] { return m_Signalled; });
    m_Signalled = false;
}

} // namespace QX
