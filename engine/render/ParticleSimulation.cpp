/*
 * Advances a pool of particles through time and turns the living ones into quads. Simulate ages
 * what exists first, then spends the rest of the step on the start delay, the steady rate and the
 * bursts, and both of those reach EmitOne through Emit. Each start value is drawn from one seeded
 * generator, so adding, removing or reordering a draw changes every later particle of a given
 * seed. BuildQuads only reads this state and can run for several cameras between steps.
 */
#include "engine/render/ParticleSimulation.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kGravity = 9.81f;

} // namespace

// The result lies in [0, 1): the top 24 bits divided by 2^24, which a float holds exactly. The
// state must not be zero, since xorshift would then yield zero for ever; the constructor swaps a
// zero seed for 1.
float ParticleSimulation::Random01() {
    // xorshift32: cheap and repeatable for a given seed.
    random_ ^= random_ << 13;
    random_ ^= random_ >> 17;
    random_ ^= random_ << 5;
    return static_cast<float>(random_ >> 8) / static_cast<float>(1u << 24);
}

// Resets the clock, the fractional debt and the delay, and lifts a pause. Living particles stay
// and age on alongside the new ones.
void ParticleSimulation::Play() {
    playing_ = true;
    paused_ = false;
    emitting_ = true;
    time_ = 0;
    emitDebt_ = 0;
    nextBurst_ = 0;
    delayLeft_ = Draw(main.startDelay);
}

// With particles still alive playing_ stays true, so they live out their time and Simulate clears
// the flag once the last one is gone.
void ParticleSimulation::Stop(ParticleStopBehavior behavior) {
    emitting_ = false;
    paused_ = false;
    if (behavior == ParticleStopBehavior::StopEmittingAndClear) particles_.clear();
    if (particles_.empty()) playing_ = false;
}

bool ParticleSimulation::isEmitting() const { return playing_ && emitting_ && !paused_; }

// Needs no prior Play: Simulate ages the particles whether or not the system is playing.
void ParticleSimulation::Emit(int count, const Matrix4x4& emitterToWorld) {
    for (int i = 0; i < count; ++i) EmitOne(emitterToWorld);
}

void ParticleSimulation::EmitOne(const Matrix4x4& emitterToWorld) {
    // At the cap new particles are dropped rather than queued; the emission debt has already been
    // paid for them.
    if (static_cast<int>(particles_.size()) >= main.maxParticles) return;
    Vector3 position, direction{0, 0, 1};
    if (shape.enabled) {
        // A uniform z with a uniform angle spreads points evenly over the unit sphere. The clamp
        // keeps rounding from handing sqrt a negative number. These two draws happen for cones and
        // boxes too.
        float z = Random01() * 2 - 1, phi = Random01() * 2 * kPi, ring = std::sqrt(std::max(0.f, 1 - z * z));
        Vector3 unit{ring * std::cos(phi), ring * std::sin(phi), z};
        switch (shape.shapeType) {
        case ParticleShapeType::Hemisphere: unit.z = std::fabs(unit.z); [[fallthrough]];
        case ParticleShapeType::Sphere:
            direction = unit;
            position = unit * (shape.radius * Random01());
            break;
        // The square root spreads points evenly over the disc's area. With an angle of 25, a point
        // at the centre flies straight along +z, one halfway out leans about 12 degrees and one on
        // the rim 25.
        case ParticleShapeType::Cone: {
            // A point on the base disc; the farther out, the more the direction leans out.
            float along = std::sqrt(Random01()), angle = Random01() * 2 * kPi;
            Vector2 disc{along * std::cos(angle), along * std::sin(angle)};
            float lean = std::sin(shape.angle * kDeg2Rad);
            position = {disc.x * shape.radius, disc.y * shape.radius, 0};
            direction = Vector3(disc.x * lean, disc.y * lean, std::cos(shape.angle * kDeg2Rad * along)).Normalized();
            break;
        }
        // The direction keeps its default, so particles from a box fly along +z, as they do with
        // the shape turned off.
        case ParticleShapeType::Box:
            position = {(Random01() - 0.5f) * shape.boxSize.x, (Random01() - 0.5f) * shape.boxSize.y,
                        (Random01() - 0.5f) * shape.boxSize.z};
            break;
        }
    }
    Particle p;
    p.position = position;
    p.velocity = direction * Draw(main.startSpeed);
    // World particles are placed once, at birth, and do not follow the emitter afterwards. Local
    // ones stay in the emitter's space and move with it when drawn.
    if (main.simulationSpace == ParticleSimulationSpace::World) {
        p.position = emitterToWorld.MultiplyPoint3x4(p.position);
        p.velocity = emitterToWorld.MultiplyVector(p.velocity);
    }
    // The floor keeps BuildQuads from dividing by a zero lifetime.
    p.startLifetime = std::max(Draw(main.startLifetime), 1e-3f);
    p.remainingLifetime = p.startLifetime;
    p.startSize = Draw(main.startSize);
    p.rotation = Draw(main.startRotation);
    // One draw mixes all channels together, so colours lie on the line between the two ends.
    p.startColor = Color::Lerp(main.startColor.colorMin, main.startColor.colorMax, Random01());
    particles_.push_back(p);
}

