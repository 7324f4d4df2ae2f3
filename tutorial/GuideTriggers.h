#pragma once
// Triggers: conditions a guide or a step waits for. The owner reads isReady of all of its
// triggers whenever one reports, so a report only asks it to look again.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/ObjectArray.h"

namespace QX {

class ITrigger;
class IUINodeFinder;

using TriggerListener = std::function<void(bool ready, ITrigger* trigger)>;

class ITrigger {
public:
    virtual ~ITrigger() = default;
    virtual bool isReady() const = 0;
    virtual void SetParam(const ObjectArray& param) = 0;
    // Begins to watch and report changes to the listener.
    virtual void Start(TriggerListener listener) = 0;
    virtual void Stop() = 0;
};

// Tells a trigger's owner the trigger's state after every re-sort of the open panels.
class PanelUpdateReporter {
public:
    explicit PanelUpdateReporter(ITrigger& trigger) : m_Trigger(trigger) {}
    ~PanelUpdateReporter() { Stop(); }
    PanelUpdateReporter(const PanelUpdateReporter&) = delete;
    PanelUpdateReporter& operator=(const PanelUpdateReporter&) = delete;

    void Start(TriggerListener listener);
    void Stop();
    // Tells the owner now, when there is one.
    void Report();

private:
    void OnPanelUpdate(std::int32_t, const ObjectArray&) { Report(); }

    ITrigger& m_Trigger;
    TriggerListener m_Listener;
};

// Ready while a panel is the top-most open one, the two tutorial panels aside.
class TopPanelTrigger : public ITrigger {
public:
    // 0: the panel's short name in the UI registry.
    void SetParam(const ObjectArray& param) override;
    bool isReady() const override;
    void Start(TriggerListener listener) override;
    void Stop() override { m_Listener.Stop(); }

    std::int32_t uiID() const { return m_UIID; }

private:
    std::int32_t m_UIID = 0;
    PanelUpdateReporter m_Listener{*this};
    // The UI ids of the tutorial's own panels, made by the first start of any instance.
    static inline std::optional<std::vector<std::int32_t>> m_BlackList;
};

// Ready while a node finder finds its node.
class UINodeVisibleTrigger : public ITrigger {
public:
    // 0: a node finder.
    void SetParam(const ObjectArray& param) override;
    bool isReady() const override;
    void Start(TriggerListener listener) override;
    void Stop() override { m_Listener.Stop(); }

private:
    std::shared_ptr<IUINodeFinder> m_Finder;
    PanelUpdateReporter m_Listener{*this};
};

// Ready for good from the first send of an event on the event bus.
class EventTrigger : public ITrigger {
public:
    ~EventTrigger() override { Stop(); }
    // 0: the full name of an event enumeration; 1: one of its members.
    void SetParam(const ObjectArray& param) override;
    bool isReady() const override { return m_IsReady; }
    void Start(TriggerListener listener) override;
    void Stop() override;

    std::int32_t eventID() const { return m_EventID; }

private:
    void OnEventSent(std::int32_t key, const ObjectArray& args);

    std::optional<std::string> m_TypeName;
    std::optional<std::string> m_EnumName;
    std::int32_t m_EventID = -1;
    bool m_IsReady = false;
    TriggerListener m_Listener;
    bool m_IsListening = false;
};

// Always ready.
class EmptyTrigger : public ITrigger {
public:
    void SetParam(const ObjectArray&) override {}
    bool isReady() const override { return true; }
    void Start(TriggerListener listener) override;
    void Stop() override {}
};

// Never ready: it holds back whatever lists it.
class FirstStartTrigger : public ITrigger {
public:
    void SetParam(const ObjectArray&) override {}
    bool isReady() const override;
    void Start(TriggerListener listener) override;
    void Stop() override { m_Listener = nullptr; }

private:
    TriggerListener m_Listener;
};

} // namespace QX
