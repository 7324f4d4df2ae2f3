#pragma once
// What a pool does to its container, to an object it hands out and to one it takes back.
#include "framework/TSingleton.h"

namespace engine {
class GameObject;
}

namespace QX {

class IGameObjectPoolStrategy {
public:
    virtual ~IGameObjectPoolStrategy() = default;
    virtual void ProcessContainer(engine::GameObject* container) = 0;
    virtual void OnAllocate(engine::GameObject* obj) = 0;
    virtual void OnRecycle(engine::GameObject* obj) = 0;
};

// Idle clones sleep under an inactive container and stay invisible until their user moves
// them under an active parent.
class DefaultPoolStrategy : public IGameObjectPoolStrategy, public TSingleton<DefaultPoolStrategy> {
public:
    void ProcessContainer(engine::GameObject* container) override;
    void OnAllocate(engine::GameObject*) override {}
    void OnRecycle(engine::GameObject*) override {}
};

// UI clones stay active (no re-wake on every use); the hidden-UI layer keeps idle ones out
// of the UI camera.
class UIPoolStrategy : public IGameObjectPoolStrategy, public TSingleton<UIPoolStrategy> {
public:
    void ProcessContainer(engine::GameObject* container) override;
    void OnAllocate(engine::GameObject* obj) override;
    void OnRecycle(engine::GameObject* obj) override;
};

} // namespace QX
