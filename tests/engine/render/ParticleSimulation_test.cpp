/*
 * Runs the particle simulation without a scene or a GL context and checks its counts, states and
 * positions over time. A test sets the modules, starts emission with Play or adds particles
 * directly with Emit, then moves time forward in steps of a sixtieth of a second. The counts
 * follow from rate, time and lifetime, so the settings are picked to make them easy to work out.
 * The last test turns living particles into a mesh of camera-facing quads and measures its bounds.
 */
#include "engine/render/ParticleSimulation.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

constexpr float kStep = 1.f / 60;

void Advance(ParticleSimulation& s, float seconds, const Matrix4x4& emitter = Matrix4x4::identity()) {
    // Adding up steps leaves a small rounding error in t; the margin keeps that error from causing
    // one step too many.
    for (float t = 0; t < seconds - 1e-4f; t += kStep) s.Simulate(kStep, emitter);
}

ParticleSimulation OneShot(float duration, float lifetime, float rate) {
    ParticleSimulation s;
    s.main.loop = false;
    s.main.duration = duration;
    s.main.startLifetime = lifetime;
    s.emission.rateOverTime = rate;
    return s;
}

TEST(ParticleSimulation, OneShotEmitsForItsDurationThenStopsOnceParticlesDie) {
    ParticleSimulation s = OneShot(1, 0.5f, 30);
    s.Play();
    Advance(s, 0.4f);
    // 30 particles a second for 0.4 seconds make 12, and none has reached its lifetime of 0.5 yet.
    EXPECT_NEAR(s.particleCount(), 12, 1);
    Advance(s, 0.7f);
    EXPECT_FALSE(s.isEmitting());
    EXPECT_TRUE(s.isPlaying()); // the last particles still live
    // The last particles appear just before second 1 and die by 1.5; this brings the time to 1.6.
    Advance(s, 0.5f);
    EXPECT_EQ(s.particleCount(), 0);
    EXPECT_FALSE(s.isPlaying());
    EXPECT_TRUE(s.isStopped());
}

TEST(ParticleSimulation, WithEmissionOffAndNoLoopItStillEndsAfterItsDuration) {
    ParticleSimulation s = OneShot(2, 1, 50);
    s.emission.enabled = false;
    s.Play();
    Advance(s, 1.5f);
    // With no particles to wait for, only the duration of 2 keeps the system playing: it still
    // plays at 1.5 and has ended at 2.1.
    EXPECT_EQ(s.particleCount(), 0);
    EXPECT_TRUE(s.isPlaying());
    Advance(s, 0.6f);
    EXPECT_FALSE(s.isPlaying());
}

TEST(ParticleSimulation, StartDelayHoldsEmissionBack) {
    ParticleSimulation s = OneShot(1, 1, 60);
    s.main.startDelay = 0.5f;
    s.Play();
    Advance(s, 0.45f);
    EXPECT_EQ(s.particleCount(), 0);
    EXPECT_TRUE(s.isPlaying());
    Advance(s, 0.2f);
    // At 0.65 seconds emission has run for 0.15, which at 60 a second is about 9 particles.
    EXPECT_GT(s.particleCount(), 5);
}

TEST(ParticleSimulation, BurstsFireOncePerLoop) {
    ParticleSimulation s;
    s.main.duration = 1;
    // The lifetime is longer than the test, so the count is the total emitted so far: 30, then 35
    // after the burst at 0.5, then 65 when the second loop fires its first burst again.
    s.main.startLifetime = 5;
    s.emission.rateOverTime = 0;
    s.emission.bursts = {{0, 30}, {0.5f, 5}};
    s.Play();
    s.Simulate(kStep);
    EXPECT_EQ(s.particleCount(), 30);
    Advance(s, 0.6f);
    EXPECT_EQ(s.particleCount(), 35);
    Advance(s, 0.5f); // into the second loop
    EXPECT_EQ(s.particleCount(), 65);
}

TEST(ParticleSimulation, StopKeepsOrClearsTheLivingParticles) {
    struct Case {
        ParticleStopBehavior behavior;
        bool playingAfterStop;
    };
    for (Case c :
         {Case{ParticleStopBehavior::StopEmitting, true}, Case{ParticleStopBehavior::StopEmittingAndClear, false}}) {
        ParticleSimulation s;
        s.main.startLifetime = 1;
        s.emission.rateOverTime = 100;
        s.Play();
        Advance(s, 0.3f);
        int alive = s.particleCount();
        ASSERT_GT(alive, 20);
        s.Stop(c.behavior);
        // After StopEmitting the system counts as playing until its last particle dies; clearing
        // ends it at once.
        EXPECT_EQ(s.isPlaying(), c.playingAfterStop);
        s.Simulate(kStep);
        EXPECT_LE(s.particleCount(), c.playingAfterStop ? alive : 0);
        Advance(s, 1.1f);
        EXPECT_EQ(s.particleCount(), 0);
        EXPECT_FALSE(s.isPlaying());
    }
}

