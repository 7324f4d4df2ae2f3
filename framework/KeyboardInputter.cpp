/*
 * Feeds the held state of the registered keys to their monitors, one sample per enabled frame.
 */
#include "framework/KeyboardInputter.h"

namespace QX {

void KeyboardInputter::RegisterKeyCodeMonitor(engine::KeyCode key, Run<> begin, Run<> end, Run<> press) {
    m_MonitorList.push_back(std::make_shared<KeyMonitor>(
        KeyMonitor{key, KeyCodeMonitor(std::move(begin), std::move(end), std::move(press))}));
}

void KeyboardInputter::LateUpdate() {
    // Monitors keep their state while disabled, so a key released meanwhile gets its end call on
    // the first frame after enabling.
    if (!m_IsEnable) return;
    for (std::size_t i = m_MonitorList.size(); i-- > 0;) {
        // A callback may call Release during the loop; the remaining indices then lie past the end
        // and are skipped.
        if (i >= m_MonitorList.size()) continue;
        const std::shared_ptr<KeyMonitor> entry = m_MonitorList[i];
        entry->monitor.LateUpdate(engine::Input::GetKey(entry->m_KeyCode));
    }
}

} // namespace QX
