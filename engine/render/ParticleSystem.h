#pragma once
// The particle components: ParticleSystem runs a ParticleSimulation on the scene's scaled
// time (playing by itself when enabled, if asked to), and ParticleSystemRenderer draws its
// particles as quads facing each camera.
#include "engine/core/Component.h"
#include "engine/render/ParticleSimulation.h"
#include "engine/render/Renderer.h"

namespace engine {

class ParticleSystem : public MonoBehaviour {
public:
    ParticleMainModule& main() { return simulation_.main; }
    ParticleEmissionModule& emission() { return simulation_.emission; }
    ParticleShapeModule& shape() { return simulation_.shape; }
    ParticleOverLifetime& overLifetime() { return simulation_.overLifetime; }
    ParticleSimulation& simulation() { return simulation_; }
    const ParticleSimulation& simulation() const { return simulation_; }

    // With children, every particle system below this object (active ones) follows.
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true, ParticleStopBehavior behavior = ParticleStopBehavior::StopEmitting);
    void Clear(bool withChildren = true);
    void Pause(bool withChildren = true);
    void Emit(int count);
    // Copies of the settings, for templates.
    ParticleMainModule mainModule() const { return simulation_.main; }
    void set_mainModule(ParticleMainModule m) { simulation_.main = std::move(m); }
    ParticleEmissionModule emissionModule() const { return simulation_.emission; }
    void set_emissionModule(ParticleEmissionModule m) { simulation_.emission = std::move(m); }
    ParticleShapeModule shapeModule() const { return simulation_.shape; }
    void set_shapeModule(ParticleShapeModule m) { simulation_.shape = std::move(m); }
    ParticleOverLifetime overLifetimeModule() const { return simulation_.overLifetime; }
    void set_overLifetimeModule(ParticleOverLifetime m) { simulation_.overLifetime = std::move(m); }

    bool isPlaying() const { return simulation_.isPlaying(); }
    bool isEmitting() const { return simulation_.isEmitting(); }
    bool isStopped() const { return simulation_.isStopped(); }
    int particleCount() const { return simulation_.particleCount(); }

protected:
    void OnEnable() override;
    void Update() override;

private:
    template <class Action>
    void ForSystems(bool withChildren, Action action);
    Matrix4x4 EmitterMatrix() const;

    ParticleSimulation simulation_;
};

class ParticleSystemRenderer : public Renderer {
public:
    ParticleQuadStyle style;

    Bounds bounds() const override;
    void CollectDraws(const CameraView& view, std::vector<DrawItem>& out) override;

private:
    ParticleSystem* System() const;
    Mesh quads_{"Particles"};
};

} // namespace engine
