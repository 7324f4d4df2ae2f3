#pragma once
// The lifetime of a pooled effect: each time it is taken from its pool it works out how long
// its particle systems and animations play; once that time has passed it stops emitting and,
// when its particles have died out (or 5 s later at most), goes back to its pool.
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/ParticleSystem.h"

namespace QX {

class ParticleCtrller : public engine::MonoBehaviour {
public:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

    void CalcEffMaxTime();
    void DestroyEffectGradually();
    void DestroyEffect();
    // The object stays until its owner recycles it.
    void SetMaxTimeUseless() { m_maxTime = -1; }
    // -1: recycling begins now.
    void ResetMaxTimeUseful(float newTime) { m_maxTime = newTime == -1 ? m_Time : newTime; }

    float m_Time = 0;
    float m_maxTime = -1;
    std::vector<engine::Ref<engine::ParticleSystem>> particle_systems;
    std::vector<engine::Ref<engine::ParticleSystem>> listLoopPs;
    std::vector<engine::Ref<engine::Animation>> particle_animations;

    static constexpr float kDieOutGrace = 5;

private:
    bool m_Recycled = false;
};

} // namespace QX
