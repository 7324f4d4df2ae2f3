// Event sends to 1, 10 and 1,000 member listeners of one key.
#include <benchmark/benchmark.h>

#include <deque>

#include "framework/EventSystem.h"

namespace {

struct Counter {
    void OnEvent(std::int32_t, const QX::ObjectArray&) { ++calls; }
    long calls = 0;
};

void BM_EventSend(benchmark::State& state) {
    QX::EventSystem bus;
    // Sized once and never grown, so the addresses handed to the bus stay valid while it sends.
    std::deque<Counter> listeners(static_cast<std::size_t>(state.range(0)));
    for (Counter& listener : listeners) bus.Register(7, QX::OnEvent(&listener, &Counter::OnEvent));
    const QX::ObjectArray args{1};
    for (auto _ : state) benchmark::DoNotOptimize(bus.Send(7, args));
    // Counts deliveries, not sends: 100 sends to 1000 listeners are 100000 items.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_EventSend)->Arg(1)->Arg(10)->Arg(1000);

} // namespace
