/*
 * Clones of one template are made, lent out and taken back here. InitPool builds the container and
 * fills the cache by passing new clones through Recycle, the same path that returned objects take.
 * Allocate pops from the back of m_CacheStack and calls CreateObject only when the stack is empty.
 * The stack holds weak handles, so methods that rely on its size or top entry call DropDestroyed
 * first.
 */
#include "resources/GameObjectPool.h"

#include <algorithm>

#include "framework/Log.h"
#include "resources/PoolObjectComponent.h"

namespace QX {

void GameObjectPool::InitPool(std::string poolName, engine::Transform* parent, PoolPrefab prefab, int maxCount,
                              int initCount, IGameObjectPoolStrategy* strategy) {
    if (m_Prefab) {
        Log::e("Already Init GameObjectPool.");
        return;
    }
    if (!prefab) return;
    // The pool keeps this raw pointer, so a strategy passed in must outlive it.
    m_Strategy = strategy ? strategy : &DefaultPoolStrategy::S();
    m_PoolName = std::move(poolName);
    engine::GameObject* container = engine::GameObject::Create(m_PoolName);
    container->transform().SetParent(parent, true);
    m_Root = &container->transform();
    // Runs while the container is still empty, so the clones made below arrive under a prepared
    // parent.
    m_Strategy->ProcessContainer(container);
    m_Prefab = std::move(prefab);

    m_MaxCount = maxCount;
    // With maxCount 5 and initCount 8, five clones are made; with maxCount 0, all eight.
    if (maxCount >= 1) initCount = std::min(initCount, maxCount);
    for (int i = 0; i < initCount; ++i) Recycle(CreateObject());
}

engine::GameObject* GameObjectPool::CreateObject() {
    // m_CreateCount never goes down, so the limit covers the pool's lifetime: with a limit of 3, a
    // fourth clone is refused even if the first three were destroyed.
    if (m_MaxCreateCount > 0 && m_CreateCount >= m_MaxCreateCount) return nullptr;
    if (!m_Prefab) return nullptr;
    engine::Transform* container = m_Root.get();
    if (!container) {
        Log::e("GameObjectPool Container Destroyed:" + m_PoolName);
        return nullptr;
    }
    engine::GameObject* clone = m_Prefab.CloneUnder(container);
    if (!clone) return nullptr;
    ++m_CreateCount;
    clone->set_name(m_PoolName);
    return clone;
}

void GameObjectPool::DropDestroyed() {
    std::erase_if(m_CacheStack, [](const engine::Ref<engine::GameObject>& idle) { return !idle; });
}

engine::GameObject* GameObjectPool::Allocate() {
    // Without this, a destroyed clone on top of the stack would come out as null although a new
    // one could be made.
    DropDestroyed();
    engine::GameObject* obj = nullptr;
    if (!m_CacheStack.empty()) {
        obj = m_CacheStack.back().get();
        m_CacheStack.pop_back();
    } else if (!m_Prefab) {
        Log::e("GameObjectPool Not Init With Prefab.");
        return nullptr;
    } else {
        obj = CreateObject();
    }
    if (obj) m_Strategy->OnAllocate(obj);
    return obj;
}

void GameObjectPool::ResetForCache(engine::GameObject* obj) {
    if (auto* component = obj->GetComponent<PoolObjectComponent>()) component->OnReset2Cache();
}

void GameObjectPool::Recycle(engine::GameObject* obj) {
    if (!obj || obj->isDying()) return;
    DropDestroyed();
    engine::Transform* container = m_Root.get();
    if (!m_HasCacheStack) {
        m_HasCacheStack = true;
    } else if (m_MaxCount > 0 && static_cast<int>(m_CacheStack.size()) >= m_MaxCount) {
        // A surplus object is also reset, so its component gets the same call whether it is kept
        // or destroyed.
        ResetForCache(obj);
        engine::Object::Destroy(obj);
        return;
    }
    if (!container) {
        // Nothing left to keep it under (the container went with its scene).
        Log::e("GameObjectPool Container Destroyed:" + m_PoolName);
        ResetForCache(obj);
        engine::Object::Destroy(obj);
        return;
    }
    obj->transform().SetParent(container, true);
    m_Strategy->OnRecycle(obj);
    m_CacheStack.emplace_back(obj);
    ResetForCache(obj);
}

void GameObjectPool::RemoveAllObject(bool destroyContainer, bool destroyPrefab) {
    if (destroyPrefab) m_Prefab.Destroy();
    if (destroyContainer) {
        if (engine::Transform* container = m_Root.get()) engine::Object::Destroy(&container->gameObject());
        m_Root.reset();
        // The idle clones are children of the container and go with it, so only their handles need
        // clearing.
        m_CacheStack.clear();
        return;
    }
    while (!m_CacheStack.empty()) {
        if (engine::GameObject* idle = m_CacheStack.back().get()) engine::Object::Destroy(idle);
        m_CacheStack.pop_back();
    }
}

int GameObjectPool::currentCount() {
    DropDestroyed();
    return static_cast<int>(m_CacheStack.size());
}

void GameObjectPool::set_maxCacheCount(int value) {
    m_MaxCount = value;
    if (value <= 0) return;
    DropDestroyed();
    // With 7 idle clones and a new limit of 4, three are destroyed.
    while (static_cast<int>(m_CacheStack.size()) > value) {
        // Popped clones leave the pool for good; destroyed, they cannot linger as hidden children.
        if (engine::GameObject* surplus = m_CacheStack.back().get()) engine::Object::Destroy(surplus);
        m_CacheStack.pop_back();
    }
}

} // namespace QX
