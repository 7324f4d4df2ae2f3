/*
 * Keeps three parallel lists, where one index stands for the same pool's name, last read count and
 * weak reference. Counts are read on adding and again in UpdateState, so they can be stale in
 * between.
 */
#include "resources/ObjectPoolObserver.h"

#include "engine/types/TypeRegistry.h"

ENGINE_CLASS(QX::ObjectPoolObserver, engine::MonoBehaviour) {}

namespace QX {

namespace {

// Locking keeps the pool alive while its count is read.
int CountOf(const std::weak_ptr<CountObserverAble>& observed) {
    std::shared_ptr<CountObserverAble> live = observed.lock();
    return live ? live->currentCount() : 0;
}

} // namespace

void ObjectPoolObserver::AddObserverObject(const std::string& name,
                                           const std::shared_ptr<CountObserverAble>& observed) {
    m_PoolTypeArray.push_back(name);
    m_ObserverObjectList.push_back(observed);
    m_PoolCount.push_back(CountOf(observed));
}

void ObjectPoolObserver::UpdateState() {
    for (std::size_t i = 0; i < m_ObserverObjectList.size(); ++i) m_PoolCount[i] = CountOf(m_ObserverObjectList[i]);
}

} // namespace QX
