/*
 * Runs two queues that differ only in the clock they are fed: real time since startup or scaled
 * game time. A posted callback is wrapped in a pooled item whose id is the caller's handle for
 * cancelling. Update feeds both clocks in once per frame and fires what is due. The timer also
 * uses its own real-time queue for the repeating day check.
 */
#include "framework/Timer.h"

#include "engine/core/Time.h"
#include "framework/EngineEventID.h"
#include "framework/EventSystem.h"
#include "framework/Log.h"

namespace QX {

void Timer::OnSingletonInit() {
    ResetMgr();
    // The clocks must be read before anything is posted, because due times count from the last
    // reading and a new queue starts at -1.
    StartMgr();
    // Stored before the first check, so that the check does not take the initial 0 for a change of
    // day.
    m_LastDay4Year = Today();
    Post2Really(Run<int>(this, &Timer::CheckDate), kDayCheckInterval, -1);
}

int Timer::Post2Really(Run<int> callback, float delay, int repeat) {
    std::shared_ptr<TimeItem> item = TimeItem::Allocate(std::move(callback), delay, repeat);
    m_UnScaleTimeHeap.Post(item);
    // The id exists only after Post has scheduled the item.
    return item->id();
}

int Timer::Post2Really(Run<int> callback, DateTime toTime) {
    const TimeSpan difference = toTime - DateTime(s_WallClock->LocalTicks());
    float delay = 0;
    // The division cuts to whole seconds: 2.9 seconds ahead becomes a delay of 2, and half a
    // second ago becomes 0 without a warning.
    if (difference.count() <= -DateTime::TicksPerSecond) Log::w("Timer Set Pass Time...");
    else delay = static_cast<float>(difference.count() / DateTime::TicksPerSecond);
    return Post2Really(std::move(callback), delay, 1);
}

int Timer::Post2Scale(Run<int> callback, float delay, int repeat) {
    std::shared_ptr<TimeItem> item = TimeItem::Allocate(std::move(callback), delay, repeat);
    m_ScaleTimeHeap.Post(item);
    return item->id();
}

bool Timer::Cancel(int id) {
    TimeItem* item = TimeItem::GetTimeItemByID(id);
    if (!item) return false;
    item->Cancel();
    return true;
}

void Timer::ResetMgr() {
    m_UnScaleTimeHeap.Clear();
    m_ScaleTimeHeap.Clear();
}

void Timer::StartMgr() {
    m_UnScaleTimeHeap.ReadClock(engine::Time::realtimeSinceStartup());
    m_ScaleTimeHeap.ReadClock(engine::Time::time());
}

void Timer::Update() {
    const float realTime = engine::Time::realtimeSinceStartup();
    const float scaledTime = engine::Time::time();
    // Both clocks are read first, so scaled items posted by real-time callbacks count from
    // this frame's reading.
    m_ScaleTimeHeap.ReadClock(scaledTime);
    m_UnScaleTimeHeap.Update(realTime);
    // Runs last, so a real-time callback can still cancel a scaled item due in this frame.
    m_ScaleTimeHeap.Update(scaledTime);
}

void Timer::CheckDate(int) {
    const int today = Today();
    // Testing for inequality also covers the new year, when the number falls back to 1, and a
    // clock that was set back.
    if (today == m_LastDay4Year) return;
    m_LastDay4Year = today;
    EventSystem::S().Send(EngineEventID::OnDateUpdate);
}

int Timer::Today() { return static_cast<int>(DateTime(s_WallClock->LocalTicks()).DayOfYear()); }

void TimerHelper::Clear() {
    // Ids are not reused, so one whose timer has finished is not found and cannot hit a newer
    // timer.
    for (auto id = m_TimeItemList.rbegin(); id != m_TimeItemList.rend(); ++id) Timer::Cancel(*id);
    m_TimeItemList.clear();
}

} // namespace QX