void ParticleSimulation::Age(float dt) {
    // The fall is along -y of the simulation's space, so in local space it turns with the emitter.
    Vector3 fall{0, -kGravity * main.gravityModifier * dt, 0};
    for (Particle& p : particles_) {
        p.velocity += fall;
        p.position += p.velocity * dt;
        p.remainingLifetime -= dt;
    }
    particles_.erase(std::remove_if(particles_.begin(), particles_.end(),
                                    [](const Particle& p) { return p.remainingLifetime <= 0; }),
                     particles_.end());
}

void ParticleSimulation::Simulate(float dt, const Matrix4x4& emitterToWorld) {
    if (paused_ || dt <= 0) return;
    dt *= main.simulationSpeed;
    // Ageing comes before emission so that new particles begin with their full life at their start
    // position.
    Age(dt);
    if (playing_ && emitting_) {
        float left = dt;
        if (delayLeft_ > 0) {
            delayLeft_ -= left;
            // What the step has left after the delay runs out goes to emission: a delay of 0.05
            // and a step of 0.08 leave 0.03.
            left = delayLeft_ < 0 ? -delayLeft_ : 0;
            delayLeft_ = std::max(delayLeft_, 0.f);
        }
        // A zero duration would make every step zero and a looping system would never leave the
        // loop below.
        float duration = std::max(main.duration, 1e-3f);
        while (left > 0 && emitting_) {
            // Steps are cut at the end of the loop: with a duration of 5, a clock at 4.9 and 0.3
            // left, it runs 0.1, wraps to 0 and runs 0.2.
            float step = std::min(left, duration - time_);
            if (emission.enabled) {
                // The debt carries fractions of a particle between steps. At a rate of 10 and
                // steps of 0.016 it grows by 0.16, so the seventh step reaches 1.12, emits one and
                // keeps 0.12.
                emitDebt_ += Draw(emission.rateOverTime) * step;
                int due = static_cast<int>(emitDebt_);
                emitDebt_ -= static_cast<float>(due);
                Emit(due, emitterToWorld);
                for (const ParticleBurst& burst : emission.bursts) {
                    // The window includes its start but not its end, so a burst on the border
                    // between two steps fires once.
                    if (burst.time >= time_ && burst.time < time_ + step) Emit(burst.count, emitterToWorld);
                }
            }
            time_ += step;
            left -= step;
            if (time_ >= duration) {
                if (main.loop) time_ = 0;
                else emitting_ = false;
            }
        }
    }
    if (!emitting_ && particles_.empty()) playing_ = false;
}

void ParticleSimulation::BuildQuads(Mesh& mesh, Vector3 right, Vector3 up, Vector3 towardsCamera,
                                    const ParticleQuadStyle& style) const {
    std::vector<Vector3> vertices;
    std::vector<Vector2> uv;
    std::vector<Color32> colours;
    std::vector<std::uint32_t> indices;
    vertices.reserve(particles_.size() * 4);
    for (const Particle& p : particles_) {
        float life = 1 - p.remainingLifetime / p.startLifetime;
        Color colour = p.startColor;
        float size = p.startSize;
        if (overLifetime.enabled) {
            colour = colour * Color::Lerp(overLifetime.colorStart, overLifetime.colorEnd, life);
            size *= overLifetime.sizeStart + (overLifetime.sizeEnd - overLifetime.sizeStart) * life;
        }
        float half = size / 2;
        Vector3 across, along;
        // Motion as the camera sees it: the part along the view direction is removed, which needs
        // towardsCamera to be of unit length. A particle flying straight at the camera has nothing
        // left and falls back to the plain quad.
        Vector3 flat = p.velocity - towardsCamera * Vector3::Dot(p.velocity, towardsCamera);
        if (style.renderMode == ParticleRenderMode::Stretch && flat.SqrMagnitude() > 1e-8f) {
            // Half the length, using the full speed. Size 1 at speed 10 with the default style
            // gives (2 + 0.5) / 2 = 1.25, a quad 2.5 long.
            along = flat.Normalized() * ((size * style.lengthScale + p.velocity.Magnitude() * style.velocityScale) / 2);
            across = Vector3::Cross(along, towardsCamera).Normalized() * half;
        } else {
            float c = std::cos(p.rotation * kDeg2Rad), s = std::sin(p.rotation * kDeg2Rad);
            across = (right * c + up * s) * half;
            along = (up * c - right * s) * half;
        }
        // Taken before the four corners are added, so the third particle's indices start at 8.
        auto base = static_cast<std::uint32_t>(vertices.size());
        vertices.insert(vertices.end(), {p.position - across - along, p.position - across + along,
                                         p.position + across + along, p.position + across - along});
        uv.insert(uv.end(), {{0, 0}, {0, 1}, {1, 1}, {1, 0}});
        Color32 c32 = Color32::From(colour);
        colours.insert(colours.end(), {c32, c32, c32, c32});
        indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    mesh.Clear();
    mesh.set_vertices(std::move(vertices));
    mesh.set_uv(std::move(uv));
    mesh.set_colors32(std::move(colours));
    mesh.SetTriangles(std::move(indices));
}

} // namespace engine
