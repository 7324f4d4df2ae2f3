/*
 * Four workers log through EngineLog while the main thread runs frames, and outLog.txt is then
 * read back to check that no line was lost and each worker's order held. The logger must be
 * initialised before the workers start, and the file read only after they are joined and a further
 * frame has run.
 */
#include "framework/DebugLogger.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/HeadlessApp.h"
#include "tests/support/TempFolder.h"

namespace QX {
namespace {

TEST(DebugLoggerThreads, LinesFromWorkerThreadsAllReachTheFileWhileFramesRun) {
    testsupport::HeadlessApp app;
    testing_support::CapturedLog quiet;
    testing_support::TempFolder folder;
    DebugLogger::S()->InitDebuggerLog(folder.Path().string(), true, true);

    constexpr int kThreads = 4, kLines = 200;
    std::atomic<int> running{kThreads};
    std::vector<std::thread> workers;
    for (int t = 0; t < kThreads; ++t) {
        workers.emplace_back([t, &running] {
            for (int i = 0; i < kLines; ++i) {
                const std::string line = "worker " + std::to_string(t) + " line " + std::to_string(i);
                if (i % 10 == 0) engine::EngineLog::Warning(line);
                else engine::EngineLog::Info(line);
            }
            --running;
        });
    }
    while (running > 0) app.RunFrames(1);
    for (std::thread& worker : workers) worker.join();
    // The last worker may log after the final loop frame has written its lines, so one more frame
    // writes the rest.
    app.RunFrames(1);

    std::ifstream file(folder / "outLog.txt");
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);)
        if (line.rfind("worker ", 0) == 0) lines.push_back(line);
    EXPECT_EQ(lines.size(), static_cast<std::size_t>(kThreads * kLines));
    // Each thread's lines keep their order.
    for (int t = 0; t < kThreads; ++t) {
        int next = 0;
        for (const std::string& line : lines) {
            if (line.rfind("worker " + std::to_string(t) + " ", 0) == 0) {
                EXPECT_EQ(line, "worker " + std::to_string(t) + " line " + std::to_string(next++));
            }
        }
        EXPECT_EQ(next, kLines);
    }
    // Every tenth line is a warning, 20 per worker and 80 in all, enough to fill the capped screen
    // list.
    EXPECT_EQ(DebugLogger::ScreenLines().size(), DebugLogger::kMaxScreenLines);
}

} // namespace
} // namespace QX
