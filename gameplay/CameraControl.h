#pragma once
// The play camera's controller. It takes part in the start hook of the play root, which
// makes it the instance the rest of the game reaches. It pans the camera between the road
// and the level-complete display; while the road runs at its top speed level it shows a
// speed-line effect; it holds the bubble overlay of the special items.
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "framework/Timer.h"
#include "gameplay/SimulationMgr.h"

namespace QX {

class CameraControl : public ISimulateControl {
public:
    // None until play has started.
    static CameraControl* S() { return m_Instance.get(); }

    void StartSimulate() override { m_Instance = engine::Ref<CameraControl>(this); }
    // A speed-line effect in front of the camera until the road's speed level falls to 3.
    void PlaySpeedMax();
    // To the level-complete display (true; the display of the level just won starts 0.1 s
    // later under a longer fog) or back to the road at once (false).
    void MoveCamera(bool b);
    void PlayPudding();
    void OpenCamera();

    engine::Ref<engine::GameObject> m_Camera;
    engine::Ref<engine::GameObject> m_Bubbel;

    static constexpr float kSpeedLineWatch = 0.02f;
    static constexpr float kRoadX = -0.8f;
    static constexpr float kDisplayX = 10;
    static constexpr float kPanTime = 0.5f;
    static constexpr float kDisplayDelay = 0.1f;
    static constexpr float kDisplayFogEnd = 30;

protected:
    void OnDestroy() override { m_Timers.Clear(); }

private:
    void OnDisplayDelay(int);

    TimerHelper m_Timers;
    static inline engine::Ref<CameraControl> m_Instance;
};

} // namespace QX
