// The table batches run on a worker thread while the main thread keeps stepping frames.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <thread>

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "tables/TDLanguageTable.h"
#include "tables/TDStartTables.h"
#include "tables/TableMgr.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/TableTestSupport.h"

namespace QX {
namespace {

// The first three lines hold the caption, the types and the names, so this text gives one data
// row, and a table loaded from it has count() 1.
const char* kLevels =
    "ID\tLevel\tScore\tType\tGold\nint\tint\tint\tstring\tint\nID\tLevel\tScore\tType\tGold\n1\t1\t40\tFruit\t20\n";
// Two data rows follow the three header lines, which is why the tests expect TDTaskTable::count()
// to be 2.
const char* kTasks = "Index\tID\nint\tint\nIndex\tID\n0\t1\n1\t2\n";
const char* kDraws = "Index\tReward\nint\tstring\nIndex\tReward\n0\tGold\n";

// Steps a routine once per "frame" until it ends; returns the number of frames.
int RunFrames(TableReadRoutine& routine) {
    // The count starts at 1 because the Step that returns false is a frame too: a routine that
    // ends on its first Step gives 1, and one that returns true once gives 2.
    int frames = 1;
    while (routine.Step()) {
        ++frames;
        // The pause gives the worker time to run; without it this loop would spin through
        // thousands of frames while a file is read.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return frames;
}

TEST(TableLoadThreadsTest, StartUpListLoadsWhileFramesRun) {
    const std::filesystem::path config = std::filesystem::path(CHOPROAD_SOURCE_DIR) / "config";
    test::MemoryTableFiles files;
    for (const auto& entry : std::filesystem::directory_iterator(config)) {
        // Binary mode keeps the line ends of the files as they are on disk, so the parser meets
        // the same bytes on each platform.
        std::ifstream in(entry.path(), std::ios::binary);
        files.Add("config/" + entry.path().filename().string(),
                  std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
    }
    // This list is static and keeps its value after the test, so a test that depends on it sets it
    // first. Its order is also the order of the log lines expected below.
    TableConfig::preLoadTableArray =
        TableList{TDLevelTable::metaData(), TDLanguageTable::metaData(), TDWeaponFuritTable::metaData(),
                  TDTaskTable::metaData(), TDDrawTable::metaData()};
    testing_support::CapturedLog log;
    bool finished = false;
    std::size_t levelsAtFinish = 0;
    auto routine = TableMgr::S().PreReadAll([&] {
        finished = true;
        // The size is taken inside the callback, not after the loop, so the check covers what the
        // main thread can see at the moment of the hand-back.
        levelsAtFinish = TDLevelTable::GetLevelDataList().size();
    });
    EXPECT_GE(RunFrames(*routine), 2) << "the hand-back is followed by one more frame";
    EXPECT_TRUE(finished);
    EXPECT_GE(levelsAtFinish, 200u) << "the main thread sees every row the worker wrote";
    EXPECT_EQ(TDWeaponFuritTable::GetWeaponDataList().size(), 36u);
    const std::vector<std::string> expected = {"Parse Success TDLevel", "Parse Success TDLanguage",
                                               "Parse Success TDWeaponFurit", "Parse Success TDTask",
                                               "Parse Success TDDraw"};
    // Comparing the whole list checks three things at once: the tables are parsed in list order,
    // each logs one line, and nothing else is logged.
    EXPECT_EQ(log.Lines(), expected);
}

TEST(TableLoadThreadsTest, MissingFileIsLoggedAndTheOtherTablesLoad) {
    test::MemoryTableFiles files;
    // Level.txt is left out on purpose. Its table comes first in the batch, so the two tables
    // after it show that a failed read does not stop the rest.
    files.Add("config/Task.txt", kTasks);
    files.Add("config/Draw.txt", kDraws);
    testing_support::CapturedLog log;
    bool finished = false;
    auto routine = TableMgr::S().ReadAll({TDLevelTable::metaData(), TDTaskTable::metaData(), TDDrawTable::metaData()},
                                         [&] { finished = true; });
    RunFrames(*routine);
    EXPECT_TRUE(finished);
    EXPECT_EQ(TDLevelTable::count(), 0);
    EXPECT_EQ(TDTaskTable::count(), 2);
    EXPECT_EQ(TDDrawTable::count(), 1);
    const std::vector<std::string> lines = log.Lines();
    // This has to be an ASSERT, because the checks below index up to lines[4] and would read past
    // the end of a shorter list.
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0], "Can't Find File config/Level.txt");
    EXPECT_EQ(lines[1], "Parse table error TDLevel");
    // This line belongs to the failed Level table, not to the whole batch: it comes before the
    // success lines of the two tables that do load.
    EXPECT_EQ(lines[2], "No table file was read");
    EXPECT_EQ(lines[3], "Parse Success TDTask");
    EXPECT_EQ(lines[4], "Parse Success TDDraw");
}

// Holds every read until the test lets it through, so progress can be watched job by job.
class GatedTableFiles final : public ITableFileSource {
public:
    // The source is registered as a raw pointer and taken out again in the destructor, so this
    // object must outlive every read of the worker. The tests declare it before the routine and
    // step the routine to its end.
    GatedTableFiles() { TableFiles::SetSource(this); }
    ~GatedTableFiles() override { TableFiles::SetSource(nullptr); }

