/*
 * Runs the timer component in a headless engine and checks how it drives two queues, one on real
 * time and one on scaled time. Tests post callbacks through the instance from Timer::S(), let the
 * engine run for frames or seconds, and compare the recorded calls. The ids returned by posts lead
 * to Cancel, directly or through a helper that collects them. Calendar posts and the day check
 * read a separate wall clock, which stands still until a test sets it.
 */
#include "framework/Timer.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "framework/EngineEventID.h"
#include "framework/EventSystem.h"
#include "tests/support/ClockAndPreferenceFakes.h"
#include "tests/support/HeadlessApp.h"
#include "tests/support/CapturedLog.h"

namespace QX {
namespace {

class TimerTest : public ::testing::Test {
protected:
    // The body runs once the members below exist, so the clock is ready when it is handed over,
    // and it is in place before a test first asks for the timer.
    TimerTest() { Timer::UseWallClock(m_Calendar); }

    // Records "<name><tick>" for every call.
    QX::Run<int> Note(const std::string& name) {
        return [this, name](int tick) { m_Calls.push_back(name + std::to_string(tick)); };
    }

    // Declared before the app, so it is destroyed after it and outlives what the app still runs.
    test::FixedClock m_Calendar{DateTime::FromDate(2026, 3, 1).Ticks()};
    testsupport::HeadlessApp m_App;
    testing_support::CapturedLog m_Log;
    std::vector<std::string> m_Calls;
};

TEST_F(TimerTest, RepeatsOnRealTimeAboutADelayApart) {
    std::vector<float> when;
    const int id = Timer::S()->Post2Really(
        [&](int tick) {
            m_Calls.push_back(std::to_string(tick));
            when.push_back(engine::Time::realtimeSinceStartup());
        },
        1, 3);
    // One second longer than three calls need, so a fourth call would show up.
    m_App.RunFor(4);
    EXPECT_EQ(m_Calls, (std::vector<std::string>{"1", "2", "3"}));
    ASSERT_EQ(when.size(), 3u);
    // A call comes on the first frame after its due time and the next delay counts from that call,
    // so small delays add up; the tolerance covers them.
    for (std::size_t i = 0; i < when.size(); ++i) EXPECT_NEAR(when[i], static_cast<float>(i + 1), 0.05f);
    EXPECT_FALSE(Timer::Cancel(id));
}

TEST_F(TimerTest, TimeScaleZeroPausesOnlyTheScaledQueue) {
    Timer* timer = Timer::S();
    timer->Post2Scale(Note("scaled"), 0.5f);
    timer->Post2Really(Note("real"), 0.5f);
    engine::Time::set_timeScale(0);
    // Two real seconds pass while scaled time stands still. The scaled item still needs its whole
    // 0.5 seconds afterwards, which the later 0.6 covers.
    m_App.RunFor(2);
    EXPECT_EQ(m_Calls, std::vector<std::string>{"real1"});
    engine::Time::set_timeScale(1);
    m_App.RunFor(0.6);
    EXPECT_EQ(m_Calls, (std::vector<std::string>{"real1", "scaled1"}));
}

TEST_F(TimerTest, RealTimeItemsFireBeforeScaledOnesInAFrame) {
    Timer* timer = Timer::S();
    // Due between two frames on both clocks, so both fire in the same frame.
    timer->Post2Scale(Note("scaled"), 0.11f);
    timer->Post2Really(Note("real"), 0.11f);
    m_App.RunFor(0.5);
    // The scaled item was posted first, so this order comes from the queues' turn within a frame
    // and not from the posts.
    EXPECT_EQ(m_Calls, (std::vector<std::string>{"real1", "scaled1"}));
}

TEST_F(TimerTest, CalendarTimesAheadWaitAndPastOnesFireAtOnceWithAWarning) {
    Timer* timer = Timer::S();
    const DateTime now(m_Calendar.LocalTicks());
    // The wait is worked out once, when posting: the calendar does not move during this test, yet
    // the item fires after about three seconds of engine time.
    timer->Post2Really(Note("ahead"), now + std::chrono::seconds(3));
    timer->Post2Really(Note("past"), now + std::chrono::seconds(-2));
    timer->Post2Really(Note("almost"), now + std::chrono::milliseconds(-900));
    EXPECT_TRUE(m_Log.Has(engine::LogChannel::Warning, "Timer Set Pass Time..."));
    // Whether a time is 2 seconds or 0.9 seconds past makes no difference: both items are called
    // within two frames.
    m_App.RunFrames(2);
    EXPECT_EQ(m_Calls, (std::vector<std::string>{"past1", "almost1"}));
    // Together with the two frames this stays just under three seconds; the next 0.3 goes beyond
    // them.
    m_App.RunFor(2.8);
    EXPECT_EQ(m_Calls.size(), 2u);
    m_App.RunFor(0.3);
    EXPECT_EQ(m_Calls, (std::vector<std::string>{"past1", "almost1", "ahead1"}));
}

TEST_F(TimerTest, TheDayCheckSendsOnDateUpdateOnceADayChanges) {
    int updates = 0;
    EventSystem::S().Register(EngineEventID::OnDateUpdate,
                              OnEvent([&](std::int32_t, const ObjectArray&) { ++updates; }));
    // Brings the timer into being, and its start posts the day check. Without this call nothing
    // would watch the date.
    Timer::S();
    m_App.RunFor(61);
    EXPECT_EQ(updates, 0);
    // Engine time does not advance the calendar, so the date has to be moved by hand.
    m_Calendar.Set(m_Calendar.LocalTicks() + DateTime::TicksPerDay);
    m_App.RunFor(60);
    EXPECT_EQ(updates, 1);
    m_App.RunFor(120);
    EXPECT_EQ(updates, 1);
    // The first day of a new year.
    m_Calendar.Set(DateTime::FromDate(2027, 1, 1).Ticks());
    // From 2 March to 1 January the day of the year falls from 61 to 1, so the check cannot simply
    // look for a larger day number.
    m_App.RunFor(60);
    EXPECT_EQ(updates, 2);
}

TEST_F(TimerTest, ATimerInTheSceneIsAdoptedAndStarted) {
    engine::GameObject* placed = engine::GameObject::Create("Placed");
    Timer* existing = placed->AddComponent<Timer>();
    // A timer already in the scene must be used instead of a new one, which is also why no
    // "[Tools]" object may turn up below.
    EXPECT_EQ(Timer::S(), existing);
    // Its start posted the day check, the first id of the process.
    EXPECT_EQ(TimeItem::LastIssuedID(), 1);
    EXPECT_EQ(existing->Post2Really(Note("a"), 0), 2);
    EXPECT_EQ(engine::GameObject::Find("[Tools]"), nullptr);
}

TEST_F(TimerTest, ACallbackThatThrowsIsLoggedAndItsTimerGoesOn) {
    int calls = 0;
    const int id = Timer::S()->Post2Really(
        [&](int) {
            ++calls;
            throw std::runtime_error("tick failed");
        },
        0.5f, -1);
    // With a delay of 0.5 the calls come shortly after 0.5, 1, 1.5 and 2 seconds. The queue itself
    // lets exceptions out of Update, so they are caught and logged above it, and the frames go on.
    m_App.RunFor(2.1);
    EXPECT_EQ(calls, 4);
    EXPECT_TRUE(m_Log.Has(engine::LogChannel::Exception, "tick failed"));
    EXPECT_TRUE(Timer::Cancel(id));
    m_App.RunFor(1);
    EXPECT_EQ(calls, 4);
    // False this time, because the second in between let the cancelled item reach its due time and
    // leave the queue.
    EXPECT_FALSE(Timer::Cancel(id));
}

TEST_F(TimerTest, TimerHelperCancelsEverythingItRecorded) {
    Timer* timer = Timer::S();
    TimerHelper helper;
    // One helper serves both queues, since Cancel needs only an id and not the queue it belongs
    // to.
    helper.Add(timer->Post2Really(Note("a"), 0.5f, -1));
    helper.Add(timer->Post2Scale(Note("b"), 0.5f));
    const int kept = timer->Post2Really(Note("kept"), 0.5f);
    helper.Clear();
    m_App.RunFor(1);
    EXPECT_EQ(m_Calls, std::vector<std::string>{"kept1"});
    EXPECT_FALSE(Timer::Cancel(kept));
    helper.Clear();
}

TEST_F(TimerTest, ResetMgrEmptiesBothQueues) {
    Timer* timer = Timer::S();
    const int real = timer->Post2Really(Note("real"), 0.5f);
    const int scaled = timer->Post2Scale(Note("scaled"), 0.5f);
    timer->ResetMgr();
    // The items are gone at once here, whereas a cancelled item stays queued until it is due.
    EXPECT_FALSE(Timer::Cancel(real));
    EXPECT_FALSE(Timer::Cancel(scaled));
    m_App.RunFor(1);
    EXPECT_TRUE(m_Calls.empty());
}

} // namespace
} // namespace QX
