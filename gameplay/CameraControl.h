#pragma once
// The play camera's controller. It takes part in the start hook of the play root, which
// makes it the instance the rest of the game reaches.
#include "engine/core/Object.h"
#include "gameplay/SimulationMgr.h"

namespace QX {

class CameraControl : public ISimulateControl {
public:
    // None until play has started.
    static CameraControl* S() { return m_Instance.get(); }

    void StartSimulate() override { m_Instance = engine::Ref<CameraControl>(this); }

private:
    static inline engine::Ref<CameraControl> m_Instance;
};

} // namespace QX
