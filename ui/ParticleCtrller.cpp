#include "ui/ParticleCtrller.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/types/TypeRegistry.h"
#include "resources/GameObjectPoolMgr.h"

ENGINE_CLASS(QX::ParticleCtrller, engine::MonoBehaviour) {}

namespace QX {

void ParticleCtrller::Awake() {
    for (auto* system : gameObject().GetComponentsInChildren<engine::ParticleSystem>()) particle_systems.emplace_back(system);
    for (auto* animation : gameObject().GetComponentsInChildren<engine::Animation>()) particle_animations.emplace_back(animation);
}

void ParticleCtrller::CalcEffMaxTime() {
    m_maxTime = 0;
    for (const auto& held : particle_animations)
        if (const engine::Animation* animation = held.get(); animation && !animation->clip().empty())
            m_maxTime = std::max(m_maxTime, animation->ClipLength(animation->clip()));
    float delay = 0, lifetime = 0, duration = 0;
    bool any = false;
    for (const auto& held : particle_systems) {
        engine::ParticleSystem* system = held.get();
        if (!system) continue;
        any = true;
        const engine::ParticleMainModule& main = system->main();
        delay = std::max(delay, main.startDelay.constant());
        lifetime = std::max(lifetime, main.startLifetime.constant());
        duration = std::max(duration, main.duration);
        if (main.loop && std::find(listLoopPs.begin(), listLoopPs.end(), held) == listLoopPs.end()) listLoopPs.push_back(held);
    }
    if (any) m_maxTime = std::max(m_maxTime, delay + lifetime + duration);
}

void ParticleCtrller::OnEnable() {
    m_Time = 0;
    m_Recycled = false;
    CalcEffMaxTime();
    for (const auto& held : particle_systems) {
        engine::ParticleSystem* system = held.get();
        if (!system) continue;
        if (std::find(listLoopPs.begin(), listLoopPs.end(), held) != listLoopPs.end()) system->main().loop = true;
        system->emission().enabled = true;
    }
}

void ParticleCtrller::Update() {
    m_Time += engine::Time::deltaTime();
    if (m_maxTime >= 0 && m_Time >= m_maxTime) DestroyEffectGradually();
}

void ParticleCtrller::DestroyEffectGradually() {
    if (m_Recycled) return;
    bool playing = false;
    for (const auto& held : particle_systems) {
        engine::ParticleSystem* system = held.get();
        if (!system) continue;
        system->main().loop = false;
        system->emission().enabled = false;
        playing = playing || system->particleCount() > 0;
    }
    if (playing && m_Time <= m_maxTime + kDieOutGrace) return;
    m_Recycled = true;
    if (GameObjectPoolMgr* pools = GameObjectPoolMgr::S()) pools->Recycle(&gameObject());
}

void ParticleCtrller::DestroyEffect() { engine::Object::Destroy(&gameObject()); }

} // namespace QX
