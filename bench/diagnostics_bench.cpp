// The cost of the development aids on the paths that run often: a log line through the log
// copy (queued, then written at the frame), and one nested stopwatch stretch.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/Log.h"
#include "framework/DebugLogger.h"
#include "framework/TimeDebugger.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/HeadlessApp.h"
#include "tests/support/TempFolder.h"

namespace {

// One engine per process, shared by the benchmarks.
testsupport::HeadlessApp& App() {
    static testsupport::HeadlessApp app;
    return app;
}

// Unsubscribes before the shared engine outlives the log at exit.
void StopCopying(const testing_support::TempFolder& folder) {
    QX::DebugLogger::S()->InitDebuggerLog(folder.Path().string(), false, false);
}

void BM_LogCopyInfoLinesAndFrame(benchmark::State& state) {
    testsupport::HeadlessApp& app = App();
    testing_support::CapturedLog quiet;
    testing_support::TempFolder folder;
    QX::DebugLogger::S()->InitDebuggerLog(folder.Path().string(), true, false);
    const int perFrame = static_cast<int>(state.range(0));
    for (auto _ : state) {
        for (int i = 0; i < perFrame; ++i) engine::EngineLog::Info("a line of the log copy");
        app.RunFrames(1);
    }
    state.SetItemsProcessed(state.iterations() * perFrame);
    StopCopying(folder);
}
BENCHMARK(BM_LogCopyInfoLinesAndFrame)->Arg(1)->Arg(50);

void BM_LogCopyWarningWithStack(benchmark::State& state) {
    App();
    testing_support::CapturedLog quiet;
    testing_support::TempFolder folder;
    QX::DebugLogger::S()->InitDebuggerLog(folder.Path().string(), false, true);
    for (auto _ : state) engine::EngineLog::Warning("a warning shown on screen");
    state.SetItemsProcessed(state.iterations());
    StopCopying(folder);
}
BENCHMARK(BM_LogCopyWarningWithStack);

void BM_TimeDebuggerStretch(benchmark::State& state) {
    QX::TimeDebugger debugger("bench");
    for (auto _ : state) {
        debugger.Begin("outer");
        debugger.Begin("inner");
        debugger.End();
        debugger.End();
        if (debugger.finished().size() > 4096) debugger.Reset();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_TimeDebuggerStretch);

} // namespace
