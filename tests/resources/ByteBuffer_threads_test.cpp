/*
 * Lets four threads write longs into one shared buffer, then reads them back on the main thread
 * after the joins, which shows that a write is one indivisible step. Order between threads is left
 * open.
 */
#include "resources/ByteBuffer.h"

#include <gtest/gtest.h>

#include <map>
#include <thread>
#include <vector>

namespace QX {
namespace {

TEST(ByteBufferThreadsTest, WritersOnSeveralThreadsNeverInterleaveOneValue) {
    constexpr int kThreads = 4;
    constexpr int kValuesPerThread = 2000;
    ByteBuffer buffer(0);
    std::vector<std::thread> writers;
    for (int t = 0; t < kThreads; ++t) {
        writers.emplace_back([&buffer, t] {
            // The high 32 bits name the thread and the low 32 bits count its writes, so mixed
            // bytes show up as an unknown thread or a wrong count.
            for (int i = 0; i < kValuesPerThread; ++i) buffer.WriteLong((static_cast<std::int64_t>(t) << 32) | i);
        });
    }
    for (std::thread& writer : writers) writer.join();

    ASSERT_EQ(buffer.ReadableBytes(), kThreads * kValuesPerThread * 8);
    std::map<std::int64_t, int> lastPerThread;
    // Starting at -1 makes 0 the expected first index.
    for (int t = 0; t < kThreads; ++t) lastPerThread[t] = -1;
    while (buffer.ReadableBytes() > 0) {
        const std::int64_t value = buffer.ReadLong();
        const std::int64_t thread = value >> 32;
        const int index = static_cast<int>(value & 0xFFFFFFFF);
        ASSERT_TRUE(lastPerThread.contains(thread)) << value;
        // Each thread's values arrive whole and in its own order.
        EXPECT_EQ(index, lastPerThread[thread] + 1);
        lastPerThread[thread] = index;
    }
    for (auto [thread, last] : lastPerThread) EXPECT_EQ(last, kValuesPerThread - 1) << thread;
}

} // namespace
} // namespace QX
