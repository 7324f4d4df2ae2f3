#pragma once
// The knife's eye: ray points placed in the play root, cast straight down. On every held poll
// of the knife the first ray that hits an item, a stone, the special item or the gift hands
// it to its cut or to the knife's stone reaction. From the start of play a watch casts them
// every 0.02 s of real time and sends Success once the knife reaches the pillow; each
// TouchPillow event starts the watch again for the next level.
#include <cstdint>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "framework/ObjectArray.h"
#include "framework/Singleton.h"
#include "framework/Timer.h"

namespace QX {

class RaycastCutControl : public TMonoSingleton<RaycastCutControl> {
public:
    struct Ray {
        engine::Vector3 origin;
        engine::Vector3 direction;
    };

    static constexpr float kPillowWatchInterval = 0.02f;

    // Called once by the start of play.
    void InitMgr() { Init(0, {}); }
    void Init(std::int32_t key, const ObjectArray& arr);
    // Starts the pillow watch; both arguments are ignored.
    void TouchPillow(std::int32_t key, const ObjectArray& arr);
    // Tries the rays in order until one acts.
    void RaycastCut();
    // One ray: true when it hit something it handed on.
    bool Raycast(int i);

    // The ray points, in the order rays are tried.
    std::vector<engine::Ref<engine::Transform>> m_RaycastTransformList;
    // The running watch's timer id; -1 when none runs.
    int m_TimeID = -1;
    Ray m_Ray;
    engine::RaycastHit m_Hit;
    static constexpr float kBounceStoneFlag = 1;
    static constexpr float kStoneFlag = 3;

protected:
    void OnDestroy() override;

private:
    void OnPillowWatchTick(int count);
    bool CastDown(int i, engine::RaycastHit& hit);

    // Every timer posted (the watches, the stone flag's clear), so that none outlives the control.
    TimerHelper m_Timers;
};

} // namespace QX
