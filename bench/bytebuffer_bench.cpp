#include <benchmark/benchmark.h>

#include "resources/ByteBuffer.h"

namespace {

// Writing then reading back 10,000 ints, growing from an empty buffer each time.
void BM_IntRoundTrip(benchmark::State& state) {
    constexpr int kCount = 10'000;
    for (auto _ : state) {
        QX::ByteBuffer buffer(0);
        for (int i = 0; i < kCount; ++i) buffer.WriteInt(i);
        std::int64_t sum = 0;
        for (int i = 0; i < kCount; ++i) sum += buffer.ReadInt();
        benchmark::DoNotOptimize(sum);
    }
    state.SetBytesProcessed(state.iterations() * kCount * 4);
}
BENCHMARK(BM_IntRoundTrip);

} // namespace
