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
    QX::LevelManager::S()->m_AimScore = 1 << 30; // the row refills for the whole minute

    constexpr int kFrames = 60 * 60;
    constexpr int kWarmUp = 60 * 5;
    playbench::Measured measured;
    for (auto _ : state) {
        measured = playbench::RunMeasured(app, kFrames, kWarmUp, [&road] {
            road.m_SpeedLevel = QX::RoadManager::kSpeedLevels - 1;
            road.m_RoadSpeed = road.m_RoadSpeedList[road.m_SpeedLevel];
        });
    }
    playbench::ReportFrames(state, measured.frames);
    state.counters["allocations_per_second"] = static_cast<double>(measured.allocations) / ((kFrames - kWarmUp) / 60.0);
}
BENCHMARK(RoadAndRowAtTopSpeed)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
