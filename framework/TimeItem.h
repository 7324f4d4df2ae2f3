#pragma once
// One scheduled call of the timer: its callback, delay, remaining repeats and due time.
// Items come from their pool; while scheduled they are listed (and kept alive) by id, and
// the id is given up when the item goes back to the pool. Ids start at 1 and are never
// reused.
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "framework/ObjectPool.h"
#include "framework/Run.h"

namespace QX {

class TimeItem : public ICacheAble, public ICacheType, public std::enable_shared_from_this<TimeItem> {
public:
    static std::shared_ptr<TimeItem> Allocate(Run<int> callback, float delayTime, int repeatCount);
    static TimeItem* GetTimeItemByID(int id);
    // The last id handed out in this process (0 before the first).
    static int LastIssuedID() { return s_NextID; }

    void Set(Run<int> callback, float delayTime, int repeatCount);
    // Gives the item the next id and lists it, unless it already holds one.
    void AssignID();
    // Calls the callback with the new tick count and counts a repeat down.
    void OnTimeTick();
    // Disables the item and drops its callback; it leaves its queue when it reaches the top.
    void Cancel();
    bool NeedRepeat() const { return m_RepeatCount != 0; }
    float DelayTime() const { return m_DelayTime; }

    void Recycle2Cache() override;
    void OnCacheReset() override;

    int id() const { return m_ID; }
    const Run<int>& callback() const { return m_Callback; }
    bool isEnable() const { return m_IsEnable; }
    int repeatCount() const { return m_RepeatCount; }
    int callbackTick() const { return m_CallbackTick; }

    float sortScore() const { return m_SortScore; }
    void SetSortScore(float score) { m_SortScore = score; }
    int heapIndex() const { return m_HeapIndex; }
    void SetHeapIndex(int index) { m_HeapIndex = index; }
    // Restores the heap's order at this item after its due time changed.
    template <typename Heap>
    void RebuildHeap(Heap& heap) const {
        heap.RebuildAtIndex(m_HeapIndex);
    }

private:
    void CountDown();
    // Never destroyed, so a queue torn down at process exit can still give items back.
    static std::unordered_map<int, std::shared_ptr<TimeItem>>& TimeItemMap();

    static inline int s_NextID = 0;

    float m_DelayTime = 0;
    bool m_IsEnable = true;
    int m_RepeatCount = 0;
    float m_SortScore = 0;
    Run<int> m_Callback;
    int m_CallbackTick = 0;
    int m_HeapIndex = 0;
    int m_ID = -1;
};

} // namespace QX
