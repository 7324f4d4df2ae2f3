#pragma once
// Named pools under one parent, all with one strategy.
#include <map>
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "resources/GameObjectPool.h"

namespace QX {

class GameObjectPoolGroup {
public:
    // No strategy means the default one.
    GameObjectPoolGroup(engine::Transform* parent, IGameObjectPoolStrategy* strategy);

    // A name that already has a pool is refused with a warning.
    void AddPool(const std::string& poolName, PoolPrefab prefab, int maxCount, int initCount);
    // Adds a ready pool under its own name; throws std::invalid_argument when that name is
    // already taken.
    void AddPool(std::shared_ptr<GameObjectPool> pool);
    bool HasPool(const std::string& poolName) const { return m_PoolMap.count(poolName) != 0; }
    std::shared_ptr<GameObjectPool> GetPool(const std::string& poolName) const;
    // Destroys the pool's container with its idle clones, and the template when told.
    void RemovePool(const std::string& poolName, bool destroyPrefab);
    void RemoveAllPool(bool destroyPrefab);

    engine::GameObject* Allocate(const std::string& poolName);
    void Recycle(const std::string& poolName, engine::GameObject* obj);
    // By the object's own name, which every clone gets from its pool.
    void Recycle(engine::GameObject* obj);

private:
    engine::Ref<engine::Transform> m_Parent;
    IGameObjectPoolStrategy* m_Strategy;
    std::map<std::string, std::shared_ptr<GameObjectPool>, std::less<>> m_PoolMap;
};

} // namespace QX
