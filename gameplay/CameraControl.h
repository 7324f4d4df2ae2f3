#pragma once
// The play camera's controller. It takes part in the start hook of the play root, which
// makes it the instance the rest of the game reaches. While the road runs at its top speed
// level it shows a speed-line effect; it holds the bubble overlay of the special items.
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "gameplay/SimulationMgr.h"

namespace QX {

class CameraControl : public ISimulateControl {
public:
    // None until play has started.
    static CameraControl* S() { return m_Instance.get(); }

    void StartSimulate() override { m_Instance = engine::Ref<CameraControl>(this); }
    // A speed-line effect in front of the camera until the road's speed level falls to 3.
    void PlaySpeedMax();

    engine::Ref<engine::GameObject> m_Camera;
    engine::Ref<engine::GameObject> m_Bubbel;

    static constexpr float kSpeedLineWatch = 0.02f;

private:
    static inline engine::Ref<CameraControl> m_Instance;
};

} // namespace QX
