#pragma once
// The particle model the game's effects need (splashes, sparks, confetti, speed lines,
// clicks): emission over time and in bursts from a simple shape, start values drawn from
// ranges, gravity, fading and shrinking over each particle's life, and camera-facing quads.
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Mesh.h"

namespace engine {

// A constant, or a value drawn uniformly between two constants.
struct MinMaxCurve {
    float constantMin = 0;
    float constantMax = 0;
    constexpr MinMaxCurve() = default;
    constexpr MinMaxCurve(float value) : constantMin(value), constantMax(value) {}
    constexpr MinMaxCurve(float min, float max) : constantMin(min), constantMax(max) {}
    float constant() const { return constantMax; }
};

struct MinMaxGradient {
    Color colorMin = Color::white();
    Color colorMax = Color::white();
    constexpr MinMaxGradient() = default;
    constexpr MinMaxGradient(Color c) : colorMin(c), colorMax(c) {}
    constexpr MinMaxGradient(Color a, Color b) : colorMin(a), colorMax(b) {}
};

struct ParticleBurst {
    float time = 0;
    int count = 10;

    template <class Visit>
    static void Describe(ParticleBurst& b, Visit&& v) {
        v("time", b.time);
        v("count", b.count);
    }
};

enum class ParticleSimulationSpace { Local, World };
enum class ParticleShapeType { Sphere, Hemisphere, Cone, Box };
enum class ParticleRenderMode { Billboard, Stretch };
enum class ParticleStopBehavior { StopEmitting, StopEmittingAndClear };

struct ParticleMainModule {
    float duration = 5;
    bool loop = true;
    MinMaxCurve startDelay = 0;
    MinMaxCurve startLifetime = 5;
    MinMaxCurve startSpeed = 5;
    MinMaxCurve startSize = 1;
    MinMaxCurve startRotation = 0; // degrees
    MinMaxGradient startColor;
    float gravityModifier = 0; // multiples of 9.81 downwards
    int maxParticles = 1000;
    float simulationSpeed = 1;
    ParticleSimulationSpace simulationSpace = ParticleSimulationSpace::Local;
    bool playOnAwake = true;

    // Members by name, for templates.
    template <class Visit>
    static void Describe(ParticleMainModule& m, Visit&& v) {
        v("duration", m.duration);
        v("loop", m.loop);
        v("startDelay", m.startDelay);
        v("startLifetime", m.startLifetime);
        v("startSpeed", m.startSpeed);
        v("startSize", m.startSize);
        v("startRotation", m.startRotation);
        v("startColor", m.startColor);
        v("gravityModifier", m.gravityModifier);
        v("maxParticles", m.maxParticles);
        v("simulationSpeed", m.simulationSpeed);
        v("simulationSpace", m.simulationSpace);
        v("playOnAwake", m.playOnAwake);
    }
};

struct ParticleEmissionModule {
    bool enabled = true;
    MinMaxCurve rateOverTime = 10;
    std::vector<ParticleBurst> bursts;

    template <class Visit>
    static void Describe(ParticleEmissionModule& m, Visit&& v) {
        v("enabled", m.enabled);
        v("rateOverTime", m.rateOverTime);
        v("bursts", m.bursts);
    }
};

// Particles start on the shape and fly outwards from it (a cone opens along +z).
struct ParticleShapeModule {
    bool enabled = true;
    ParticleShapeType shapeType = ParticleShapeType::Cone;
    float angle = 25; // cone half-angle, degrees
    float radius = 1;
    Vector3 boxSize{1, 1, 1};

    template <class Visit>
    static void Describe(ParticleShapeModule& m, Visit&& v) {
        v("enabled", m.enabled);
        v("shapeType", m.shapeType);
        v("angle", m.angle);
        v("radius", m.radius);
        v("boxSize", m.boxSize);
    }
};

// Colour and size multipliers running linearly from the start to the end of each life.
struct ParticleOverLifetime {
    bool enabled = false;
    Color colorStart = Color::white();
    Color colorEnd{1, 1, 1, 0};
    float sizeStart = 1;
    float sizeEnd = 1;

    template <class Visit>
    static void Describe(ParticleOverLifetime& m, Visit&& v) {
        v("enabled", m.enabled);
        v("colorStart", m.colorStart);
        v("colorEnd", m.colorEnd);
        v("sizeStart", m.sizeStart);
        v("sizeEnd", m.sizeEnd);
    }
};

// How particles turn into quads: camera-facing squares, or stretched along their motion.
struct ParticleQuadStyle {
    ParticleRenderMode renderMode = ParticleRenderMode::Billboard;
    float lengthScale = 2;       // stretched quads: length in sizes
    float velocityScale = 0.05f; // stretched quads: extra length per unit of speed

    template <class Visit>
    static void Describe(ParticleQuadStyle& s, Visit&& v) {
        v("renderMode", s.renderMode);
        v("lengthScale", s.lengthScale);
        v("velocityScale", s.velocityScale);
    }
};

struct Particle {
    Vector3 position;
    Vector3 velocity;
    float startLifetime = 1;
    float remainingLifetime = 1;
    float startSize = 1;
    float rotation = 0; // degrees
    Color startColor;
};

class ParticleSimulation {
public:
    ParticleMainModule main;
    ParticleEmissionModule emission;
    ParticleShapeModule shape;
    ParticleOverLifetime overLifetime;

    explicit ParticleSimulation(std::uint32_t seed = 1) : random_(seed ? seed : 1) {}

    // Starts (or restarts after a stop) from time 0 with a new start delay.
    void Play();
    void Stop(ParticleStopBehavior behavior = ParticleStopBehavior::StopEmitting);
    void Clear() { particles_.clear(); }
    void Pause() { paused_ = true; }

    // Playing: started and not stopped, and either still emitting or with particles alive.
    bool isPlaying() const { return playing_ && !paused_; }
    bool isEmitting() const;
    bool isStopped() const { return !playing_ && particles_.empty(); }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }
    // Seconds since emission began within the current loop.
    float time() const { return time_; }

    // Emits `count` particles at once, whatever the emission settings.
    void Emit(int count, const Matrix4x4& emitterToWorld = Matrix4x4::identity());
    // Advances by dt seconds of game time; emitterToWorld places new particles of a
    // world-space system.
    void Simulate(float dt, const Matrix4x4& emitterToWorld = Matrix4x4::identity());

    // Camera-facing quads of the living particles, in the simulation's space: right and up
    // are the camera's axes in that space, towardsCamera the direction to it.
    void BuildQuads(Mesh& mesh, Vector3 right, Vector3 up, Vector3 towardsCamera,
                    const ParticleQuadStyle& style = {}) const;

private:
    float Random01();
    float Draw(const MinMaxCurve& c) { return c.constantMin + (c.constantMax - c.constantMin) * Random01(); }
    void EmitOne(const Matrix4x4& emitterToWorld);
    void Age(float dt);

    std::vector<Particle> particles_;
    std::uint32_t random_;
    bool playing_ = false;
    bool paused_ = false;
    bool emitting_ = false;
    float delayLeft_ = 0;
    float time_ = 0;
    float emitDebt_ = 0;
    std::size_t nextBurst_ = 0;
};

} // namespace engine
