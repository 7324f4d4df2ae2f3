// Posting one timer item and firing it, with n items pending behind it: both the post and
// the fire are one heap operation, so the cost should grow with log n.
#include <benchmark/benchmark.h>

#include "framework/TimerQueue.h"

namespace {

void PostAndFire(benchmark::State& state) {
    QX::TimerQueue queue;
    queue.ReadClock(0);
    int fired = 0;
    const QX::Run<int> count([&fired](int) { ++fired; });
    for (std::int64_t i = 0; i < state.range(0); ++i)
        queue.Post(QX::TimeItem::Allocate(count, 1e6f + static_cast<float>(i % 1000), 1));
    for (auto _ : state) {
        queue.ReadClock(0);
        queue.Post(QX::TimeItem::Allocate(count, 0, 1));
        queue.Update(0.001f);
    }
    benchmark::DoNotOptimize(fired);
    state.counters["pending"] = static_cast<double>(queue.Count());
}

BENCHMARK(PostAndFire)->Arg(10)->Arg(100'000);

} // namespace
