// A headless minute of the play scene's road and item row at top speed, after the game's own
// start of play: CPU time per frame (median and 99th percentile) and heap allocations per
// second once the pools are warm.
// The counting operator new below hands out malloc'ed blocks, which the compiler cannot see
// through once inlined.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <ctime>
#include <new>
#include <vector>

#include "engine/core/GameObject.h"
#include "framework/AbstractActor.h"
#include "gameplay/GameplayMgr.h"
#include "gameplay/LevelManager.h"
#include "gameplay/RoadManager.h"
#include "resources/ResMgr.h"
#include "tests/gameplay/PlaySceneFixture.h"

namespace {

std::atomic<long long> g_Allocations{0};

double ThreadCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

void RoadAndRowAtTopSpeed(benchmark::State& state) {
    testsupport::HeadlessApp app;
    QX::FilePath::Reset();
    for (const auto* meta : {&QX::TDWeaponFuritTable::metaData(), &QX::TDLevelTable::metaData(), &QX::TDTaskTable::metaData(),
                             &QX::TDDrawTable::metaData()})
        QX::test::ParseTable(*meta);
    QX::test::UseBuiltPackage(app);
    QX::ResMgr::S()->InitResMgr();
    auto* actor = engine::GameObject::Create("Actor")->AddComponent<QX::AbstractModuleMgr>();
    actor->AddCom<QX::GameplayMgr>()->StartGame();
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
            const long long before = g_Allocations.load(std::memory_order_relaxed);
            const double start = ThreadCpuSeconds();
            app.RunFrames(1);
            const double spent = ThreadCpuSeconds() - start;
            if (frame < kWarmUp) continue;
            frames.push_back(spent);
            steadyAllocations += g_Allocations.load(std::memory_order_relaxed) - before;
        }
    }
    std::sort(frames.begin(), frames.end());
    state.counters["cpu_per_frame_median_us"] = frames[frames.size() / 2] * 1e6;
    state.counters["cpu_per_frame_p99_us"] = frames[frames.size() * 99 / 100] * 1e6;
    state.counters["allocations_per_second"] = static_cast<double>(steadyAllocations) / ((kFrames - kWarmUp) / 60.0);
}
BENCHMARK(RoadAndRowAtTopSpeed)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

// Every heap allocation of the program is counted.
void* operator new(std::size_t size) {
    g_Allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
