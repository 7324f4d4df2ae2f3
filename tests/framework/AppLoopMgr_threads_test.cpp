/*
 * Runs frames on the main thread while four others subscribe to and unsubscribe from the app loop,
 * then checks that no subscription was lost or left over.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "framework/AppLoopMgr.h"
#include "tests/support/HeadlessApp.h"

namespace QX {
namespace {

TEST(AppLoopMgrThreadsTest, SubscribersComeAndGoFromOtherThreadsWhileFramesRun) {
    testsupport::HeadlessApp app;
    AppLoopMgr* loop = AppLoopMgr::S();
    std::atomic<int> calls{0};
    std::atomic<int> running{4};
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < 50; ++i) {
                // Numbers stay distinct because i is below 1000: thread 2 at step 7 gives 2007.
                // Unsubscribe can then find exactly this action.
                const QX::Run<> action(CallbackKey{&calls, static_cast<std::uintptr_t>(t * 1000 + i)},
                                       [&calls] { ++calls; });
                loop->Subscribe(action);
                if (i % 2) loop->Unsubscribe(action);
            }
            --running;
        });
    }
    while (running > 0) app.RunFrames(1);
    for (std::thread& thread : threads) thread.join();
    // Odd steps unsubscribe again, so 25 of 50 remain per thread, 100 in all.
    EXPECT_EQ(loop->subscriberCount(), 100u);
    // Frames run during the churn added an unpredictable number of calls.
    calls = 0;
    app.RunFrames(1);
    EXPECT_EQ(calls, 100);
}

} // namespace
} // namespace QX
