#pragma once
// The scene service that owns the game's main pool group, so any code can allocate and
// recycle scene objects by pool name. Lives on "[Tools]/PoolMgr" and survives scene loads.
#include <memory>
#include <string>

#include "framework/Singleton.h"
#include "resources/GameObjectPoolGroup.h"

namespace QX {

class GameObjectPoolMgr : public TMonoSingleton<GameObjectPoolMgr> {
public:
    void OnSingletonInit() override;

    GameObjectPoolGroup& group();

    void AddPool(const std::string& poolName, PoolPrefab prefab, int maxCount, int initCount) {
        group().AddPool(poolName, std::move(prefab), maxCount, initCount);
    }
    void RemovePool(const std::string& poolName, bool destroyPrefab) { group().RemovePool(poolName, destroyPrefab); }
    void RemoveAllPool(bool destroyPrefab) { group().RemoveAllPool(destroyPrefab); }
    engine::GameObject* Allocate(const std::string& poolName) { return group().Allocate(poolName); }
    void Recycle(const std::string& poolName, engine::GameObject* obj) { group().Recycle(poolName, obj); }
    void Recycle(engine::GameObject* obj) { group().Recycle(obj); }

    // A group of its own under the manager, for users that keep their pools apart.
    std::shared_ptr<GameObjectPoolGroup> CreatePoolGroup(IGameObjectPoolStrategy* strategy);
    // A pool of its own under the manager, ready to use.
    std::shared_ptr<GameObjectPool> CreatePool(const std::string& poolName, PoolPrefab prefab, int maxCount,
                                               int initCount, IGameObjectPoolStrategy* strategy);

private:
    std::unique_ptr<GameObjectPoolGroup> m_Group;
};

template <>
struct TMonoSingletonAttribute<GameObjectPoolMgr> {
    static constexpr std::string_view AbsolutePath = "[Tools]/PoolMgr";
};

} // namespace QX
