#pragma once
// A diagnostic component that lists pools by name with their idle counts.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "resources/GameObjectPool.h"

namespace QX {

class ObjectPoolObserver : public engine::MonoBehaviour {
public:
    void AddObserverObject(const std::string& name, const std::shared_ptr<CountObserverAble>& observed);
    // Reads every count again; a pool that is gone reads 0.
    void UpdateState();

    const std::vector<std::string>& poolTypeArray() const { return m_PoolTypeArray; }
    const std::vector<int>& poolCount() const { return m_PoolCount; }

private:
    std::vector<std::string> m_PoolTypeArray;
    std::vector<int> m_PoolCount;
    std::vector<std::weak_ptr<CountObserverAble>> m_ObserverObjectList;
};

} // namespace QX