TEST(ParticleSimulation, GravityPullsParticlesDown) {
    ParticleSimulation s;
    s.main.startSpeed = 0;
    s.main.gravityModifier = 1;
    s.shape.enabled = false;
    s.Emit(1);
    Advance(s, 1);
    ASSERT_EQ(s.particleCount(), 1);
    // The fall is half of 9.81 times one second squared, about 4.9. The tolerance leaves room for
    // the error of moving in steps.
    EXPECT_NEAR(s.particles()[0].position.y, -0.5f * 9.81f, 0.15f);
}

TEST(ParticleSimulation, NeverHoldsMoreThanItsMaximum) {
    ParticleSimulation s;
    s.main.maxParticles = 200;
    s.main.startLifetime = 10;
    s.emission.rateOverTime = 1000;
    s.Play();
    Advance(s, 1);
    // Without the limit there would be about 1000, as none dies within the second.
    EXPECT_EQ(s.particleCount(), 200);
}

TEST(ParticleSimulation, WorldSpaceParticlesStartAtTheEmitterAndStayWhereTheyAre) {
    ParticleSimulation s;
    s.main.simulationSpace = ParticleSimulationSpace::World;
    s.main.startSpeed = 0;
    s.shape.enabled = false;
    s.Emit(1, Matrix4x4::Translate({10, 0, 0}));
    // The emitter jumps away after the particle was made; a particle kept in the emitter's own
    // space would have moved along with it.
    s.Simulate(kStep, Matrix4x4::Translate({-50, 0, 0}));
    EXPECT_EQ(s.particles()[0].position, Vector3(10, 0, 0));
}

TEST(ParticleSimulation, ConeSendsParticlesForwardWithinItsAngle) {
    ParticleSimulation s;
    s.shape.angle = 20;
    s.main.startSpeed = 3;
    s.Emit(300);
    for (const Particle& p : s.particles()) {
        EXPECT_LE(Vector3::Angle(p.velocity, Vector3::forward()), 20.5f);
        EXPECT_NEAR(p.velocity.Magnitude(), 3, 1e-3f);
    }
}

TEST(ParticleSimulation, TheSameSeedGivesTheSameParticles) {
    ParticleSimulation a(42), b(42), c(43);
    // A speed range makes the random numbers affect the speed as well as the direction.
    a.main.startSpeed = b.main.startSpeed = c.main.startSpeed = MinMaxCurve(1, 4);
    a.Emit(10);
    b.Emit(10);
    c.Emit(10);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(a.particles()[i].velocity, b.particles()[i].velocity);
    EXPECT_NE(a.particles()[0].velocity, c.particles()[0].velocity);
}

TEST(ParticleSimulation, QuadsFaceTheCameraAndStretchAlongTheMotion) {
    ParticleSimulation s;
    s.shape.enabled = false; // all start at the origin flying along +z
    s.main.startSize = 0.5f;
    s.main.startSpeed = 4;
    s.Emit(3);
    Mesh mesh;
    // A camera above, looking down: its right is +x and its up is +z.
    const Vector3 right{1, 0, 0}, up{0, 0, 1}, towards{0, 1, 0};
    s.BuildQuads(mesh, right, up, towards);
    // Three particles give four vertices and two triangles each: 12 vertices and 18 indices.
    ASSERT_EQ(mesh.vertexCount(), 12);
    EXPECT_EQ(mesh.triangles().size(), 18u);
    EXPECT_NEAR(mesh.bounds().size().y, 0, 1e-5f);
    EXPECT_NEAR(mesh.bounds().size().x, 0.5f, 1e-4f);
    EXPECT_NEAR(mesh.bounds().size().z, 0.5f, 1e-4f);

    ParticleQuadStyle stretched{ParticleRenderMode::Stretch, 3, 0.1f};
    s.BuildQuads(mesh, right, up, towards, stretched);
    EXPECT_NEAR(mesh.bounds().size().y, 0, 1e-5f);
    EXPECT_NEAR(mesh.bounds().size().x, 0.5f, 1e-4f);
    // The length is the size times 3 plus the speed times 0.1, so 1.5 + 0.4 = 1.9 along the
    // motion, while the width stays 0.5.
    EXPECT_NEAR(mesh.bounds().size().z, 0.5f * 3 + 4 * 0.1f, 1e-4f);
}

} // namespace
} // namespace engine
