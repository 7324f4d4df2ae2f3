// A headless minute of the play scene's road and item row at top speed, after the game's own
// start of play: CPU time per frame (median and 99th percentile) and heap allocations per
// second once the pools are warm.
#include "bench/PlayBench.h"

#include "gameplay/LevelManager.h"
#include "gameplay/RoadManager.h"

namespace {

void RoadAndRowAtTopSpeed(benchmark::State& state) {
    testsupport::HeadlessApp app;
    playbench::StartPlay(app);
    QX::RoadManager& road = *QX::RoadManager::S();
    QX::LevelManager::S()->m_AimScore = 1 << 30;  // the row refills for the whole minute

    constexpr int kFrames = 60 * 60;
    constexpr int kWarmUp = 60 * 5;
    std::vector<double> frames;
    frames.reserve(kFrames);
    long long steadyAllocations = 0;
    for (auto _ : state) {
        for (int frame = 0; frame < kFrames; ++frame) {
            road.m_SpeedLevel = QX::RoadManager::kSpeedLevels - 1;
            road.m_RoadSpeed = road.m_RoadSpeedList[road.m_SpeedLevel];
            const long long before = playbench::Allocations();
            const double start = playbench::ThreadCpuSeconds();
            app.RunFrames(1);
            const double spent = playbench::ThreadCpuSeconds() - start;
            if (frame < kWarmUp) continue;
            frames.push_back(spent);
            steadyAllocations += playbench::Allocations() - before;
        }
    }
    playbench::ReportFrames(state, frames);
    state.counters["allocations_per_second"] = static_cast<double>(steadyAllocations) / ((kFrames - kWarmUp) / 60.0);
}
BENCHMARK(RoadAndRowAtTopSpeed)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
