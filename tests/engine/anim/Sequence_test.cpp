/*
 * Builds timelines from tweens, callbacks and intervals, steps them in fixed frames through the
 * fixture's Run and compares the probes with values worked out by hand. A sequence is filled
 * before the first Run, since contents are refused once it has started. The checked times are
 * multiples of the 0.0625 s frame, so a frame lands exactly on them. The fixture's teardown kills
 * whatever a test leaves running.
 */
#include "tests/engine/anim/TweenFixture.h"

namespace engine {
namespace {

using SequenceTest = TweenTest;

// Append goes to the current end of the timeline, intervals included, while Join shares the start
// of the tween last appended. Insert takes an absolute time and does not lengthen the timeline
// here, as 0.75 lies before 2.5.
TEST_F(SequenceTest, AppendJoinInsertAndIntervalPlaceTheirTweens) {
    Probe a, b, c, d;
    Sequence sequence = Tweens::NewSequence();
    sequence
        .Append(a.Linear(1, 1))            // 0 .. 1
        .Join(b.Linear(1, 0.5f))           // 0 .. 0.5
        .AppendInterval(0.5f)              // 1 .. 1.5
        .Append(c.Linear(1, 1))            // 1.5 .. 2.5
        .Insert(0.25f, d.Linear(1, 0.5f)); // 0.25 .. 0.75
    EXPECT_FLOAT_EQ(sequence.Duration(), 2.5f);
    struct Row {
        float until, a, b, c, d;
    };
    const Row rows[] = {
        {0.25f, 0.25f, 0.5f, 0, 0}, {0.5f, 0.5f, 1, 0, 0.5f}, {1.25f, 1, 1, 0, 1},
        {2, 1, 1, 0.5f, 1},         {2.5f, 1, 1, 1, 1},
    };
    float now = 0;
    for (const Row& row : rows) {
        // Run takes a span, not a moment, so the time already played is taken off.
        Run(row.until - now);
        now = row.until;
        SCOPED_TRACE(testing::Message() << "at " << now);
        EXPECT_FLOAT_EQ(a.value, row.a);
        EXPECT_FLOAT_EQ(b.value, row.b);
        EXPECT_FLOAT_EQ(c.value, row.c);
        EXPECT_FLOAT_EQ(d.value, row.d);
    }
    EXPECT_EQ(c.writes, 16); // one write a frame from its start on, none before
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceTest, PrependIntervalMovesEverythingLater) {
    Probe a;
    Sequence sequence = Tweens::NewSequence();
    // Added after the tween, the interval still shifts it from 0 .. 1 to 0.5 .. 1.5, so 1 s finds
    // it half done.
    sequence.Append(a.Linear(1, 1)).PrependInterval(0.5f);
    EXPECT_FLOAT_EQ(sequence.Duration(), 1.5f);
    Run(1);
    EXPECT_FLOAT_EQ(a.value, 0.5f);
}

TEST_F(SequenceTest, SequenceDelayRepeatsWithEveryLoop) {
    Probe a;
    Sequence sequence = Tweens::NewSequence();
    sequence.Append(a.Linear(1, 1));
    sequence.SetDelay(1).SetLoops(2);
    // Each loop is 1 s of delay plus 1 s of tween, so two take 4 s. At 2.5 the second loop is
    // still in its delay, with the value back at 0.
    EXPECT_FLOAT_EQ(sequence.Duration(), 4);
    const std::pair<float, float> expected[] = {{0.5f, 0}, {1.5f, 0.5f}, {1.9375f, 0.9375f},
                                                {2.5f, 0}, {3.5f, 0.5f}, {4, 1}};
    float now = 0;
    for (auto [until, value] : expected) {
        Run(until - now);
        now = until;
        EXPECT_FLOAT_EQ(a.value, value) << "at " << now;
    }
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceTest, EachTweenStartsFromWhereThePreviousOneEnded) {
    // The wiggle: one value moved back and forth, the loop going back to the first start.
    Probe probe;
    probe.value = 2;
    Sequence sequence = Tweens::NewSequence();
    sequence.Append(probe.Linear(10, 1)).Append(probe.Linear(-10, 1)).SetLoops(-1);
    // At 1.5 s the second tween is halfway from 10 to -10. One second later the next loop is
    // halfway from 2 to 10, which gives 6.
    Run(1.5f);
    EXPECT_FLOAT_EQ(probe.value, 0);
    Run(1);
    EXPECT_FLOAT_EQ(probe.value, 6);
}

TEST_F(SequenceTest, LoopTypesOfASequence) {
    struct Case {
        LoopType type;
        float at, expected;
    };
    // Incremental adds the loops up: 4 + 2 = 6 at 1.5 s. Restart and Yoyo agree at that time, so
    // the row at 1.75 tells them apart: Yoyo has run back to 1 where Restart would give 3.
    const Case cases[] = {
        {LoopType::Restart, 1.5f, 2}, {LoopType::Yoyo, 1.5f, 2},        {LoopType::Yoyo, 1.75f, 1},
        {LoopType::Yoyo, 3, 4},       {LoopType::Incremental, 1.5f, 6}, {LoopType::Incremental, 3, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << static_cast<int>(c.type) << " at " << c.at);
        Probe probe;
        Sequence sequence = Tweens::NewSequence();
        sequence.Append(probe.Linear(4, 1)).SetLoops(3, c.type);
        Run(c.at);
        EXPECT_FLOAT_EQ(probe.value, c.expected);
        // Cases that stop before 3 s leave a sequence whose setter points at this pass's probe, so
        // it must go before the probe does.
        Tweens::KillAll();
    }
}

TEST_F(SequenceTest, NestedSequenceRunsInsideItsParentOnEveryLoop) {
    Probe probe;
    int innerSteps = 0;
    Sequence inner = Tweens::NewSequence();
    inner.Append(probe.Linear(1, 0.5f)).Append(probe.Linear(3, 0.5f));
    inner.OnStepComplete([&] { ++innerSteps; });
    Sequence outer = Tweens::NewSequence();
    outer.AppendInterval(0.5f).Append(inner).SetLoops(2);
    EXPECT_FLOAT_EQ(outer.Duration(), 3);
    // The inner sequence starts at 0.5, so at 1.25 it is 0.75 s in, halfway from 1 to 3.
    Run(1.25f);
    EXPECT_FLOAT_EQ(probe.value, 2);
    Run(0.5f); // into the second loop's interval: rewound to the first start
    EXPECT_FLOAT_EQ(probe.value, 0);
    EXPECT_EQ(innerSteps, 1);
    Run(1.25f);
    EXPECT_FLOAT_EQ(probe.value, 3);
    EXPECT_EQ(innerSteps, 2);
    EXPECT_FALSE(inner.IsActive());
}

TEST_F(SequenceTest, SequenceEaseShapesTheWholeTimeline) {
    Probe probe;
    Sequence sequence = Tweens::NewSequence();
    sequence.Append(probe.Linear(1, 1));
    Run(0.5f);
    EXPECT_FLOAT_EQ(probe.value, 0.5f); // linear by default: the contents are not eased twice
    Probe eased;
    Sequence other = Tweens::NewSequence();
    // The ease bends the progress of the sequence as a whole: 0.5 squared is 0.25.
    other.Append(eased.Linear(1, 1)).SetEase(Ease::InQuad);
    Run(0.5f);
    EXPECT_FLOAT_EQ(eased.value, 0.25f);
}

TEST_F(SequenceTest, CallbacksFireOncePerLoopAtTheirPlace) {
    Probe probe;
    std::vector<std::string> calls;
    Sequence sequence = Tweens::NewSequence();
    sequence.InsertCallback(0, [&] { calls.push_back("begin"); })
        .Append(probe.Linear(1, 0.5f).OnComplete([&] { calls.push_back("tween"); }))
        .AppendCallback([&] { calls.push_back("end"); })
        .SetLoops(2);
    sequence.OnStepComplete([&] { calls.push_back("step"); }).OnComplete([&] { calls.push_back("complete"); });
    // Both loops fit in this second. The tween's completion comes before the callback appended at
    // the same moment, and the loop's contents come before its step.
    Run(1);
    const std::vector<std::string> expected = {"begin", "tween", "end",  "step",    "begin",
                                               "tween", "end",   "step", "complete"};
    EXPECT_EQ(calls, expected);
}

TEST_F(SequenceTest, TweenOfNoLengthPlaysAgainOnEveryLoop) {
    Probe moved, snapped;
    int snaps = 0;
    Sequence sequence = Tweens::NewSequence();
    sequence.Append(moved.Linear(1, 0.5f))
        .Append(snapped.To(-0.8f, 0).OnComplete([&] { ++snaps; }))
        .AppendInterval(0.5f)
        .SetLoops(3);
    Run(0.25f);
    EXPECT_EQ(snapped.writes, 0); // not before its place
    Run(2.75f);
    EXPECT_EQ(snaps, 3);
    EXPECT_FLOAT_EQ(snapped.value, -0.8f);
}

TEST_F(SequenceTest, JoinedTweensUpdateInInsertionOrder) {
    Probe first;
    std::vector<float> seenBySecond;
    Sequence sequence = Tweens::NewSequence();
    sequence.Append(first.Linear(1, 1));
    sequence.Join(Tweens::To<float>(
        {}, [] { return 0.f; }, [&](float) { seenBySecond.push_back(first.value); }, 1, 1));
    Run(0.25f);
    // Four frames make 0.25 s. If the joined tween ran before the first one, its last reading
    // would be the previous frame's 0.1875.
    ASSERT_EQ(seenBySecond.size(), 4u);
    EXPECT_FLOAT_EQ(seenBySecond.back(), 0.25f);
}

TEST_F(SequenceTest, KillingASequenceKillsItsContents) {
    Probe a, b;
    std::vector<std::string> killed;
    Tween inner = a.Linear(1, 1).OnKill([&] { killed.push_back("inner"); });
    Sequence sequence = Tweens::NewSequence();
    sequence.Append(inner).Append(b.Linear(1, 1)).OnKill([&] { killed.push_back("sequence"); });
    Run(0.5f);
    sequence.Kill();
    EXPECT_FALSE(inner.IsActive());
    EXPECT_EQ(killed, (std::vector<std::string>{"sequence", "inner"}));
    Run(1);
    EXPECT_FLOAT_EQ(a.value, 0.5f);
    EXPECT_EQ(b.writes, 0);
}

TEST_F(SequenceTest, CompletingAnEndlessSequenceEndsItsLoop) {
    Probe probe;
    Sequence wiggle = Tweens::NewSequence();
    wiggle.Append(probe.Linear(15, 0.25f)).Append(probe.Linear(0, 0.25f)).AppendInterval(1).SetLoops(-1);
    Run(1.625f); // inside the second loop
    EXPECT_FLOAT_EQ(probe.value, 7.5f);
    // An endless sequence has no last loop to jump to, so the current one is finished: the value
    // goes from 7.5 to the 0 its second tween ends on.
    wiggle.Kill(true);
    EXPECT_FLOAT_EQ(probe.value, 0);
    EXPECT_FALSE(wiggle.IsActive());
}

TEST_F(SequenceTest, EmptySequenceCompletesAtOnce) {
    bool completed = false;
    Sequence empty = Tweens::NewSequence();
    // With no length there is nothing to repeat, so even endless loops finish at the first update.
    empty.SetLoops(-1).OnComplete([&] { completed = true; });
    Run(0.0625f);
    EXPECT_TRUE(completed);
    EXPECT_FALSE(empty.IsActive());
    empty.Kill();
}

TEST_F(SequenceTest, MisuseIsRefusedWithAWarning) {
    Probe a, b;
    Sequence first = Tweens::NewSequence();
    Sequence second = Tweens::NewSequence();
    Tween nested = a.Linear(1, 1);
    first.Append(nested);
    second.Append(nested);                     // already in a sequence
    first.Append(first);                       // itself
    first.Append(b.Linear(1, 1).SetLoops(-1)); // endless inside: one loop
    EXPECT_FLOAT_EQ(first.Duration(), 2);
    nested.Kill(); // controlled by its sequence
    EXPECT_TRUE(nested.IsActive());
    Run(0.0625f);
    first.Append(a.Linear(2, 1)); // the sequence has started
    EXPECT_FLOAT_EQ(first.Duration(), 2);
    EXPECT_FLOAT_EQ(second.Duration(), 0);
    // The lines come from the second Append of nested, the sequence appended to itself, the
    // endless loop inside, the Kill of a nested tween and the Append after the start.
    EXPECT_EQ(Lines().size(), 5u);
}

} // namespace
} // namespace engine
