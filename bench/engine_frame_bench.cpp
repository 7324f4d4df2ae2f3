// Cost of one headless frame: empty, and with many behaviours updating.
#include <benchmark/benchmark.h>

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace {

// Each update writes a position 0.01 higher than the last, so a frame pays for a real transform
// change and not only for the call.
class Spinner : public engine::MonoBehaviour {
protected:
    void Update() override {
        transform().set_localPosition(transform().localPosition() + engine::Vector3(0, 0.01f, 0));
    }
};

void EmptyFrame(benchmark::State& state) {
    engine::ManualClock clock;
    engine::Engine engine(clock);
    for (auto _ : state) engine.Frame();
}
BENCHMARK(EmptyFrame);

void FrameWithUpdatingBehaviours(benchmark::State& state) {
    engine::ManualClock clock;
    engine::Engine engine(clock);
    for (int i = 0; i < state.range(0); ++i) engine::GameObject::Create("Spinner")->AddComponent<Spinner>();
    engine.Frame(); // every behaviour started
    for (auto _ : state) engine.Frame();
    // One item is one behaviour in one frame: 200 iterations over 10000 spinners count as 2000000
    // items, so the rate compares across object counts.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(FrameWithUpdatingBehaviours)->Arg(10000)->Unit(benchmark::kMicrosecond);

} // namespace
