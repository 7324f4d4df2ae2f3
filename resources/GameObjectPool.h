#pragma once
// The idle clones of one template, kept under a container object named after the pool.
// Every clone bears the pool's name, so an object can be given back by its own name. The
// clone recycled last is handed out first.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "resources/GameObjectPoolStrategy.h"
#include "resources/PoolPrefab.h"

namespace QX {

// Anything whose count a diagnostic observer can show.
class CountObserverAble {
public:
    virtual ~CountObserverAble() = default;
    virtual int currentCount() = 0;
};

class GameObjectPool : public CountObserverAble {
public:
    GameObjectPool() = default;
    GameObjectPool(const GameObjectPool&) = delete;
    GameObjectPool& operator=(const GameObjectPool&) = delete;

    // Makes the container under parent and initCount clones (no more than a positive cache
    // limit). A cache limit of 0 or less keeps every clone; no strategy means the default.
    void InitPool(std::string poolName, engine::Transform* parent, PoolPrefab prefab, int maxCount, int initCount,
                  IGameObjectPoolStrategy* strategy = nullptr);

    // The clone recycled last, else a new one; none without a template, past the creation
    // limit or once the container is gone. The object stays under the container until its
    // user moves it.
    engine::GameObject* Allocate();
    // Takes the object back under the container, keeping its world placement; a full pool
    // destroys it instead. Recycling an object already idle here is the caller's error.
    void Recycle(engine::GameObject* obj);
    void RemoveAllObject(bool destroyContainer, bool destroyPrefab);

    const std::string& poolName() const { return m_PoolName; }
    // Idle clones.
    int currentCount() override;
    int maxCacheCount() const { return m_MaxCount; }
    // Lowering the limit destroys the surplus, the clones recycled last first.
    void set_maxCacheCount(int value);
    int maxCreateCount() const { return m_MaxCreateCount; }
    void set_maxCreateCount(int value) { m_MaxCreateCount = value; }
    int createCount() const { return m_CreateCount; }
    engine::Transform* root() const { return m_Root.get(); }
    const PoolPrefab& prefab() const { return m_Prefab; }

private:
    engine::GameObject* CreateObject();
    // Forgets idle clones that someone destroyed, so they are never handed out.
    void DropDestroyed();
    static void ResetForCache(engine::GameObject* obj);

    std::string m_PoolName;
    engine::Ref<engine::Transform> m_Root;
    PoolPrefab m_Prefab;
    int m_MaxCount = 10;
    int m_MaxCreateCount = -1;
    IGameObjectPoolStrategy* m_Strategy = nullptr;
    std::vector<engine::Ref<engine::GameObject>> m_CacheStack;
    bool m_HasCacheStack = false;
    int m_CreateCount = 0;
};

} // namespace QX
