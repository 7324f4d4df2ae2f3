#pragma once
// Calls after a delay, once, n times or until cancelled, on real time (unaffected by the
// time scale) or on scaled game time. Each frame fires what is due, the real-time queue
// first. Once a minute of real time it checks the calendar day and sends OnDateUpdate when
// the day has changed.
#include <memory>
#include <vector>

#include "framework/DateTime.h"
#include "framework/Run.h"
#include "framework/Singleton.h"
#include "framework/TimeItem.h"
#include "framework/TimerQueue.h"
#include "framework/WallClock.h"

namespace QX {

class Timer : public TMonoSingleton<Timer> {
public:
    using TimeItem = ::QX::TimeItem;

    // Each returns the new item's id. A repeat of 0 calls once, like 1; a negative repeat
    // calls until cancelled.
    int Post2Really(Run<int> callback, float delay, int repeat = 1);
    // Once, at a local calendar time; a time a second or more in the past fires at the next
    // update, with a warning.
    int Post2Really(Run<int> callback, DateTime toTime);
    int Post2Scale(Run<int> callback, float delay, int repeat = 1);
    // Prepared items (TimeItem::Allocate), due a full delay after the queue's last reading.
    void Post2Really(const std::shared_ptr<TimeItem>& item) { m_UnScaleTimeHeap.Post(item); }
    void Post2Scale(const std::shared_ptr<TimeItem>& item) { m_ScaleTimeHeap.Post(item); }

    // False for an id never issued or whose item has finished or been cancelled.
    static bool Cancel(int id);

    float currentScaleTime() const { return m_ScaleTimeHeap.currentTime(); }
    float currentUnScaleTime() const { return m_UnScaleTimeHeap.currentTime(); }

    // Empties both queues.
    void ResetMgr();
    // Reads both clocks again.
    void StartMgr();

    // The calendar the day check reads; the system clock unless set (tests set their own).
    static void UseWallClock(const WallClock& clock) { s_WallClock = &clock; }

    void OnSingletonInit() override;

protected:
    void Update() override;

private:
    static constexpr float kDayCheckInterval = 60;

    void CheckDate(int tick);
    static int Today();

    static inline const WallClock* s_WallClock = &WallClock::System();

    TimerQueue m_UnScaleTimeHeap;
    TimerQueue m_ScaleTimeHeap;
    int m_LastDay4Year = 0;
};

template <>
struct TMonoSingletonAttribute<Timer> {
    static constexpr std::string_view AbsolutePath = "[Tools]/Timer";
};

// Collects timer ids so that an owner can cancel all of its timers at once.
class TimerHelper {
public:
    void Add(int id) { m_TimeItemList.push_back(id); }
    // Cancels every recorded id, the last recorded first, and forgets them.
    void Clear();

private:
    std::vector<int> m_TimeItemList;
};

} // namespace QX
