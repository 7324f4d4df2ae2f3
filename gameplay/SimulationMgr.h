#pragma once
// The start hook of the play root: when play starts, every active simulation control on the
// manager's object and below it is told to start.
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "framework/Singleton.h"

namespace QX {

class ISimulateControl : public engine::MonoBehaviour {
public:
    virtual void StartSimulate() {}
};

class SimulationMgr : public TMonoSingleton<SimulationMgr> {
public:
    // The controls are gathered on the first call (hierarchy order, inactive objects
    // skipped) and kept for later calls.
    void StartSimulate();

private:
    std::optional<std::vector<engine::Ref<ISimulateControl>>> m_SimulateControlList;
};

} // namespace QX