    // Hands out one permit, good for one read. Permits are counted, so one that is given before
    // the worker waits is kept for its next read.
    void Release() {
        // The counter changes under the same mutex the waiting predicate is checked with;
        // otherwise a notify could fall between that check and the sleep and be lost.
        std::lock_guard<std::mutex> guard(m_Lock);
        ++m_Allowed;
        m_Changed.notify_all();
    }
    void InitStreamingAssetPath() override {}
    std::optional<TableBytes> ReadSync(const std::string& name) override {
        std::unique_lock<std::mutex> lock(m_Lock);
        // Blocks the calling thread until a permit is unused. With m_Allowed 2 and m_Taken 1 one
        // read passes, and the next one waits for another Release.
        m_Changed.wait(lock, [this] { return m_Allowed > m_Taken; });
        ++m_Taken;
        if (name == "config/Level.txt") return test::Bytes(kLevels);
        if (name == "config/Task.txt") return test::Bytes(kTasks);
        // Any name other than the two above gets the draw table's text, so a new table in a gated
        // batch needs its own branch.
        return test::Bytes(kDraws);
    }
    bool FileExists(const std::string&) override { return true; }

private:
    std::mutex m_Lock;
    std::condition_variable m_Changed;
    int m_Allowed = 0;
    int m_Taken = 0;
};

TEST(TableLoadThreadsTest, ProgressFollowsTheWorkersFinishedJobs) {
    engine::EngineLog::SetEcho(false);
    GatedTableFiles files;
    TableMgr& mgr = TableMgr::S();
    // Starts as true so that the last check also fails if the callback never runs.
    bool loadingAtFinish = true;
    // The entry without a parse callback is skipped and not counted.
    auto routine = mgr.ReadAll({TDLevelTable::metaData(), TDTableMetaData(nullptr, "ignored"), TDTaskTable::metaData(),
                                TDDrawTable::metaData()},
                               [&] { loadingAtFinish = mgr.isLoading(); });
    ASSERT_TRUE(routine->Step());
    EXPECT_TRUE(mgr.isLoading());
    // No permit has been released yet, so no job can be finished and the progress is exactly zero.
    EXPECT_FLOAT_EQ(mgr.tableReadProgress(), 0.0f);
    // Only two of the three reads are released here. The third would let the batch end, and then
    // isLoading could no longer be expected to be true.
    for (int released = 1; released <= 2; ++released) {
        files.Release();
        // Wait on the counter the progress is computed from, then take a frame.
        while (routine->Step() && mgr.tableReadProgress() < static_cast<float>(released) / 3.0f)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        // Equality is stable because the worker is stuck at the gate again: after one release the
        // progress is 1/3 and cannot move until the next.
        EXPECT_FLOAT_EQ(mgr.tableReadProgress(), static_cast<float>(released) / 3.0f);
        EXPECT_TRUE(mgr.isLoading());
    }
    files.Release();
    RunFrames(*routine);
    EXPECT_FALSE(loadingAtFinish) << "isLoading is cleared before the hand-back";
    EXPECT_EQ(TDDrawTable::count(), 1);
}

// Three tables mean three reads, so a caller has to release three permits before the batch can
// end.
TableList GatedTables() { return {TDLevelTable::metaData(), TDTaskTable::metaData(), TDDrawTable::metaData()}; }

// A manual clock's frames wait for the worker at the first poll, so the tables come back on
// that frame however slow the worker is.
TEST(TableLoadThreadsTest, OnTheManualClockTheHandBackLandsOnTheFirstPollHoweverSlowTheWorker) {
    engine::EngineLog::SetEcho(false);
    engine::ManualClock clock;
    engine::Engine engine(clock);
    GatedTableFiles files;
    bool finished = false;
    auto routine = TableMgr::S().ReadAll(GatedTables(), [&] { finished = true; });
    // Returns although no permit exists, so the first Step does not wait for the worker; the
    // second one is the first poll.
    ASSERT_TRUE(routine->Step());
    // The permits must come from another thread, because the main thread is blocked inside the
    // next Step and could not release them itself.
    std::thread slowWorker([&] {
        for (int read = 0; read < 3; ++read) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            files.Release();
        }
    });
    // Blocks for about 15 ms, three reads of 5 ms each, and runs the callback before it returns.
    routine->Step();
    EXPECT_TRUE(finished) << "handed back at the first poll";
    // The thread uses files by reference, and destroying a thread that is still joinable ends the
    // program, so it is joined before either goes out of scope.
    slowWorker.join();
    EXPECT_FALSE(routine->Step());
    EXPECT_EQ(TDDrawTable::count(), 1);
}

// The wall clock's frames go on while the worker reads, as the window's start-up needs.
TEST(TableLoadThreadsTest, OnTheWallClockFramesGoOnWhileTheWorkerReads) {
    engine::EngineLog::SetEcho(false);
    engine::RealClock clock;
    engine::Engine engine(clock);
    GatedTableFiles files;
    bool finished = false;
    auto routine = TableMgr::S().ReadAll(GatedTables(), [&] { finished = true; });
    // No permit is out during these three frames, so a Step that waited for the worker would hang
    // the test here.
    for (int frame = 0; frame < 3; ++frame) EXPECT_TRUE(routine->Step());
    EXPECT_FALSE(finished);
    for (int read = 0; read < 3; ++read) files.Release();
    RunFrames(*routine);
    EXPECT_TRUE(finished);
}

TEST(TableLoadThreadsTest, ReloadAllBlocksUntilBothListsAreRead) {
    engine::EngineLog::SetEcho(false);
    test::MemoryTableFiles files;
    files.Add("config/Level.txt", kLevels);
    files.Add("config/Task.txt", kTasks);
    TableConfig::preLoadTableArray = TableList{TDLevelTable::metaData()};
    TableConfig::delayLoadTableArray = TableList{TDTaskTable::metaData()};
    // No routine is stepped in this test, so the counts below are right only if the call itself
    // finishes both lists before it returns.
    TableMgr::S().ReloadAll();
    EXPECT_EQ(TDLevelTable::count(), 1);
    EXPECT_EQ(TDTaskTable::count(), 2);
}

} // namespace
} // namespace QX
