// Cost of advancing 10,000 live tweens by one frame: plain values through a getter and a
// setter, transform moves bound to live objects, and sequences of them.
#include "engine/anim/ObjectTweens.h"
#include "engine/core/GameObject.h"
#include "tests/support/HeadlessApp.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

constexpr int kTweens = 10000;
constexpr float kFrame = 1.0f / 60;

// Built on first use, then shared for the rest of the program.
testsupport::HeadlessApp& App() {
    static testsupport::HeadlessApp app;
    return app;
}

std::vector<engine::Transform*> Objects() {
    // The app has to exist before objects are created; being constructed first, it is also
    // destroyed after the list below.
    App();
    static std::vector<engine::Transform*> objects = [] {
        std::vector<engine::Transform*> made;
        for (int i = 0; i < kTweens; ++i) made.push_back(&engine::GameObject::Create("Item")->transform());
        return made;
    }();
    return objects;
}

// Expects the caller to have set up kTweens tweens, so only the updates are timed. An iteration
// counts as 10,000 items, which makes the reported rate tweens per second.
void AdvanceFrames(benchmark::State& state) {
    for (auto _ : state) engine::Tweens::Update(kFrame, kFrame);
    state.SetItemsProcessed(state.iterations() * kTweens);
    // The tweens loop on, so they are dropped here; otherwise the next benchmark would advance
    // them too, and value tweens would outlive the vector they write to.
    engine::Tweens::KillAll();
}

void BM_AdvanceValueTweens(benchmark::State& state) {
    std::vector<float> values(kTweens);
    for (float& value : values) {
        // Both lambdas hold a reference into the vector, which must not be resized while the
        // tweens live.
        engine::Tweens::To<float>(
            {}, [&value] { return value; }, [&value](float v) { value = v; }, 1, 1)
            .SetLoops(-1, engine::LoopType::Yoyo);
    }
    AdvanceFrames(state);
}
BENCHMARK(BM_AdvanceValueTweens);

void BM_AdvanceTransformMoves(benchmark::State& state) {
    for (engine::Transform* t : Objects())
        engine::TweenLocalMove(*t, {1, 2, 3}, 1).SetLoops(-1, engine::LoopType::Yoyo);
    AdvanceFrames(state);
}
BENCHMARK(BM_AdvanceTransformMoves);

// 2,500 wiggles of four rotations each: 10,000 tweens inside sequences.
void BM_AdvanceWiggleSequences(benchmark::State& state) {
    std::vector<engine::Transform*> objects = Objects();
    for (int i = 0; i < kTweens / 4; ++i) {
        engine::Sequence wiggle = engine::Tweens::NewSequence();
        // One round takes 4 x 0.2 = 0.8 s, or 48 frames of 1/60 s, and ends back at angle 0.
        for (float z : {15.f, -15.f, 15.f, 0.f}) wiggle.Append(engine::TweenLocalRotate(*objects[i], {0, 0, z}, 0.2f));
        wiggle.SetLoops(-1);
    }
    AdvanceFrames(state);
}
BENCHMARK(BM_AdvanceWiggleSequences);

} // namespace
