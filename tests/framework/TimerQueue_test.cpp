/*
 * Drives the timer queue with times passed in as plain numbers, so due times, repeats, cancelling
 * and pooling are checked without waiting. A test allocates an item, posts it and calls Update
 * with a new time; the queue calls what is overdue, earliest first, and the fixture records each
 * call with its tick. Items are found by id through a static lookup, so cancelling does not go
 * through the queue. A cancelled item can still be looked up until the queue drops it.
 */
#include "framework/TimerQueue.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace QX {
namespace {

// Drives one queue by hand: the clock only moves when a test says so.
class TimerQueueTest : public ::testing::Test {
protected:
    // A delay counts from the time the queue last read. Starting at 0 makes the delay of an early
    // post equal to its due time.
    void SetUp() override { m_Queue.ReadClock(0); }

    int Post(float delay, int repeat, QX::Run<int> callback) {
        std::shared_ptr<TimeItem> item = TimeItem::Allocate(std::move(callback), delay, repeat);
        m_Queue.Post(item);
        // Read after posting, because an item that has only been allocated still has id -1.
        return item->id();
    }
    // Records "<name><tick>" for every call.
    int PostNamed(const std::string& name, float delay, int repeat = 1) {
        return Post(delay, repeat, [this, name](int tick) { m_Calls.push_back(name + std::to_string(tick)); });
    }
    static void CancelID(int id) {
        // The lookup gives null once an item has finished, so cancelling a finished id does
        // nothing.
        if (TimeItem* item = TimeItem::GetTimeItemByID(id)) item->Cancel();
    }

