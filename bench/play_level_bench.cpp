// The first level played by a held pointer, headless without rendering.
#include "bench/PlayLevel.h"

namespace {

void FirstLevelHeadless(benchmark::State& state) { playbench::PlayFirstLevel(state, false); }
BENCHMARK(FirstLevelHeadless)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
