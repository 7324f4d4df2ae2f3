// The start-up's cost: CPU time from a fresh process to the home screen, headless, with the
// logo's 3 s run as 180 frames as fast as they compute, and the peak memory on the way. Each
// start is a forked process of its own, as the engine boots once per process.
#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <unistd.h>

#include <string>

#include "engine/core/Log.h"
#include "tests/support/HeadlessApp.h"
#include "tests/support/PlatformFolders.h"
#include "ui/UIDefine.h"
#include "ui/UIMgr.h"

namespace QX {
namespace {

constexpr int kFrameLimit = 1'000'000;

double CpuSeconds(const rusage& usage) {
    auto seconds = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// Boots the game in this (forked) process and runs frames until the home screen is open.
void StartUpToHome() {
    engine::EngineLog::SetEcho(false);
    testsupport::HeadlessApp app;
    const std::string folder = std::string(CHOPROAD_BINARY_DIR) + "/app/";
    testing_support::UsePlatformFolders(app.dataDir().string(), folder + "StreamingAssets", folder + "choproad.apk");
    app.BootFirstScene();
    for (int frame = 0; frame < kFrameLimit; ++frame) {
        UIMgr* ui = UIMgr::Existing();
        if (ui && ui->FindPanel(UIID::HomePanel)) return;
        app.RunFrames(1);
    }
    _exit(1);
}

void BM_StartUpToHomeScreen(benchmark::State& state) {
    rusage usage{};
    for (auto _ : state) {
        getrusage(RUSAGE_CHILDREN, &usage);
        const double before = CpuSeconds(usage);
        if (testsupport::HeadlessApp::RunChild(StartUpToHome) != 0) {
            state.SkipWithError("the home screen never opened");
            return;
        }
        getrusage(RUSAGE_CHILDREN, &usage);
        state.SetIterationTime(CpuSeconds(usage) - before);
    }
    // The largest resident size of any start so far, in MiB.
    state.counters["peak_rss_MiB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}
BENCHMARK(BM_StartUpToHomeScreen)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace
} // namespace QX
