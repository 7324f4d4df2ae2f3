// The first level played by a held pointer, rendered offscreen at 540 x 960.
#include "bench/PlayLevel.h"

namespace {

void FirstLevelRendered(benchmark::State& state) { playbench::PlayFirstLevel(state, true); }
BENCHMARK(FirstLevelRendered)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
