// How much faster than real time the game's binary plays a scripted level headless on the
// offscreen driver: drawing only the frames looked at (the default) and drawing every frame
// (--draw-every-frame). Each run is a process of its own on a fresh data folder; its wall time
// counts from start to exit, start-up included. Reported as times real time by the fastest
// run's wall time (a busy machine only slows runs down) and by the runs' CPU time, beside the
// machine's load average over the last minute when the runs began. Target: the default at >= 50
// times real time.
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/HeadlessApp.h"
#include "tests/support/TempFolder.h"

namespace {

// The first level held through to its win.
constexpr const char* kLevel = "4.0 down 360 500\n9.5 move 380 520\n12.0 up\n12.4 down 360 500\n28.0 up\n";
constexpr double kSeconds = 36;

// The machine's one-minute load average; 0 when it cannot be read.
double LoadAverage() {
    double load = 0;
    std::ifstream("/proc/loadavg") >> load;
    return load;
}

double ChildrenCpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    auto seconds = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

void PlayLevel(benchmark::State& state, bool drawEveryFrame) {
    // One per process: its data folder is the runs', emptied before each.
    static testsupport::HeadlessApp app;
    testing_support::TempFolder folder;
    const std::string script = folder.Write("level.txt", kLevel);
    double fastest = 1e9;
    state.counters["load_average"] = LoadAverage();
    const double cpuBefore = ChildrenCpuSeconds();
    for (auto _ : state) {
        for (const auto& entry : std::filesystem::directory_iterator(app.dataDir()))
            std::filesystem::remove_all(entry.path());
        std::vector<std::string> arguments = {
            "--headless",   "--seed",           "7", "--input", script, "--seconds", std::to_string(kSeconds),
            "--screenshot", folder / "last.png"};
        if (drawEveryFrame) arguments.push_back("--draw-every-frame");
        const auto start = std::chrono::steady_clock::now();
        if (app.Launch(arguments, {}, true) != 0) {
            state.SkipWithError("the game did not run to its end");
            return;
        }
        const double spent = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(spent);
        fastest = std::min(fastest, spent);
    }
    const double cpu = ChildrenCpuSeconds() - cpuBefore;
    state.counters["times_real_time_by_wall"] = kSeconds / fastest;
    state.counters["times_real_time_by_cpu"] = kSeconds * static_cast<double>(state.iterations()) / cpu;
}

void BM_ScriptedLevelDrawingOnlyLookedAtFrames(benchmark::State& state) { PlayLevel(state, false); }
void BM_ScriptedLevelDrawingEveryFrame(benchmark::State& state) { PlayLevel(state, true); }
BENCHMARK(BM_ScriptedLevelDrawingOnlyLookedAtFrames)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_ScriptedLevelDrawingEveryFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
