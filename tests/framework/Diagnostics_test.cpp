/*
 * Checks three diagnostic tools: the logger that copies engine log lines to a file and a screen
 * list, the nested stopwatch, and the memory alarms. Logger tests send lines through EngineLog,
 * run frames so that pending lines are written, then read the file back. Stopwatch tests set the
 * clock by hand through g_Now, and memory tests pass in made-up figures, so expected values are
 * exact. CapturedLog records what the tools themselves log.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "framework/DebugLogger.h"
#include "framework/MemoryMgr.h"
#include "framework/TimeDebugger.h"
#include "resources/FilePath.h"
#include "tests/support/HeadlessApp.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/TempFolder.h"

namespace QX {
namespace {

using engine::EngineLog;
using engine::LogChannel;

// A file that cannot be opened gives an empty list, the same as an empty file, so tests that care
// check existence separately.
std::vector<std::string> FileLines(const std::string& path) {
    std::ifstream file(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) lines.push_back(line);
    return lines;
}

// The wanted lines appear in the file in this order (the engine may log more between them).
::testing::AssertionResult InOrder(const std::vector<std::string>& lines, const std::vector<std::string>& wanted) {
    auto at = lines.begin();
    for (const std::string& line : wanted) {
        at = std::find(at, lines.end(), line);
        if (at == lines.end()) return ::testing::AssertionFailure() << "missing or out of order: " << line;
        // Stepping past the match means a line wanted twice must also be in the file twice.
        ++at;
    }
    return ::testing::AssertionSuccess();
}

class DebugLoggerTest : public ::testing::Test {
protected:
    std::string DefaultFile() const { return (m_App.dataDir() / "outLog.txt").string(); }

    // Members are destroyed in reverse order, so the folder and the log capture go before the app.
    testsupport::HeadlessApp m_App;
    testing_support::CapturedLog m_Log;
    testing_support::TempFolder m_Folder;
};

TEST_F(DebugLoggerTest, CopiesEveryLineToTheFileAndWarningsWithTheirStackToTheScreen) {
    // The temporary stream closes at the end of this statement, so the old file is complete on
    // disk before the logger starts.
    std::ofstream(DefaultFile()) << "from the last run\n";
    DebugLogger* logger = DebugLogger::S();
    logger->InitDebuggerLog("", true, true);
    EXPECT_TRUE(m_Log.Has(LogChannel::Info, "Init[DebugLogger]"));
    EXPECT_TRUE(m_Log.Has(LogChannel::Info, "日志记录文件：" + logger->outPath()));
    EXPECT_EQ(std::filesystem::path(logger->outPath()), std::filesystem::path(DefaultFile()));
    // Initialising removes the previous file, and no new one exists until a frame writes the
    // pending lines.
    EXPECT_FALSE(std::filesystem::exists(DefaultFile()));

    EngineLog::Info("alpha");
    EngineLog::Warning("beta");
    EngineLog::Error("gamma");
    // Only the three messages wait here: the logger's own two start-up lines are not queued, and
    // stacks are not counted.
    EXPECT_EQ(DebugLogger::PendingFileLines(), 3u);
    m_App.RunFrames(1);
    EXPECT_EQ(DebugLogger::PendingFileLines(), 0u);
    EXPECT_TRUE(InOrder(FileLines(DefaultFile()), {"alpha", "beta", "gamma"}));
    EXPECT_EQ(FileLines(DefaultFile()).front(), "alpha");

    const std::vector<std::string> screen = DebugLogger::ScreenLines();
    // The info line stays off the screen. The warning and the error take two entries each, text
    // then stack: beta at 0, its stack at 1, gamma at 2, its stack at 3.
    ASSERT_EQ(screen.size(), 4u);
    EXPECT_EQ(screen[0], "beta");
    EXPECT_EQ(screen[2], "gamma");
    // Matches one stack frame, ending in a bracketed number and a newline. The search needs just
    // one such frame, so the depth of the stack does not matter.
    const std::regex frame(R"([^\n]+: [^\n]+\(\) :\[\d+\]\n)");
    for (int stack : {1, 3}) EXPECT_TRUE(std::regex_search(screen[stack], frame)) << screen[stack];

    // A second write must add to the file; reopening it from scratch would lose the first three
    // lines.
    EngineLog::Info("delta");
    m_App.RunFrames(1);
    EXPECT_TRUE(InOrder(FileLines(DefaultFile()), {"alpha", "beta", "gamma", "delta"}));
}

TEST_F(DebugLoggerTest, ScreenKeepsTheLatestTwentyOneLines) {
    DebugLogger::S()->InitDebuggerLog(m_Folder.Path().string(), false, true);
    for (int i = 0; i < 15; ++i) EngineLog::Warning("warning " + std::to_string(i));
    const std::vector<std::string> screen = DebugLogger::ScreenLines();
    // Before trimming, the text of warning n is entry 2n. With nine entries dropped it sits at 2n
    // - 9, which gives index 1 for warning 5 and index 19 for warning 14.
    ASSERT_EQ(screen.size(), DebugLogger::kMaxScreenLines);
    // Fifteen warnings made thirty lines: the first nine are gone, and a stack line leads.
    EXPECT_EQ(screen[1], "warning 5");
    EXPECT_EQ(screen[19], "warning 14");
    // The three strings are joined into one entry, which pushes out the oldest, so the size stays
    // at the cap.
    DebugLogger::SaveLog({"a", "b", "c"});
    EXPECT_EQ(DebugLogger::ScreenLines().back(), "a, b, c");
    EXPECT_EQ(DebugLogger::ScreenLines().size(), DebugLogger::kMaxScreenLines);
    // The file output is off: nothing is kept for it or written.
    EXPECT_EQ(DebugLogger::PendingFileLines(), 0u);
    m_App.RunFrames(1);
    EXPECT_FALSE(std::filesystem::exists(m_Folder / "outLog.txt"));
}

TEST_F(DebugLoggerTest, WithBothOutputsOffNothingListensAndTheOldFileStays) {
    const std::string old = m_Folder.Write("outLog.txt", "kept\n");
    DebugLogger* logger = DebugLogger::S();
    // The folder is given with a trailing slash here and without one elsewhere; outPath() must
    // come out the same as the path just written.
    logger->InitDebuggerLog(m_Folder.Path().string() + "/", false, false);
    EXPECT_EQ(logger->outPath(), old);
    EXPECT_FALSE(logger->listening());
    EngineLog::Error("unheard");
    m_App.RunFrames(1);
    EXPECT_EQ(DebugLogger::PendingFileLines(), 0u);
    EXPECT_TRUE(DebugLogger::ScreenLines().empty());
    // With file output off, initialising must not delete the old file as it does in the first
    // test.
    EXPECT_EQ(FileLines(old), std::vector<std::string>{"kept"});
}

TEST_F(DebugLoggerTest, ASecondInitialisationAndTheLoggersEndLeaveNoStrayListener) {
    DebugLogger* logger = DebugLogger::S();
    logger->InitDebuggerLog(m_Folder.Path().string(), true, false);
    // If the second call added a listener instead of replacing the first, "once" would be written
    // twice.
    logger->InitDebuggerLog(m_Folder.Path().string(), true, false);
    EngineLog::Info("once");
    m_App.RunFrames(1);
    const std::vector<std::string> lines = FileLines(m_Folder / "outLog.txt");
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "once"), 1);

    engine::Object::Destroy(&logger->gameObject());
    m_App.RunFrames(1);
    EngineLog::Info("after the logger");
    // File output was on, so a listener that outlived its object would leave one pending line
    // here.
    EXPECT_EQ(DebugLogger::PendingFileLines(), 0u);
}

TEST_F(DebugLoggerTest, AFileThatCannotBeWrittenStopsTheCopyWithOneWarning) {
    // A folder where the file should be.
    std::filesystem::create_directories(m_Folder / "blocked/outLog.txt/inside");
    DebugLogger* logger = DebugLogger::S();
    logger->InitDebuggerLog(m_Folder / "blocked", true, false);
    EngineLog::Info("lost");
    m_App.RunFrames(2);
    EXPECT_TRUE(m_Log.Has(LogChannel::Warning, "cannot write"));
    // After the failed write the logger stops listening, so later lines do not pile up in a queue
    // that can never be emptied.
    EXPECT_FALSE(logger->listening());
    EngineLog::Info("more");
    m_App.RunFrames(1);
    EXPECT_EQ(DebugLogger::PendingFileLines(), 0u);
}

TEST_F(DebugLoggerTest, DumpStackLogsTheCallersBetweenBanners) {
    DebugLogger::DumpStack();
    const std::vector<testing_support::LogLine> lines = m_Log.Entries();
    ASSERT_GE(lines.size(), 3u);
    // Counting back from the end ignores whatever else was logged before the dump.
    const std::size_t last = lines.size() - 1;
    for (std::size_t i = last - 2; i <= last; ++i) EXPECT_EQ(lines[i].channel, LogChannel::Warning) << i;
    EXPECT_EQ(lines[last - 2].text, "********** BEGIN STACK **********");
    EXPECT_EQ(lines[last].text, "**********  END STACK **********");
    const std::string& stack = lines[last - 1].text;
    // Each frame ends with a newline, so counting newlines counts frames.
    const int frames = static_cast<int>(std::count(stack.begin(), stack.end(), '\n'));
    EXPECT_GE(frames, 1);
    EXPECT_LE(frames, DebugLogger::MAX_DUMP_STACK_LINE - 1);
    EXPECT_TRUE(std::regex_search(stack, std::regex(R"(^[^\n]+: [^\n]+\(\) :\[\d+\]\n)"))) << stack;
}

// Ticks handed out by hand, 10,000 to a millisecond.
std::int64_t g_Now = 0;
std::int64_t FakeTicks() { return g_Now; }

class TimeDebuggerTest : public ::testing::Test {
protected:
    TimeDebuggerTest() {
        // The tick counter is a global shared by the tests, so each one starts it again from zero.
        g_Now = 0;
        TimeDebugger::UseTickSource(&FakeTicks);
    }
    // SHOW_LOG is static and the test below turns it off; leaving it off would silence later
    // dumps.
    ~TimeDebuggerTest() override { TimeDebugger::SHOW_LOG = true; }

    testing_support::CapturedLog m_Log;
    TimeDebugger m_Debugger{"#Res"};
};

TEST_F(TimeDebuggerTest, StretchesNestAndTheDumpListsThoseOverTheMinimum) {
    // An End with no open stretch is ignored and records nothing.
    m_Debugger.End();
    EXPECT_TRUE(m_Debugger.finished().empty());
    m_Debugger.Begin("A");
    g_Now = 20000;
    auto b = m_Debugger.Begin("B");
    g_Now = 55000;
    m_Debugger.End();
    // C opens and closes on the same tick, so it counts as finished but has zero length.
    m_Debugger.Begin("C");
    m_Debugger.End();
    g_Now = 100000;
    m_Debugger.End();
    // A stretch is recorded when it ends, so inner ones come first: B, C, then A.
    ASSERT_EQ(m_Debugger.finished().size(), 3u);
    const auto& a = m_Debugger.finished()[2];
    EXPECT_EQ(m_Debugger.finished()[0], b);
    EXPECT_EQ(a->name, "A");
    EXPECT_GE(b->beginTime, a->beginTime);
    EXPECT_LE(b->endTime, a->endTime);
    EXPECT_EQ(b->passTicks(), 35000);
    // B runs from 20000 to 55000, which is 3.5 ms, and whole milliseconds are cut down to 3.
    EXPECT_EQ(b->passTime(), 3);
    EXPECT_EQ(a->passTime(), 10);

    m_Debugger.Dump(0);
    ASSERT_FALSE(m_Log.Entries().empty());
    EXPECT_EQ(m_Log.Entries().back().channel, LogChannel::Warning);
    // C is missing because its time must exceed the minimum, and 0 is not over 0. For the same
    // reason B, at 3 ms, drops out of DumpText(3) below.
    EXPECT_EQ(m_Log.Entries().back().text,
              "Begin Dump Time Debugger :#Res\n\n"
              "#      B: [PassTime:3, PassTicks:35000]\n"
              "#      A: [PassTime:10, PassTicks:100000]\n"
              "\nEnd Dump Time Debugger :#Res");
    EXPECT_EQ(m_Debugger.DumpText(3).find("B:"), std::string::npos);

    TimeDebugger::SHOW_LOG = false;
    m_Log.Clear();
    m_Debugger.Dump(0);
    EXPECT_TRUE(m_Log.Entries().empty());
    m_Debugger.Reset();
    EXPECT_TRUE(m_Debugger.finished().empty());
    EXPECT_EQ(m_Debugger.openCount(), 0u);
    EXPECT_EQ(TimeDebugger::S().name(), "Total");
}

class MemoryMgrTest : public ::testing::Test {
protected:
    // Reserved heap is set 2 MB above used heap, so a line that shows the wrong one of the two
    // gives a visibly different number.
    static engine::ProcessMemory Megabytes(std::uint64_t resident, std::uint64_t heapUsed) {
        engine::ProcessMemory memory;
        memory.residentBytes = resident << 20;
        memory.heapUsedBytes = heapUsed << 20;
        memory.heapReservedBytes = (heapUsed + 2) << 20;
        return memory;
    }

    testsupport::HeadlessApp m_App;
    testing_support::CapturedLog m_Log;
};

TEST_F(MemoryMgrTest, EachLimitAlarmsOnceUntilUseComesBackBelowIt) {
    MemoryMgr* monitor = MemoryMgr::S();
    EXPECT_EQ(monitor->transform().parent(), &engine::GameObject::Find("[App]")->transform());
    monitor->Init();
    EXPECT_TRUE(m_Log.Has(LogChannel::Info, "InitMrmoryMgr"));
    struct Step {
        std::uint64_t megabytes;
        bool nearLimit, alarmed;
        int alarms; // alarm lines so far
    };
    // Total memory against 170 MB, then the heap against 50 MB: the same rule.
    const std::vector<Step> total = {{150, true, false, 0}, {180, true, true, 1}, {200, true, true, 1},
                                     {100, false, true, 1}, {171, true, true, 1}, {150, true, false, 1},
                                     {180, true, true, 2}};
    const std::vector<Step> heap = {{30, false, false, 0}, {36, true, false, 0}, {51, true, true, 1},
                                    {60, true, true, 1},   {40, true, false, 1}, {55, true, true, 2}};
    // Matches on the prefix, because the measured size follows the text and changes from step to
    // step.
    auto alarms = [&](const char* text) {
        const std::vector<std::string> errors = m_Log.Lines(LogChannel::Error);
        return std::count_if(errors.begin(), errors.end(),
                             [&](const std::string& line) { return line.starts_with(text); });
    };
    // The flags are static and carry over from step to step, so the rows depend on their order.
    // The fall from 200 to 100 clears the first flag but not the second, so 171 raises no new
    // alarm. At 150 the second flag clears, and 180 then alarms again.
    for (const Step& step : total) {
        monitor->MonitorMemorySize(Megabytes(step.megabytes, 1));
        EXPECT_EQ(MemoryMgr::s_isFreeMemory, step.nearLimit) << step.megabytes;
        EXPECT_EQ(MemoryMgr::s_isFreeMemory2, step.alarmed) << step.megabytes;
        EXPECT_EQ(alarms("总内存超标告警 ！当前总内存使用量： "), step.alarms) << step.megabytes;
    }
    EXPECT_TRUE(m_Log.Has(LogChannel::Error, "总内存超标告警 ！当前总内存使用量： 180M"));
    for (const Step& step : heap) {
        // Total memory is held at 1 MB here, as the heap was above, so only one limit is exercised
        // at a time.
        monitor->MonitorMemorySize(Megabytes(1, step.megabytes));
        EXPECT_EQ(MemoryMgr::s_isFreeHeapMemory, step.nearLimit) << step.megabytes;
        EXPECT_EQ(MemoryMgr::s_isFreeHeapMemory2, step.alarmed) << step.megabytes;
        EXPECT_EQ(alarms("堆内存超标告警 ！当前堆内存使用量： "), step.alarms) << step.megabytes;
    }
    EXPECT_TRUE(m_Log.Has(LogChannel::Error, "堆内存超标告警 ！当前堆内存使用量： 55M"));
    // The real figures of this process are read without fault.
    monitor->MonitorMemorySize();
}

TEST_F(MemoryMgrTest, ScreenLinesShowMegabytesAndResourceCounts) {
    // 3 << 19 is 1,572,864 bytes, one and a half times 1 << 20.
    EXPECT_FLOAT_EQ(MemoryMgr::ByteToM(3 << 19), 1.5f);
    const engine::ProcessMemory memory = Megabytes(150, 40);
    EXPECT_EQ(MemoryMgr::MemoryLine(memory), "Reserved：150M, TotalAllocated:42M");
    // The first figure is reserved heap, 40 + 2, and the second is used heap.
    EXPECT_EQ(MemoryMgr::HeapLine(memory), "Heap：42M, HeadUsed:40M");
    EXPECT_EQ(MemoryMgr::ResourceLine(), "ResLoader:0, Res:0, AB:0");
}

} // namespace
} // namespace QX
