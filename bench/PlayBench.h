#pragma once
// What the play-scene benchmarks share: the thread's CPU clock, a count of every heap
// allocation of the program, the play scene started as the game starts it, and the median
// and 99th percentile of per-frame CPU times. Include it in one source file per program:
// it defines the counting operator new.
// The counting operator new hands out malloc'ed blocks, which the compiler cannot see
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
#include "resources/ResMgr.h"
#include "tests/support/PlaySceneFixture.h"

namespace playbench {

inline std::atomic<long long> g_Allocations{0};

inline long long Allocations() { return g_Allocations.load(std::memory_order_relaxed); }

inline double ThreadCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// The game's tables and package on the app's data folder, and play started.
inline void StartPlay(testsupport::HeadlessApp& app) {
    QX::FilePath::Reset();
    for (const auto* meta : {&QX::TDWeaponFuritTable::metaData(), &QX::TDLevelTable::metaData(),
                             &QX::TDTaskTable::metaData(), &QX::TDDrawTable::metaData()})
        QX::test::ParseTable(*meta);
    QX::test::UseBuiltPackage(app);
    QX::ResMgr::S()->InitResMgr();
    auto* actor = engine::GameObject::Create("Actor")->AddComponent<QX::AbstractModuleMgr>();
    actor->AddCom<QX::GameplayMgr>()->StartGame();
}

// Per-frame CPU seconds, reported as the median and the 99th percentile.
inline void ReportFrames(benchmark::State& state, std::vector<double> frames) {
    if (frames.empty()) return;
    std::sort(frames.begin(), frames.end());
    state.counters["cpu_per_frame_median_us"] = frames[frames.size() / 2] * 1e6;
    state.counters["cpu_per_frame_p99_us"] = frames[frames.size() * 99 / 100] * 1e6;
}

// CPU seconds of each frame after the warm-up, and the heap allocations they made; `each`
// runs before every frame, outside the measurement.
struct Measured {
    std::vector<double> frames;
    long long allocations = 0;
};
template <typename App, typename Each>
Measured RunMeasured(App& app, int count, int warmUp, Each&& each) {
    Measured measured;
    measured.frames.reserve(static_cast<std::size_t>(count));
    for (int frame = 0; frame < count; ++frame) {
        each();
        const long long before = Allocations();
        const double start = ThreadCpuSeconds();
        app.RunFrames(1);
        const double spent = ThreadCpuSeconds() - start;
        if (frame < warmUp) continue;
        measured.frames.push_back(spent);
        measured.allocations += Allocations() - before;
    }
    return measured;
}

} // namespace playbench

// Every heap allocation of the program is counted.
void* operator new(std::size_t size) {
    playbench::g_Allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
