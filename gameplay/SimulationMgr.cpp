/*
 * Gathers the simulation controls below this object once and passes each start call on to them.
 */
#include "gameplay/SimulationMgr.h"

#include "engine/core/GameObject.h"
#include "engine/types/TypeRegistry.h"

ENGINE_CLASS(QX::ISimulateControl, engine::MonoBehaviour) {}
ENGINE_CLASS(QX::SimulationMgr, engine::MonoBehaviour) {}

namespace QX {

void SimulationMgr::StartSimulate() {
    // An unset list means not yet gathered; an empty one counts as gathered, so the hierarchy is
    // not searched again.
    if (!m_SimulateControlList) {
        m_SimulateControlList.emplace();
        for (ISimulateControl* control : gameObject().GetComponentsInChildren<ISimulateControl>(false))
            m_SimulateControlList->emplace_back(control);
    }
    // A control destroyed since it was gathered is passed over.
    for (const engine::Ref<ISimulateControl>& control : *m_SimulateControlList)
        if (ISimulateControl* live = control.get()) live->StartSimulate();
}

} // namespace QX
