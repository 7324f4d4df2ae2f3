/*
 * Carries a timer call through its life: Allocate takes an item from the pool and fills it,
 * AssignID lists it, OnTimeTick runs it, and OnCacheReset strips it for the next user. The id map
 * holds a shared reference, which matters because the queue handles items by raw pointer.
 */
#include "framework/TimeItem.h"

namespace QX {

std::unordered_map<int, std::shared_ptr<TimeItem>>& TimeItem::TimeItemMap() {
    static auto* map = new std::unordered_map<int, std::shared_ptr<TimeItem>>();
    return *map;
}

std::shared_ptr<TimeItem> TimeItem::Allocate(Run<int> callback, float delayTime, int repeatCount) {
    std::shared_ptr<TimeItem> item = ObjectPool<TimeItem>::S().Allocate();
    item->Set(std::move(callback), delayTime, repeatCount);
    return item;
}

TimeItem* TimeItem::GetTimeItemByID(int id) {
    auto& map = TimeItemMap();
    auto found = map.find(id);
    return found == map.end() ? nullptr : found->second.get();
}

void TimeItem::Set(Run<int> callback, float delayTime, int repeatCount) {
    m_RepeatCount = repeatCount;
    m_CallbackTick = 0;
    m_Callback = std::move(callback);
    m_DelayTime = delayTime;
}

void TimeItem::AssignID() {
    // A repeating item is scheduled again after each call and keeps its first id, so the id its
    // owner holds stays valid for cancelling.
    if (m_ID != -1) return;
    m_ID = ++s_NextID;
    TimeItemMap()[m_ID] = shared_from_this();
}

void TimeItem::OnTimeTick() {
    // A call that throws still counts as one of the repeats.
    if (m_Callback) {
        ++m_CallbackTick;
        try {
            m_Callback(m_CallbackTick);
        } catch (...) {
            CountDown();
            throw;
        }
    }
    CountDown();
}

void TimeItem::CountDown() {
    // Only positive counts go down. A count of 2 ends after two calls, while -1 stays -1 and
    // NeedRepeat remains true.
    if (m_RepeatCount > 0) --m_RepeatCount;
}

void TimeItem::Cancel() {
    if (!m_IsEnable) return;
    m_IsEnable = false;
    m_Callback = {};
}

// The new shared reference keeps the item alive through the call, even if the map's reference is
// erased meanwhile.
void TimeItem::Recycle2Cache() { ObjectPool<TimeItem>::S().Recycle(shared_from_this()); }

void TimeItem::OnCacheReset() {
    m_CallbackTick = 0;
    m_HeapIndex = 0;
    m_Callback = {};
    // Set does not touch this flag, so a cancelled item would otherwise come back from the pool
    // disabled.
    m_IsEnable = true;
    if (m_ID != -1) TimeItemMap().erase(m_ID);
    m_ID = -1;
}

} // namespace QX
