/*
 * Lets eight threads race into the first read of a singleton and checks that one object was
 * constructed and returned to all.
 */
#include "framework/TSingleton.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace QX {
namespace {

class Shared : public TSingleton<Shared> {
public:
    Shared() { s_Constructed.fetch_add(1); }
    static inline std::atomic<int> s_Constructed{0};
};

TEST(TSingletonThreadsTest, RacingFirstReadsMakeOneInstance) {
    constexpr int kThreads = 8;
    std::atomic<bool> go{false};
    // Sized up front; each thread writes only its own element, so no lock is needed.
    std::vector<Shared*> seen(kThreads, nullptr);
    std::vector<std::thread> threads;
    for (int i = 0; i < kThreads; ++i) {
        threads.emplace_back([&, i] {
            while (!go.load()) std::this_thread::yield();
            seen[i] = &Shared::S();
        });
    }
    // Opening the gate after the threads are created makes their first reads overlap.
    go.store(true);
    for (auto& thread : threads) thread.join();
    for (Shared* instance : seen) EXPECT_EQ(instance, seen[0]);
    EXPECT_EQ(Shared::s_Constructed.load(), 1);
}

} // namespace
} // namespace QX
