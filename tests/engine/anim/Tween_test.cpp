/*
 * Drives single tweens through their whole life: creation, delay, start, loops, completion and
 * removal, along with the settings that change how failures and warnings are treated. A test makes
 * a tween on a Probe, advances time with Run or a direct Update, then looks at the written value,
 * the callbacks and what the handle reports. Handles outlive their tweens, so several tests check
 * that one whose tween has ended does nothing. Settings are shared by all tweens, and the fixture
 * puts them back after each test.
 */
#include "tests/engine/anim/TweenFixture.h"

#include <stdexcept>

namespace engine {
namespace {

TEST_F(TweenTest, LinearTweenReachesItsEndAndIsRemoved) {
    Probe probe;
    Tween tween = probe.Linear(10, 1);
    Run(0.25f);
    EXPECT_FLOAT_EQ(probe.value, 2.5f);
    EXPECT_TRUE(tween.IsPlaying());
    Run(0.75f);
    EXPECT_FLOAT_EQ(probe.value, 10);
    EXPECT_FALSE(tween.IsActive());
    // Removal at completion is the default; SetAutoKill(false) is what keeps a finished tween.
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, ZeroDurationTweenAppliesAtTheNextUpdate) {
    Probe probe;
    bool completed = false;
    probe.To(-0.8f, 0).OnComplete([&] { completed = true; });
    // Creating the tween writes nothing, even with no duration: the end value waits for the first
    // update.
    EXPECT_EQ(probe.writes, 0);
    Run(0.0625f);
    EXPECT_FLOAT_EQ(probe.value, -0.8f);
    EXPECT_TRUE(completed);
}

TEST_F(TweenTest, DefaultEaseIsQuadraticOutAndASetting) {
    Probe a, b;
    a.To(1, 1);
    // The default ease is taken when a tween is created, not when it starts. So a keeps quadratic
    // out, 1 - 0.5 * 0.5 = 0.75, and b gets quadratic in, 0.5 * 0.5 = 0.25.
    Tweens::Settings().defaultEase = Ease::InQuad;
    b.To(1, 1);
    Run(0.5f);
    EXPECT_FLOAT_EQ(a.value, 0.75f);
    EXPECT_FLOAT_EQ(b.value, 0.25f);
}

TEST_F(TweenTest, DelayWaitsAndTheStartValueIsReadWhenTheTweenStarts) {
    Probe probe;
    bool started = false;
    probe.Linear(10, 1).SetDelay(0.5f).OnStart([&] { started = true; });
    Run(0.25f);
    EXPECT_EQ(probe.writes, 0);
    EXPECT_FALSE(started);
    probe.value = 6; // moved by someone else while the tween waits
    Run(0.5f);
    EXPECT_TRUE(started);
    // Of the 0.75 s run so far the delay took 0.5, which leaves a quarter of the tween: 6 + 4 *
    // 0.25 = 7.
    EXPECT_FLOAT_EQ(probe.value, 6 + (10 - 6) * 0.25f);
}

// Half a second holds 5e29 loops of this one: more than an int counts.
TEST_F(TweenTest, LoopsFarShorterThanAFrameCompleteWithoutCountingPastAnInt) {
    Probe probe;
    int steps = 0;
    bool completed = false;
    probe.Linear(4, 1e-30f).SetLoops(3).OnStepComplete([&] { ++steps; }).OnComplete([&] { completed = true; });
    Run(0.5f);
    EXPECT_TRUE(completed);
    // The steps reported stop at the three loops asked for, however many would fit into the frame.
    EXPECT_EQ(steps, 3);
    EXPECT_FLOAT_EQ(probe.value, 4);
}

// (2 + 0.8) - 2 rounds below 0.8 in float: the end must still count as the last loop done.
TEST_F(TweenTest, DelayedTweenCompletesWhenItsFloatEndRoundsShort) {
    Probe probe;
    bool completed = false;
    probe.Linear(1, 0.8f).SetDelay(2).OnComplete([&] { completed = true; });
    // Frames fall on multiples of 0.0625 s, so the end near 2.8 s is passed inside a frame, and 3
    // s leaves a few frames to spare.
    Run(3);
    EXPECT_TRUE(completed);
    EXPECT_FLOAT_EQ(probe.value, 1);
}

TEST_F(TweenTest, RelativeEndIsAnOffsetFromTheStart) {
    Probe probe;
    probe.value = 3;
    // The start is 3 and the end is given as an offset of 2, so the tween runs to 5.
    probe.Linear(2, 1).SetRelative();
    Run(1);
    EXPECT_FLOAT_EQ(probe.value, 5);
}

struct LoopCase {
    LoopType type;
    float at;
    float expected;
};

TEST_F(TweenTest, LoopTypesOverThreeLoops) {
    // 0 -> 4 in 1 s, three loops, linear.
    const LoopCase cases[] = {
        {LoopType::Restart, 0.5f, 2},      {LoopType::Restart, 1.25f, 1},  {LoopType::Restart, 2.75f, 3},
        {LoopType::Restart, 3, 4},         {LoopType::Yoyo, 0.5f, 2},      {LoopType::Yoyo, 1.25f, 3},
        {LoopType::Yoyo, 2.0f, 0},         {LoopType::Yoyo, 3, 4},         {LoopType::Incremental, 1.25f, 5},
        {LoopType::Incremental, 2.5f, 10}, {LoopType::Incremental, 3, 12}, {LoopType::Incremental, 9, 12},
    };
    // Each case gets its own probe and tween, so no value or step count carries over from the one
    // before.
    for (const LoopCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << static_cast<int>(c.type) << " at " << c.at);
        Probe probe;
        int steps = 0;
        probe.Linear(4, 1).SetLoops(3, c.type).OnStepComplete([&] { ++steps; });
        Run(c.at);
        EXPECT_FLOAT_EQ(probe.value, c.expected);
        // A step is counted when a loop ends, so 1.25 s gives 1 and 2.75 s gives 2. The cap covers
        // the row at 9 s, where the tween ended long before.
        EXPECT_EQ(steps, std::min(static_cast<int>(c.at), 3));
        Tweens::KillAll();
    }
}

TEST_F(TweenTest, EndlessLoopsRunUntilKilled) {
    Probe probe;
    int steps = 0;
    Tween tween = probe.Linear(1, 0.5f).SetLoops(-1).OnStepComplete([&] { ++steps; });
    EXPECT_TRUE(std::isinf(tween.Duration()));
    // At 0.25 s a frame, 400 frames make 100 s, which is 200 loops of half a second.
    Run(100, 0.25f);
    EXPECT_TRUE(tween.IsPlaying());
    EXPECT_EQ(steps, 200);
    EXPECT_EQ(tween.CompletedLoops(), 200);
}

TEST_F(TweenTest, CallbacksFireInOrderAndOnce) {
    Probe probe;
    std::vector<std::string> calls;
    probe.Linear(1, 0.5f)
        .SetLoops(2)
        .OnStart([&] { calls.push_back("start"); })
        .OnUpdate([&] { calls.push_back("update"); })
        .OnStepComplete([&] { calls.push_back("step"); })
        .OnComplete([&] { calls.push_back("complete"); })
        .OnKill([&] { calls.push_back("kill"); });
    // A frame is as long as a loop here. The first gives start, step and update, the second gives
    // step, update, complete and kill, and the third finds the tween gone.
    Run(1.5f, 0.5f);
    const std::vector<std::string> expected = {"start", "step", "update", "step", "update", "complete", "kill"};
    EXPECT_EQ(calls, expected);
}

TEST_F(TweenTest, IntsAreRoundedToTheNearest) {
    int shown = -1;
    Tweens::To<int>(
        {}, [] { return 0; }, [&](int n) { shown = n; }, 5, 1)
        .SetEase(Ease::Linear);
    Run(0.3125f); // 1.5625 characters
    // Cutting off the fraction would show 1 here, so this tells rounding from truncation.
    EXPECT_EQ(shown, 2);
    Run(0.6875f);
    EXPECT_EQ(shown, 5);
}

TEST_F(TweenTest, TimeScaleZeroStopsScaledTweensButNotUnscaledOnes) {
    Probe scaled, unscaled;
    scaled.Linear(1, 1);
    unscaled.Linear(1, 1).SetUnscaledTime();
    // Update takes the scaled step first and the unscaled one second. Eight frames add up to no
    // scaled time and 0.5 s of unscaled time.
    for (int i = 0; i < 8; ++i) Tweens::Update(0, 0.0625f);
    EXPECT_EQ(scaled.writes, 0);
    EXPECT_FLOAT_EQ(unscaled.value, 0.5f);
}

TEST_F(TweenTest, KillLeavesTheValueAndSkipsCompletion) {
    Probe probe;
    bool completed = false, killed = false;
    Tween tween = probe.Linear(10, 1).OnComplete([&] { completed = true; }).OnKill([&] { killed = true; });
    Run(0.5f);
    tween.Kill();
    Run(1);
    // Half of the way to 10 was done when Kill came, and the further second changes nothing.
    EXPECT_FLOAT_EQ(probe.value, 5);
    EXPECT_FALSE(completed);
    EXPECT_TRUE(killed);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, KillWithCompleteAndCompleteJumpToTheEnd) {
    // Both ways of ending early must give the same value and the same callbacks, with complete
    // ahead of kill.
    for (bool viaKill : {true, false}) {
        Probe probe;
        std::vector<std::string> calls;
        Tween tween = probe.Linear(10, 1)
                          .SetLoops(3, LoopType::Yoyo)
                          .OnComplete([&] { calls.push_back("complete"); })
                          .OnKill([&] { calls.push_back("kill"); });
        Run(0.5f);
        if (viaKill) tween.Kill(true);
        else tween.Complete();
        EXPECT_FLOAT_EQ(probe.value, 10); // the third loop ends where the first did
        EXPECT_EQ(calls, (std::vector<std::string>{"complete", "kill"}));
        EXPECT_FALSE(tween.IsActive());
    }
}

TEST_F(TweenTest, CompletingAnEndlessTweenEndsItsCurrentLoop) {
    Probe probe;
    bool completed = false;
    Tween tween = probe.Linear(8, 1).SetLoops(-1).OnComplete([&] { completed = true; });
    Run(2.5f);
    // At 2.5 s the third loop is halfway, at 4. Complete moves it to that loop's end, because an
    // endless tween has no last one.
    tween.Complete();
    EXPECT_FLOAT_EQ(probe.value, 8);
    EXPECT_TRUE(completed);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, CompletedTweenKeptWithoutAutoKillCanRestart) {
    Probe probe;
    int starts = 0;
    Tween tween = probe.Linear(4, 1).SetAutoKill(false).SetDelay(0.5f).OnStart([&] { ++starts; });
    Run(2);
    EXPECT_TRUE(tween.IsComplete());
    EXPECT_TRUE(tween.IsActive());
    // Restart puts the start value back at once, without waiting for an update.
    tween.Restart();
    EXPECT_FLOAT_EQ(probe.value, 0);
    Run(0.75f); // the delay runs again
    EXPECT_FLOAT_EQ(probe.value, 1);
    // OnStart belongs to the tween's first start and does not fire again after Restart.
    EXPECT_EQ(starts, 1);
}

TEST_F(TweenTest, PauseHoldsAndPlayResumes) {
    Probe probe;
    Tween tween = probe.Linear(4, 1);
    Run(0.25f);
    tween.Pause();
    // Time that passes during a pause is not caught up later: after Play the tween goes on from 1
    // and reaches 2 in a quarter second.
    Run(1);
    EXPECT_FLOAT_EQ(probe.value, 1);
    EXPECT_FALSE(tween.IsPlaying());
    tween.Play();
    Run(0.25f);
    EXPECT_FLOAT_EQ(probe.value, 2);
}

TEST_F(TweenTest, DeadHandlesAreHarmless) {
    Probe first, second;
    Tween dead = first.Linear(1, 0.5f);
    Run(1);
    ASSERT_FALSE(dead.IsActive());
    Tween fresh = second.Linear(1, 1); // may take the freed slot
    // If a dead handle reached the slot's new owner, this would complete the fresh tween and push
    // second to 1. The calls below must pass it by as well: the value of 0.5 further down needs
    // the linear ease intact.
    dead.Kill(true);
    dead.Complete();
    dead.Pause();
    dead.SetLoops(-1).SetEase(Ease::InBack).OnComplete([] { FAIL(); });
    EXPECT_EQ(dead.Duration(), 0);
    Run(0.5f);
    EXPECT_FLOAT_EQ(second.value, 0.5f);
    EXPECT_TRUE(fresh.IsPlaying());
    // A handle that was not given a tween must accept calls just like a dead one.
    Tween none;
    none.Kill();
    EXPECT_FALSE(none.IsActive());
}

TEST_F(TweenTest, DestroyedTargetKillsTheTweenWithoutTouchingIt) {
    // A heap object, freed mid-run: any later write would be a use after free.
    auto* panel = new Probe;
    // This copy keeps the flag alive after the panel is deleted. The tween's target holds a copy
    // too, so it can test the flag without touching the panel.
    auto alive = panel->alive;
    bool called = false;
    Tween tween = panel->Linear(1, 2).SetLoops(-1).OnUpdate([&] { called = panel->value < 0; });
    tween.OnKill([&] { called = true; }).OnComplete([&] { called = true; });
    Run(0.5f);
    *alive = false;
    delete panel;
    Run(1);
    // A tween that ends because its target is gone runs neither OnKill nor OnComplete, as their
    // captures may be gone too.
    EXPECT_FALSE(called);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_TRUE(Lines().empty());
}

TEST_F(TweenTest, KillByTargetKillsOnlyThatTargetsTweens) {
    Probe a, b;
    a.Linear(1, 1);
    a.Linear(2, 1).SetLoops(-1);
    Tween other = b.Linear(1, 1);
    EXPECT_TRUE(Tweens::IsTweening(a.Target().key));
    // The key is the probe's address, so a new Target() of the same probe finds its tweens. Kill
    // returns how many it ended, the endless one included.
    EXPECT_EQ(Tweens::Kill(a.Target().key), 2);
    EXPECT_FALSE(Tweens::IsTweening(a.Target().key));
    Run(0.5f);
    EXPECT_EQ(a.writes, 0);
    EXPECT_TRUE(other.IsPlaying());
    // Zero is the key of neither probe and must not act as a wildcard while b's tween is still
    // running.
    EXPECT_EQ(Tweens::Kill(0), 0);
}

TEST_F(TweenTest, CallbacksMayKillTheirOwnTweenAndStartNewOnes) {
    Probe probe, next;
    // The handles are declared ahead of the tween because its callback captures them by reference
    // and uses them while the tween runs.
    Tween tween;
    Tween started;
    tween = probe.Linear(1, 1).OnUpdate([&] {
        if (probe.value >= 0.5f && !started.IsActive()) {
            tween.Kill();
            started = next.Linear(1, 0.5f);
        }
    });
    Run(0.5f);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(next.writes, 0); // new tweens wait for the next update
    Run(0.5f);
    EXPECT_FLOAT_EQ(next.value, 1);
    EXPECT_FLOAT_EQ(probe.value, 0.5f);
}

TEST_F(TweenTest, SafeModeKillsATweenWhoseSetterThrows) {
    Probe healthy;
    Tweens::To<float>(
        {}, [] { return 0.f; }, [](float) { throw std::runtime_error("broken label"); }, 1, 1);
    healthy.Linear(1, 1);
    Run(1);
    EXPECT_FLOAT_EQ(healthy.value, 1);
    std::vector<std::string> lines = Lines();
    // One line for sixteen frames shows that the tween died at its first throw instead of failing
    // again in each frame.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("broken label"), std::string::npos);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, WithoutSafeModeTheExceptionReachesTheCaller) {
    Tweens::Init(false, false, TweenLogLevel::ErrorsOnly);
    Probe before;
    before.Linear(1, 1);
    Tween broken = Tweens::To<float>(
        {}, [] { return 0.f; }, [](float) { throw std::runtime_error("broken"); }, 1, 1);
    // The tween made before the broken one has already had its step when the exception leaves
    // Update, so it stands at 0.5.
    EXPECT_THROW(Tweens::Update(0.5f, 0.5f), std::runtime_error);
    EXPECT_FLOAT_EQ(before.value, 0.5f);
    EXPECT_TRUE(broken.IsActive());
    broken.Kill();
    // A throw must not leave the package stuck in the middle of an update: with the broken tween
    // killed, the next call works normally.
    EXPECT_NO_THROW(Tweens::Update(0.5f, 0.5f));
    EXPECT_TRUE(Lines().empty());
}

TEST_F(TweenTest, RecyclingReusesStorageButOldHandlesStayDead) {
    Tweens::Init(true, true, TweenLogLevel::ErrorsOnly);
    Probe a, b;
    auto held = std::make_shared<int>(0);
    // The callback holds a second reference to held. The count falls back to 1 once the finished
    // tween's callback has been released.
    Tween old = a.Linear(1, 0.25f).OnComplete([held] {});
    Run(0.5f);
    EXPECT_EQ(held.use_count(), 1); // the kept storage let go of the callback
    bool fresh = false;
    Tween reused = b.Linear(3, 1).OnComplete([&] { fresh = true; });
    old.Kill(true);
    EXPECT_FALSE(old.IsActive());
    Run(1);
    EXPECT_FLOAT_EQ(b.value, 3);
    EXPECT_TRUE(fresh);
    EXPECT_FALSE(reused.IsActive());
}

TEST_F(TweenTest, LogLevelGatesTheWarnings) {
    Probe probe;
    Sequence sequence = Tweens::NewSequence();
    Tween nested = probe.Linear(1, 1);
    sequence.Append(nested);
    Tweens::Init(false, true, TweenLogLevel::ErrorsOnly);
    // Pausing a tween that sits inside a sequence is refused with a warning, which makes it a
    // handy way to cause one. The same call is silent at ErrorsOnly and logs one line at Default.
    nested.Pause();
    EXPECT_TRUE(Lines().empty());
    Tweens::Init(false, true, TweenLogLevel::Default);
    nested.Pause();
    EXPECT_EQ(Lines().size(), 1u);
}

} // namespace
} // namespace engine
