#pragma once
// One clock's queue of timer items, earliest due first. The clock is read once per update,
// so everything posted during an update is due relative to that reading.
#include <memory>

#include "framework/BinaryHeap.h"
#include "framework/TimeItem.h"

namespace QX {

class TimerQueue {
public:
    explicit TimerQueue(int capacity = 128) : m_Heap(capacity) {}
    TimerQueue(const TimerQueue&) = delete;
    TimerQueue& operator=(const TimerQueue&) = delete;
    ~TimerQueue() { Clear(); }

    float currentTime() const { return m_CurrentTime; }
    void ReadClock(float now) { m_CurrentTime = now; }
    int Count() const { return m_Heap.Count(); }

    // Due a full delay after the last clock reading. Items come from TimeItem::Allocate.
    void Post(const std::shared_ptr<TimeItem>& item) { Schedule(item.get()); }
    // Reads the clock and fires every item due strictly before it. A throwing callback
    // ends the update at that item (the rest fire next time); its item is still reposted
    // or given back first, so a repeating timer keeps going.
    void Update(float now);
    // Gives every queued item back to its pool.
    void Clear();

private:
    void Schedule(TimeItem* item);
    void Settle(TimeItem* item);

    BinaryHeap<TimeItem> m_Heap;
    float m_CurrentTime = -1;
};

} // namespace QX
