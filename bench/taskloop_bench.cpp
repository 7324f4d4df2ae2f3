#include <benchmark/benchmark.h>

#include <memory>

#include "framework/TaskLoop.h"

namespace {

// A pass with nothing posted: no lock, no allocation.
void BM_IdlePass(benchmark::State& state) {
    QX::TaskLoop loop;
    for (auto _ : state) benchmark::DoNotOptimize(loop.OnceLoop());
}
BENCHMARK(BM_IdlePass);

// Posting a batch of actions and running them in one pass.
void BM_PostAndRunActions(benchmark::State& state) {
    QX::TaskLoop loop;
    int ran = 0;
    const QX::Run<> action([&ran] { ++ran; });
    for (auto _ : state) {
        for (int64_t i = 0; i < state.range(0); ++i) loop.PostAction(action);
        loop.OnceLoop();
    }
    benchmark::DoNotOptimize(ran);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PostAndRunActions)->Arg(1)->Arg(1000);

// A batch of finished-at-once tasks through one pass.
void BM_PostAndRunTasks(benchmark::State& state) {
    QX::TaskLoop loop;
    const auto task = std::make_shared<QX::AbstractTask>();
    for (auto _ : state) {
        for (int64_t i = 0; i < state.range(0); ++i) loop.PostTask(task);
        loop.OnceLoop();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PostAndRunTasks)->Arg(1000);

} // namespace
