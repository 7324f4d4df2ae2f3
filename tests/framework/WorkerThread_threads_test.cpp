/*
 * Uses real threads to check that work posted to a ThreadHandler runs on that handler's thread and
 * that results return to the thread that asked for them. The test thread plays the source: it
 * pumps its own loop until a condition holds, and results posted to it are processed during that
 * pumping. Where no result is sent back, the tests watch atomics that the worker changes. Speed
 * does not matter, apart from a 60-second limit that turns a hang into a failure.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "framework/TaskLoop.h"
#include "framework/ThreadHandler.h"
#include "tests/support/CapturedLog.h"

namespace QX {
namespace {

using namespace std::chrono_literals;

// The test thread's own loop, pumped by the test.
class PumpedHandler : public IThreadHandler {
public:
    // The worker calls this while the test thread pumps, so the loop has to accept posts from
    // another thread during OnceLoop.
    void PostTask(std::shared_ptr<IThreadTask> task) override { m_Loop.PostTask(std::move(task)); }
    void PostAction(Run<> action) override { m_Loop.PostAction(std::move(action)); }
    // Pumps until done() holds; false if that takes unreasonably long (a hang, not a timing).
    template <typename Done>
    bool PumpUntil(Done done) {
        // The steady clock is unaffected by changes to the system time, so the limit cannot jump.
        const auto giveUp = std::chrono::steady_clock::now() + 60s;
        while (!done()) {
            if (std::chrono::steady_clock::now() > giveUp) return false;
            if (!m_Loop.OnceLoop()) std::this_thread::sleep_for(100us);
        }
        return true;
    }

private:
    TaskLoop m_Loop;
};

// Sums on the worker and checks the sum, and where it runs, on the source thread.
class SumTask : public CalculateResultTask {
public:
    SumTask(IThreadHandler* source, std::thread::id sourceThread, int& results, int& wrong)
        : CalculateResultTask(source), m_SourceThread(sourceThread), m_Results(results), m_Wrong(wrong) {}
    bool Execute() override {
        m_ExecutedOnSource = std::this_thread::get_id() == m_SourceThread;
        for (int i = 1; i <= 1000; ++i) m_Sum += i;
        // Must come after the last write to the members: once the result is sent, the source
        // thread may read them.
        SendResult();
        return true;
    }
    void ProcessResult() override {
        // 1 + ... + 1000 = 1000 * 1001 / 2 = 500500. Faults are counted here and asserted once at
        // the end.
        if (std::this_thread::get_id() != m_SourceThread || m_ExecutedOnSource || m_Sum != 500500) ++m_Wrong;
        ++m_Results;
    }

private:
    std::thread::id m_SourceThread;
    // Starts as true so that a result arriving without Execute having run counts as wrong.
    bool m_ExecutedOnSource = true;
    long m_Sum = 0;
    // Plain integers suffice as long as ProcessResult runs on the test thread, which also reads
    // them.
    int& m_Results;
    int& m_Wrong;
};

TEST(WorkerThreadTest, TasksRunOnTheWorkerAndTheirResultsComeBackToTheSourceThread) {
    constexpr int kTasks = 2000;
    // Declared before the worker and so destroyed after it; tasks hold a bare pointer to this
    // handler.
    PumpedHandler main;
    ThreadHandler worker("WorkThread");
    EXPECT_EQ(worker.threadName(), "WorkThread");
    int results = 0;
    int wrong = 0;
    for (int i = 0; i < kTasks; ++i) {
        worker.PostTask(std::make_shared<SumTask>(&main, std::this_thread::get_id(), results, wrong));
    }
    ASSERT_TRUE(main.PumpUntil([&] { return results == kTasks; }));
    EXPECT_EQ(wrong, 0);
}

TEST(WorkerThreadTest, UnfinishedTaskKeepsTheWorkerBusyWithoutFurtherPosts) {
    struct Spinning : AbstractTask {
        // Returning false means not finished, and the worker must run the task again by itself:
        // one post leads to 500 runs.
        bool Execute() override { return ++runs >= 500; }
        std::atomic<int> runs{0};
    };
    PumpedHandler main;
    ThreadHandler worker("WorkThread");
    auto task = std::make_shared<Spinning>();
    worker.PostTask(task);
    ASSERT_TRUE(main.PumpUntil([&] { return task->runs.load() >= 500; }));
}

TEST(WorkerThreadTest, ActionsFromManyThreadsAllRunOnTheWorker) {
    constexpr int kPosters = 4;
    constexpr int kActions = 500;
    PumpedHandler main;
    ThreadHandler worker("WorkThread");
    std::atomic<int> ran{0};
    std::atomic<int> offWorker{0};
    std::thread::id workerId;
    std::atomic<bool> workerKnown{false};
    worker.PostAction(QX::Run<>([&] {
        workerId = std::this_thread::get_id();
        // Set after the plain workerId is written. A thread that sees true here also sees the id,
        // and the posting threads start only after that.
        workerKnown = true;
    }));
    ASSERT_TRUE(main.PumpUntil([&] { return workerKnown.load(); }));
    std::vector<std::thread> posters;
    for (int p = 0; p < kPosters; ++p) {
        posters.emplace_back([&] {
            for (int i = 0; i < kActions; ++i) {
                worker.PostAction(QX::Run<>([&] {
                    // Counted before ran, so once the total of 4 * 500 is reached, no miss can
                    // still be unrecorded.
                    if (std::this_thread::get_id() != workerId) ++offWorker;
                    ++ran;
                }));
            }
        });
    }
    for (std::thread& poster : posters) poster.join();
    ASSERT_TRUE(main.PumpUntil([&] { return ran.load() == kPosters * kActions; }));
    EXPECT_EQ(offWorker.load(), 0);
}

TEST(WorkerThreadTest, StoppedWorkerRefusesPostsAndRunsNothingMore) {
    testing_support::CapturedLog log;
    ThreadHandler worker("WorkThread");
    std::atomic<bool> ran{false};
    worker.setIsRunning(false);
    // Stopping again must change nothing and log nothing: the two expected lines belong to the two
    // refused posts.
    worker.setIsRunning(false);
    EXPECT_FALSE(worker.isRunning());
    worker.PostAction(QX::Run<>([&ran] { ran = true; }));
    worker.PostTask(std::make_shared<AbstractTask>());
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{"Work Thread Not Start.", "Work Thread Not Start."}));
    EXPECT_FALSE(ran.load());
}

} // namespace
} // namespace QX
