#pragma once
// A float multiplier that announces every change through its value-update event.
#include "framework/Run.h"

namespace QX {

class MultipleValueWrap {
public:
    // Stores the value without an event.
    explicit MultipleValueWrap(float multipleValue) : m_MultipleValue(multipleValue) {}

    float value() const { return m_MultipleValue; }
    void AddMultipleValue(float value) {
        m_MultipleValue += value;
        FireValueUpdateEvent();
    }
    void SetMultipleValue(float value) {
        m_MultipleValue = value;
        FireValueUpdateEvent();
    }
    void FireValueUpdateEvent() {
        if (On_ValueUpdateEvent) On_ValueUpdateEvent();
    }

    Run<> On_ValueUpdateEvent;

protected:
    float m_MultipleValue;
};

} // namespace QX
