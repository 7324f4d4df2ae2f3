/*
 * Checks the hand-over between the worker thread and the main thread, which here is the test's
 * own. Work posted to the worker runs without frames, but what it sends to the main handler waits
 * until a frame of the headless app drives the main loop. Tests therefore run frames to collect
 * results, and their waits have a limit so that a lost item becomes a failure.
 */
#include "framework/ThreadMgr.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "framework/extras/ThreadTaskTester.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/HeadlessApp.h"

namespace QX {
namespace {

using namespace std::chrono_literals;

// Runs frames until done() holds; false if that takes unreasonably long (a hang, not a timing).
template <typename Done>
bool RunFramesUntil(testsupport::HeadlessApp& app, Done done) {
    const auto giveUp = std::chrono::steady_clock::now() + 60s;
    while (!done()) {
        if (std::chrono::steady_clock::now() > giveUp) return false;
        app.RunFrames(1);
        // A short pause between frames lets the worker get on with its queue.
        std::this_thread::sleep_for(50us);
    }
    return true;
}

// Notes on the main thread the frame its result arrived in.
class FrameResultTask : public CalculateResultTask {
public:
    // The handler passed as source is where SendResult delivers the result, so it decides which
    // thread runs ProcessResult.
    FrameResultTask(IThreadHandler* source, std::vector<int>& resultFrames)
        : CalculateResultTask(source), m_ResultFrames(resultFrames) {}
    // Runs on the worker and must not touch m_ResultFrames; it only sends the result on, and true
    // ends the task after one run.
    bool Execute() override {
        SendResult();
        return true;
    }
    // Runs on the main thread, the one that also reads the vector, so no lock is needed.
    void ProcessResult() override { m_ResultFrames.push_back(engine::Time::frameCount()); }

private:
    std::vector<int>& m_ResultFrames;
};

TEST(ThreadMgrTest, ResultsOfWorkerTasksArriveInsideMainThreadFrames) {
    testsupport::HeadlessApp app;
    ThreadMgr& threads = ThreadMgr::S();
    engine::GameObject* holder = engine::GameObject::Find("[App]");
    ASSERT_NE(holder, nullptr);
    ASSERT_EQ(holder->transform().childCount(), 1);
    EXPECT_EQ(holder->transform().GetChild(0)->gameObject().name(), "AppLoopMgr");
    EXPECT_NE(holder->transform().GetChild(0)->gameObject().GetComponent<MainThreadHandler>(), nullptr);
    ASSERT_EQ(threads.mainThread(), MainThreadHandler::S());

    constexpr int kTasks = 1000;
    std::vector<int> resultFrames;
    for (int i = 0; i < kTasks; ++i)
        threads.workThread()->PostTask(std::make_shared<FrameResultTask>(threads.mainThread(), resultFrames));
    // Gives the worker time to finish some tasks, so that the empty vector below shows results
    // being held back and not merely work not yet begun.
    std::this_thread::sleep_for(10ms);
    // Without a frame the main thread's loop does not run.
    EXPECT_TRUE(resultFrames.empty());
    const int firstFrame = engine::Time::frameCount();
    ASSERT_TRUE(RunFramesUntil(app, [&] { return resultFrames.size() == kTasks; }));
    // Strictly greater: a result noted outside the frames run above would carry firstFrame itself.
    for (int frame : resultFrames) ASSERT_GT(frame, firstFrame);
}

TEST(ThreadMgrTest, ActionPostedFromTheWorkerRunsOnTheMainThreadInTheNextFrame) {
    testsupport::HeadlessApp app;
    ThreadMgr& threads = ThreadMgr::S();
    IThreadHandler* main = threads.mainThread();
    const std::thread::id mainId = std::this_thread::get_id();
    // Atomic because the worker sets it while the test's thread polls it; the two plain variables
    // below are written by the inner action, in a main-thread frame.
    std::atomic<bool> posted{false};
    bool ranOnMain = false;
    int ranInFrame = -1;
    threads.workThread()->PostAction(QX::Run<>([&] {
        main->PostAction(QX::Run<>([&] {
            ranOnMain = std::this_thread::get_id() == mainId;
            ranInFrame = engine::Time::frameCount();
        }));
        // Set after the inner post, so once the test sees it the action is already queued and a
        // single frame is enough to run it.
        posted = true;
    }));
    // This wait runs no frames; otherwise the action could run in one of them and the exact frame
    // check would fail.
    const auto giveUp = std::chrono::steady_clock::now() + 60s;
    while (!posted.load() && std::chrono::steady_clock::now() < giveUp) std::this_thread::sleep_for(100us);
    ASSERT_TRUE(posted.load());
    const int before = engine::Time::frameCount();
    app.RunFrames(1);
    EXPECT_TRUE(ranOnMain);
    // The frame count has already advanced when the loop is driven: with 41 before, the action
    // sees 42.
    EXPECT_EQ(ranInFrame, before + 1);
}

TEST(ThreadMgrTest, DemonstrationCountsItsResultsDownOnTheMainThread) {
    testsupport::HeadlessApp app;
    testing_support::CapturedLog log;
    // Set before the component is added, so the tester starts from this number.
    ThreadTaskTester::s_TaskCount = 20000;
    engine::GameObject::Create("Tester")->AddComponent<ThreadTaskTester>();
    ASSERT_TRUE(RunFramesUntil(app, [] { return ThreadTaskTester::s_TaskCount == 0; }));
    const std::vector<std::string> lines = log.Lines();
    // 20000 results give just two result lines, at 10000 and at 0, after the opening line.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "### :" + std::to_string(0));
    // Only the start is compared, since the frame in which the 10000th result arrives depends on
    // timing.
    EXPECT_EQ(lines[1].rfind("Result:10000:", 0), 0u) << lines[1];
    // The frame is known here: RunFramesUntil stops right after the frame that brought the count
    // to 0.
    EXPECT_EQ(lines[2], "Result:0:" + std::to_string(engine::Time::frameCount()));
}

} // namespace
} // namespace QX
