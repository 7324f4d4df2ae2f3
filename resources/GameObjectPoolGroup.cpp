/*
 * Calls are routed by name to pools held in a map, and each pool does the actual work. A clone
 * carries its pool's name, which is also the map key, so it can find its way back without the
 * caller naming the pool.
 */
#include "resources/GameObjectPoolGroup.h"

#include <stdexcept>

#include "framework/Log.h"

namespace QX {

GameObjectPoolGroup::GameObjectPoolGroup(engine::Transform* parent, IGameObjectPoolStrategy* strategy)
    : m_Parent(parent), m_Strategy(strategy) {}

void GameObjectPoolGroup::AddPool(const std::string& poolName, PoolPrefab prefab, int maxCount, int initCount) {
    // Tested before InitPool runs, since that would already create a second container in the
    // scene.
    if (HasPool(poolName)) {
        Log::w("Already Init GameObjectPool:" + poolName);
        return;
    }
    auto pool = std::make_shared<GameObjectPool>();
    pool->InitPool(poolName, m_Parent.get(), std::move(prefab), maxCount, initCount, m_Strategy);
    m_PoolMap.emplace(poolName, std::move(pool));
}

void GameObjectPoolGroup::AddPool(std::shared_ptr<GameObjectPool> pool) {
    if (!pool) return;
    // The pool must be initialised by now, or it is filed under an empty name. The reference
    // outlives the move below, which hands over ownership and leaves the pool where it is.
    const std::string& name = pool->poolName();
    if (HasPool(name)) throw std::invalid_argument("A pool of this name is already in the group: " + name);
    m_PoolMap.emplace(name, std::move(pool));
}

std::shared_ptr<GameObjectPool> GameObjectPoolGroup::GetPool(const std::string& poolName) const {
    auto found = m_PoolMap.find(poolName);
    return found == m_PoolMap.end() ? nullptr : found->second;
}

void GameObjectPoolGroup::RemovePool(const std::string& poolName, bool destroyPrefab) {
    auto found = m_PoolMap.find(poolName);
    if (found == m_PoolMap.end()) return;
    // Someone who still holds the pool from GetPool keeps a valid object, but with its container
    // gone it allocates nothing more.
    found->second->RemoveAllObject(true, destroyPrefab);
    m_PoolMap.erase(found);
}

void GameObjectPoolGroup::RemoveAllPool(bool destroyPrefab) {
    for (auto& [name, pool] : m_PoolMap) pool->RemoveAllObject(true, destroyPrefab);
    m_PoolMap.clear();
}

engine::GameObject* GameObjectPoolGroup::Allocate(const std::string& poolName) {
    auto found = m_PoolMap.find(poolName);
    if (found == m_PoolMap.end()) {
        Log::e("Allocate Not Find Pool:" + poolName);
        return nullptr;
    }
    return found->second->Allocate();
}

void GameObjectPoolGroup::Recycle(const std::string& poolName, engine::GameObject* obj) {
    auto found = m_PoolMap.find(poolName);
    if (found == m_PoolMap.end()) {
        // The object is left untouched, so it stays with the caller.
        Log::e("Recycle Not Find Pool:" + poolName);
        return;
    }
    found->second->Recycle(obj);
}

void GameObjectPoolGroup::Recycle(engine::GameObject* obj) {
    if (!obj) return;
    // A clone renamed while in use no longer leads to its pool.
    Recycle(obj->name(), obj);
}

} // namespace QX
