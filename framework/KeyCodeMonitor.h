#pragma once
// Turns a key's held state, sampled once per frame, into begin, press and end calls: begin on
// the first frame held, press on every later frame held, end on the first frame released.
#include "framework/Run.h"

namespace QX {

class KeyCodeMonitor {
public:
    KeyCodeMonitor(Run<> begin, Run<> end, Run<> press)
        : m_BeginDelegate(std::move(begin)), m_EndDelegate(std::move(end)), m_PrecessingDelegate(std::move(press)) {}

    void LateUpdate(bool keyHeld);
    bool isPrecessing() const { return m_IsPrecessing; }

private:
    static void CallIfSet(const Run<>& callback) {
        if (callback) callback();
    }

    Run<> m_BeginDelegate;
    Run<> m_EndDelegate;
    Run<> m_PrecessingDelegate;
    bool m_IsPrecessing = false;
};

} // namespace QX
