/*
 * Times a pooled effect and returns it to its pool. Awake gathers the systems and animations once,
 * each OnEnable restarts the clock and works out the play time, and Update starts the wind-down
 * when that time is reached. The wind-down switches looping off on the shared systems, so
 * listLoopPs remembers which of them must loop again on the next use.
 */
#include "ui/ParticleCtrller.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/types/TypeRegistry.h"
#include "resources/GameObjectPoolMgr.h"

ENGINE_CLASS(QX::ParticleCtrller, engine::MonoBehaviour) {}

namespace QX {
namespace {

// Switched on itself and in every parent up to the root: active once the root is, whatever
// the order in which the activation reaches the children.
bool ActiveUnder(const engine::GameObject& object, const engine::Transform& root) {
    for (const engine::Transform* at = &object.transform(); at; at = at->parent()) {
        if (!at->gameObject().activeSelf()) return false;
        if (at == &root) return true;
    }
    return false;
}

// Asks for inactive children as well and filters them itself, so the result does not depend on how
// far activation has come.
template <typename T>
std::vector<engine::Ref<T>> ActiveInChildren(const engine::GameObject& root) {
    std::vector<engine::Ref<T>> found;
    for (T* component : root.GetComponentsInChildren<T>(true))
        if (ActiveUnder(component->gameObject(), root.transform())) found.emplace_back(component);
    return found;
}

} // namespace

void ParticleCtrller::Awake() {
    particle_systems = ActiveInChildren<engine::ParticleSystem>(gameObject());
    particle_animations = ActiveInChildren<engine::Animation>(gameObject());
}

// The longest delay, lifetime and duration are added even if they belong to different systems,
// which gives an upper bound: (1, 1, 2) and (0, 3, 1) yield 1 + 3 + 2 = 6, though each alone takes
// 4. With nothing to play the time is 0 and the first Update begins recycling.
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
        // Looping is already off when the effect is used again, so entries are kept from earlier
        // uses and added only once.
        if (main.loop && std::find(listLoopPs.begin(), listLoopPs.end(), held) == listLoopPs.end())
            listLoopPs.push_back(held);
    }
    if (any) m_maxTime = std::max(m_maxTime, delay + lifetime + duration);
}

// The play time is worked out anew here, so SetMaxTimeUseless and ResetMaxTimeUseful hold for one
// use only.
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
    // A negative time switches the automatic end off.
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
    // With a time of 3, live particles can hold the effect back until the clock passes 8; without
    // particles it goes at once. Update calls again each frame meanwhile.
    if (playing && m_Time <= m_maxTime + kDieOutGrace) return;
    // Set before recycling, so further calls cannot return the same object twice.
    m_Recycled = true;
    if (GameObjectPoolMgr* pools = GameObjectPoolMgr::S()) pools->Recycle(&gameObject());
}

void ParticleCtrller::DestroyEffect() { engine::Object::Destroy(&gameObject()); }

} // namespace QX
