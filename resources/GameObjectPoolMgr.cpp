/*
 * The main group is created on first need and parented to the manager's own transform, as are
 * separate groups and pools.
 */
#include "resources/GameObjectPoolMgr.h"

namespace QX {

void GameObjectPoolMgr::OnSingletonInit() {
    // The test makes repeated calls harmless, which group() relies on by calling this each time.
    if (!m_Group) m_Group = std::make_unique<GameObjectPoolGroup>(&transform(), nullptr);
}

GameObjectPoolGroup& GameObjectPoolMgr::group() {
    OnSingletonInit();
    return *m_Group;
}

std::shared_ptr<GameObjectPoolGroup> GameObjectPoolMgr::CreatePoolGroup(IGameObjectPoolStrategy* strategy) {
    return std::make_shared<GameObjectPoolGroup>(&transform(), strategy);
}

std::shared_ptr<GameObjectPool> GameObjectPoolMgr::CreatePool(const std::string& poolName, PoolPrefab prefab,
                                                              int maxCount, int initCount,
                                                              IGameObjectPoolStrategy* strategy) {
    // This pool joins no group, so calls by name do not reach it.
    auto pool = std::make_shared<GameObjectPool>();
    pool->InitPool(poolName, &transform(), std::move(prefab), maxCount, initCount, strategy);
    return pool;
}

} // namespace QX