    TimerQueue m_Queue;
    std::vector<std::string> m_Calls;
};

TEST_F(TimerQueueTest, RepeatsCountCallsAndFireStrictlyAfterTheDueTime) {
    struct Case {
        int repeat;
        std::vector<std::string> calls;
        bool stillListed;
    };
    // A repeat of 0 acts like 1, and -1 has no end: five frames give five calls and the item is
    // still listed.
    const std::vector<Case> cases = {
        {3, {"a1", "a2", "a3"}, false},
        {1, {"a1"}, false},
        {0, {"a1"}, false},
        {-1, {"a1", "a2", "a3", "a4", "a5"}, true},
    };
    float now = 0;
    for (const Case& c : cases) {
        m_Calls.clear();
        m_Queue.ReadClock(now);
        int id = PostNamed("a", 1, c.repeat);
        m_Queue.Update(now + 1); // due exactly now: not yet
        EXPECT_TRUE(m_Calls.empty());
        for (int frame = 1; frame <= 5; ++frame) {
            // Slightly more than the delay of 1, so each frame lands past the next due time.
            now += 1.01f;
            m_Queue.Update(now);
        }
        EXPECT_EQ(m_Calls, c.calls) << "repeat " << c.repeat;
        EXPECT_EQ(TimeItem::GetTimeItemByID(id) != nullptr, c.stillListed) << "repeat " << c.repeat;
        CancelID(id);
        // A cancelled item stays queued until its due time passes; jumping 5 ahead brings it out.
        // The new value of now also becomes the next case's starting time.
        m_Queue.Update(now += 5);
        EXPECT_EQ(m_Queue.Count(), 0);
    }
}

// Items with equal due times are not called in posting order, so callers that need one order must
// use different delays.
TEST_F(TimerQueueTest, FiresByDueTimeAndTiesInTheHeapsOrder) {
    PostNamed("late", 3);
    PostNamed("A", 1);
    PostNamed("B", 1);
    PostNamed("C", 1);
    PostNamed("mid", 2);
    m_Queue.Update(10);
    // The three ties after the first pop: the last one inserted rises above the second.
    EXPECT_EQ(m_Calls, (std::vector<std::string>{"A1", "C1", "B1", "mid1", "late1"}));
}

TEST_F(TimerQueueTest, ARepeatingItemFiresOncePerUpdateAndSkipsLateFrames) {
    PostNamed("r", 0.5f, -1);
    // Missed repeats are not made up. The next due time counts from this update, 3 + 0.5 = 3.5, so
    // 3.4 is too early and 3.6 is late enough.
    m_Queue.Update(3); // six delays late
    EXPECT_EQ(m_Calls, std::vector<std::string>{"r1"});
    m_Queue.Update(3.4f);
    EXPECT_EQ(m_Calls.size(), 1u);
    m_Queue.Update(3.6f);
    EXPECT_EQ(m_Calls, (std::vector<std::string>{"r1", "r2"}));
}

TEST_F(TimerQueueTest, AZeroDelayPostedFromACallbackWaitsForTheNextUpdate) {
    // The inner item is due at 1 + 0 = 1, the queue's current time, and being due needs a strictly
    // later time. A callback that keeps posting zero delays therefore cannot hold one update in an
    // endless loop.
    Post(0.5f, 1, [this](int) { PostNamed("inner", 0); });
    m_Queue.Update(1);
    EXPECT_TRUE(m_Calls.empty());
    m_Queue.Update(1); // the clock has not moved: still not strictly due
    EXPECT_TRUE(m_Calls.empty());
    m_Queue.Update(1.01f);
    EXPECT_EQ(m_Calls, std::vector<std::string>{"inner1"});
}

TEST_F(TimerQueueTest, CancelFromInsideItsOwnCallbackStopsItAfterThatCall) {
    int id = 0;
    int calls = 0;
    // The callback reads id by reference. It runs only inside Update, by which time the result of
    // Post has been stored.
    id = Post(0.5f, -1, [&](int tick) {
        ++calls;
        if (tick == 3) CancelID(id);
    });
    for (float now = 0.6f; now < 5; now += 0.6f) m_Queue.Update(now);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(TimeItem::GetTimeItemByID(id), nullptr);
    EXPECT_EQ(m_Queue.Count(), 0);
}

TEST_F(TimerQueueTest, ACancelledItemBehindOthersIsNeverCalledAndLeavesAtTheTop) {
    PostNamed("first", 1);
    int cancelled = PostNamed("cancelled", 2);
    PostNamed("last", 3);
    CancelID(cancelled);
    EXPECT_NE(TimeItem::GetTimeItemByID(cancelled), nullptr); // still queued
    // At 2.5 the first item is called, the cancelled one (due at 2) reaches the top and is dropped
    // uncalled, and the item due at 3 remains.
    m_Queue.Update(2.5f);
    EXPECT_EQ(m_Calls, std::vector<std::string>{"first1"});
    EXPECT_EQ(TimeItem::GetTimeItemByID(cancelled), nullptr);
    EXPECT_EQ(m_Queue.Count(), 1);
    m_Queue.Update(3.5f);
    EXPECT_EQ(m_Calls, (std::vector<std::string>{"first1", "last1"}));
}

TEST_F(TimerQueueTest, IdsRiseByOneAndAreNeverReused) {
    int first = PostNamed("a", 1);
    CancelID(first);
    m_Queue.Update(2);
    int second = PostNamed("b", 1);
    int third = PostNamed("c", 1, -1);
    EXPECT_EQ(second, first + 1);
    EXPECT_EQ(third, second + 1);
    EXPECT_EQ(TimeItem::LastIssuedID(), third);
    // A repeating item keeps its id across its calls.
    m_Queue.Update(3.1f);
    // Posted at 2 with delay 1, the repeating item was called at 3.1 and was next due at 4.1, so
    // this update makes its second call.
    m_Queue.Update(4.5f);
    EXPECT_EQ(TimeItem::GetTimeItemByID(third)->callbackTick(), 2);
    EXPECT_EQ(PostNamed("d", 1), third + 1);
}

TEST_F(TimerQueueTest, AThrowingCallbackEndsTheUpdateButItsItemGoesOn) {
    int forever = Post(1, -1, [this](int tick) {
        m_Calls.push_back("boom" + std::to_string(tick));
        throw std::runtime_error("boom");
    });
    // The unary plus turns the captureless lambda into a plain function pointer.
    int once = Post(
        1.5f, 1, +[](int) { throw std::runtime_error("once"); });
    PostNamed("after", 1.8f);

    // Three items are overdue, but the exception leaves Update after the first. The repeating item
    // is already due again at 2 + 1 = 3, and the other two wait for later updates.
    EXPECT_THROW(m_Queue.Update(2), std::runtime_error);
    EXPECT_EQ(m_Calls, std::vector<std::string>{"boom1"});
    EXPECT_THROW(m_Queue.Update(2.1f), std::runtime_error); // "once" throws
    EXPECT_EQ(TimeItem::GetTimeItemByID(once), nullptr);    // given back all the same
    m_Queue.Update(2.2f);
    EXPECT_EQ(m_Calls, (std::vector<std::string>{"boom1", "after1"}));
    EXPECT_THROW(m_Queue.Update(3.1f), std::runtime_error);
    EXPECT_EQ(m_Calls.back(), "boom2");
    ASSERT_NE(TimeItem::GetTimeItemByID(forever), nullptr);
    EXPECT_EQ(TimeItem::GetTimeItemByID(forever)->callbackTick(), 2);
}

TEST_F(TimerQueueTest, ClearGivesEveryItemBack) {
    int a = PostNamed("a", 1);
    int b = PostNamed("b", 2, -1);
    m_Queue.Clear();
    EXPECT_EQ(m_Queue.Count(), 0);
    EXPECT_EQ(TimeItem::GetTimeItemByID(a), nullptr);
    EXPECT_EQ(TimeItem::GetTimeItemByID(b), nullptr);
    m_Queue.Update(10);
    EXPECT_TRUE(m_Calls.empty());
}

TEST_F(TimerQueueTest, ItemsAreReusedFromThePool) {
    std::shared_ptr<TimeItem> item = TimeItem::Allocate(
        +[](int) {}, 1, 1);
    // Kept only to compare addresses; the test gives up its own share before the queue finishes
    // with the item.
    TimeItem* raw = item.get();
    m_Queue.Post(item);
    item.reset();
    m_Queue.Update(2);
    std::shared_ptr<TimeItem> again = TimeItem::Allocate(
        +[](int) {}, 1, 1);
    EXPECT_EQ(again.get(), raw);
    // A reused item must show nothing of its former use: no id, no counted calls, and enabled
    // again.
    EXPECT_EQ(again->id(), -1);
    EXPECT_EQ(again->callbackTick(), 0);
    EXPECT_TRUE(again->isEnable());
    // This item was never posted, so no queue will give it back; the test has to.
    again->Recycle2Cache();
}

} // namespace
} // namespace QX
