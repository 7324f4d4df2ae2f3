#pragma once
// Input sources and the keyboard one: per-key monitors that turn a key's held state into
// begin, press and end calls, run after each frame's updates.
#include <memory>
#include <vector>

#include "engine/input/Input.h"
#include "framework/KeyCodeMonitor.h"
#include "framework/Run.h"

namespace QX {

class IInputter {
public:
    virtual ~IInputter() = default;
    virtual bool isEnabled() const = 0;
    virtual void SetEnabled(bool enabled) = 0;
    // Any of the callbacks may be none.
    virtual void RegisterKeyCodeMonitor(engine::KeyCode key, Run<> begin, Run<> end, Run<> press) = 0;
    // Drops every monitor.
    virtual void Release() = 0;
    virtual void LateUpdate() = 0;
};

class KeyboardInputter : public IInputter {
public:
    bool isEnabled() const override { return m_IsEnable; }
    void SetEnabled(bool enabled) override { m_IsEnable = enabled; }
    void RegisterKeyCodeMonitor(engine::KeyCode key, Run<> begin, Run<> end, Run<> press) override;
    void Release() override { m_MonitorList.clear(); }
    // The monitors from the last registered to the first.
    void LateUpdate() override;

private:
    struct KeyMonitor {
        engine::KeyCode m_KeyCode;
        KeyCodeMonitor monitor;
    };

    // Shared, so a callback may release the monitors while its own one runs.
    std::vector<std::shared_ptr<KeyMonitor>> m_MonitorList;
    bool m_IsEnable = true;
};

} // namespace QX
