#pragma once
// The knife's eye: ray points placed in the play root, cast straight down. From the start of
// play a watch casts them every 0.02 s of real time and sends Success once the knife reaches
// the pillow; each TouchPillow event starts the watch again for the next level.
#include <cstdint>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "framework/ObjectArray.h"
#include "framework/Singleton.h"
#include "framework/Timer.h"

namespace QX {

class RaycastCutControl : public TMonoSingleton<RaycastCutControl> {
public:
    static constexpr float kPillowWatchInterval = 0.02f;

    // Called once by the start of play.
    void InitMgr() { Init(0, {}); }
    void Init(std::int32_t key, const ObjectArray& arr);
    // Starts the pillow watch; both arguments are ignored.
    void TouchPillow(std::int32_t key, const ObjectArray& arr);

    // The ray points, in the order rays are tried.
    std::vector<engine::Ref<engine::Transform>> m_RaycastTransformList;
    // The running watch's timer id; -1 when none runs.
    int m_TimeID = -1;

protected:
    void OnDestroy() override;

private:
    void OnPillowWatchTick(int count);

    // Every watch posted, so that none outlives the control.
    TimerHelper m_WatchTimers;
};

} // namespace QX
