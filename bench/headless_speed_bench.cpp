// How much faster than real time the game's binary plays a scripted level headless on the
// offscreen driver: drawing only the frames looked at (the default) and drawing every frame
// (--draw-every-frame). Each run is a process of its own on a fresh data folder; its wall time
// counts from start to exit, start-up included. Target: the default at >= 50 times real time.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/HeadlessApp.h"
#include "tests/support/TempFolder.h"

namespace {

// The first level held through to its win.
constexpr const char* kLevel = "4.0 down 360 500\n9.5 move 380 520\n12.0 up\n12.4 down 360 500\n28.0 up\n";
constexpr double kSeconds = 36;

void PlayLevel(benchmark::State& state, bool drawEveryFrame) {
    // One per process: its data folder is the runs', emptied before each.
    static testsupport::HeadlessApp app;
    testing_support::TempFolder folder;
    const std::string script = folder.Write("level.txt", kLevel);
    double wall = 0;
    for (auto _ : state) {
        for (const auto& entry : std::filesystem::directory_iterator(app.dataDir())) std::filesystem::remove_all(entry.path());
        std::vector<std::string> arguments = {"--headless", "--seed", "7", "--input", script,
                                              "--seconds", std::to_string(kSeconds), "--screenshot", folder / "last.png"};
        if (drawEveryFrame) arguments.push_back("--draw-every-frame");
        const auto start = std::chrono::steady_clock::now();
        if (app.Launch(arguments, {}, true) != 0) {
            state.SkipWithError("the game did not run to its end");
            return;
        }
        const double spent = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(spent);
        wall += spent;
    }
    state.counters["times_real_time"] = kSeconds * static_cast<double>(state.iterations()) / wall;
}

void BM_ScriptedLevelDrawingOnlyLookedAtFrames(benchmark::State& state) { PlayLevel(state, false); }
void BM_ScriptedLevelDrawingEveryFrame(benchmark::State& state) { PlayLevel(state, true); }
BENCHMARK(BM_ScriptedLevelDrawingOnlyLookedAtFrames)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ScriptedLevelDrawingEveryFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
