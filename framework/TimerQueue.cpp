/*
 * Keeps items in a heap by due time; each item taken off is either scheduled again or given back
 * to the pool.
 */
#include "framework/TimerQueue.h"

namespace QX {

void TimerQueue::Schedule(TimeItem* item) {
    item->AssignID();
    // Counts from the current reading, not the previous due time: delay 1 at reading 10.3 gives
    // 11.3.
    item->SetSortScore(m_CurrentTime + item->DelayTime());
    m_Heap.Insert(item);
}

void TimerQueue::Update(float now) {
    m_CurrentTime = now;
    while (TimeItem* item = m_Heap.Top()) {
        if (!item->isEnable()) {
            m_Heap.Pop();
            item->Recycle2Cache();
            continue;
        }
        // An item reposted with delay 0 is due exactly now, so the strict test leaves it for the
        // next update and the loop ends.
        if (!(item->sortScore() < m_CurrentTime)) break;
        m_Heap.Pop();
        try {
            item->OnTimeTick();
        } catch (...) {
            Settle(item);
            throw;
        }
        Settle(item);
    }
}

void TimerQueue::Settle(TimeItem* item) {
    if (item->isEnable() && item->NeedRepeat()) Schedule(item);
    else item->Recycle2Cache();
}

void TimerQueue::Clear() {
    while (TimeItem* item = m_Heap.Pop()) item->Recycle2Cache();
}

} // namespace QX
