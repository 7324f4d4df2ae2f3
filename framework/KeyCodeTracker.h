#pragma once
// The back key (Escape on a keyboard): each press goes out as BackKeyDown with a payload a
// panel marks when it handles the press. Two unhandled presses at most 2 s apart on the real
// clock quit the application; a later second press only ends the wait.
#include <optional>

#include "framework/Run.h"

namespace QX {

// The payload of BackKeyDown, sent as a KeyCodeEventInfo* in the argument array.
class KeyCodeEventInfo {
public:
    void Process() { m_IsProcess = true; }
    bool IsProcess() const { return m_IsProcess; }
    void Reset() { m_IsProcess = false; }

private:
    bool m_IsProcess = false;
};

class KeyCodeTracker {
public:
    static constexpr float kQuitInterval = 2;

    // Called on the first unhandled press.
    void SetDefaultProcessListener(Run<> listener) { m_DefaultProcessListener = std::move(listener); }
    void ProcessKeyDown();
    // After the frame's updates: a back key that went down this frame is processed.
    void LateUpdate();

    bool isWaiting() const { return m_CurPressKeyRecord.has_value(); }

private:
    struct PressKeyRecord {
        float m_PressTime;
    };

    std::optional<PressKeyRecord> m_CurPressKeyRecord;
    KeyCodeEventInfo m_BackKeyDownInfo;
    Run<> m_DefaultProcessListener;
};

} // namespace QX
