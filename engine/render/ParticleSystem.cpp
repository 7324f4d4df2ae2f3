/*
 * Connects the particle simulation to the scene: one component steps it each update, the other
 * draws it for each view. Play, Stop, Clear and Pause go through ForSystems to one system or a
 * whole subtree, while Emit acts on this system alone. The renderer keeps no particles of its own
 * and fetches the ParticleSystem from its game object whenever it needs it. Both sides must agree
 * on the simulation space: world particles are used as they are, local ones go through the
 * transform.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/RenderFields.h"
#include "engine/types/TypeRegistry.h"

namespace engine {

// With children, the returned list alone decides which systems are reached; this one is not called
// separately.
template <class Action>
void ParticleSystem::ForSystems(bool withChildren, Action action) {
    if (!withChildren) {
        action(*this);
        return;
    }
    for (ParticleSystem* system : gameObject().GetComponentsInChildren<ParticleSystem>()) action(*system);
}

void ParticleSystem::Play(bool withChildren) {
    ForSystems(withChildren, [](ParticleSystem& s) { s.simulation_.Play(); });
}

void ParticleSystem::Stop(bool withChildren, ParticleStopBehavior behavior) {
    ForSystems(withChildren, [behavior](ParticleSystem& s) { s.simulation_.Stop(behavior); });
}

void ParticleSystem::Clear(bool withChildren) {
    ForSystems(withChildren, [](ParticleSystem& s) { s.simulation_.Clear(); });
}

void ParticleSystem::Pause(bool withChildren) {
    ForSystems(withChildren, [](ParticleSystem& s) { s.simulation_.Pause(); });
}

void ParticleSystem::Emit(int count) { simulation_.Emit(count, EmitterMatrix()); }

Matrix4x4 ParticleSystem::EmitterMatrix() const { return transform().localToWorldMatrix(); }

// Enabling the component again restarts the clock and draws a new delay, as Play does.
void ParticleSystem::OnEnable() {
    if (simulation_.main.playOnAwake) simulation_.Play();
}

// Runs for stopped systems too, which lets their last particles fall and expire. The current
// matrix is passed each frame so that world-space particles are born where the emitter is now.
void ParticleSystem::Update() { simulation_.Simulate(Time::deltaTime(), EmitterMatrix()); }

ParticleSystem* ParticleSystemRenderer::System() const { return gameObject().GetComponent<ParticleSystem>(); }

Bounds ParticleSystemRenderer::bounds() const {
    ParticleSystem* system = System();
    // Without a system or particles the bounds shrink to a point at the transform.
    if (!system || system->particleCount() == 0) return Bounds(transform().position(), Vector3::zero());
    const auto& particles = system->simulation().particles();
    bool world = system->simulation().main.simulationSpace == ParticleSimulationSpace::World;
    Matrix4x4 toWorld = world ? Matrix4x4::identity() : transform().localToWorldMatrix();
    // Starts from the first particle, not from a default box, so that the origin is not drawn into
    // the bounds of a distant effect.
    Bounds b(toWorld.MultiplyPoint3x4(particles[0].position), Vector3::zero());
    for (const Particle& p : particles) b.Encapsulate(toWorld.MultiplyPoint3x4(p.position));
    return b;
}

void ParticleSystemRenderer::CollectDraws(const CameraView& view, std::vector<DrawItem>& out) {
    ParticleSystem* system = System();
    if (!system || system->particleCount() == 0) return;
    bool world = system->simulation().main.simulationSpace == ParticleSimulationSpace::World;
    Matrix4x4 model = world ? Matrix4x4::identity() : transform().localToWorldMatrix();
    // The camera's axes in the particles' own space.
    Matrix4x4 toSpace = model.Inverse();
    // The inverse matrix carries the inverse scale: under an emitter scaled by 2 the axes come out
    // 0.5 long. BuildQuads expects unit axes, and the model matrix applies the scale later.
    Vector3 right = toSpace.MultiplyVector(view.rotation * Vector3::right()).Normalized();
    Vector3 up = toSpace.MultiplyVector(view.rotation * Vector3::up()).Normalized();
    Vector3 towards = toSpace.MultiplyVector(view.rotation * Vector3::back()).Normalized();
    system->simulation().BuildQuads(quads_, right, up, towards, style);
    // The same model matrix that was inverted above takes the quads back to the world; the two
    // must stay a pair.
    AddMeshDraws(quads_, model, out);
}

} // namespace engine

ENGINE_CLASS(engine::ParticleSystem, engine::MonoBehaviour) {
    using engine::ParticleSystem;
    // The getters return copies, so changing one value through a property means reading the
    // module, altering it and setting it back whole.
    c.Property("main", &ParticleSystem::mainModule, &ParticleSystem::set_mainModule);
    c.Property("emission", &ParticleSystem::emissionModule, &ParticleSystem::set_emissionModule);
    c.Property("shape", &ParticleSystem::shapeModule, &ParticleSystem::set_shapeModule);
    c.Property("overLifetime", &ParticleSystem::overLifetimeModule, &ParticleSystem::set_overLifetimeModule);
}
ENGINE_CLASS(engine::ParticleSystemRenderer, engine::Renderer) {
    c.Field("style", &engine::ParticleSystemRenderer::style);
}
