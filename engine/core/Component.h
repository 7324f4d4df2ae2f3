#pragma once
// Components live on a game object, which owns them. Behaviours can be switched on and off;
// MonoBehaviours receive the frame's callbacks. The engine calls every hook through one
// guard (CallGuarded), so a throwing hook is logged and the next behaviour still runs.
#include <cstdint>
#include <string>

#include "engine/core/Object.h"

namespace engine {

class GameObject;
class Transform;
class Engine;

class Component : public Object {
public:
    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;
    const std::string& name() const;
    const std::string& tag() const;
    bool CompareTag(const std::string& tag) const;

    // Components without a switch count as always enabled.
    virtual bool IsEnabled() const { return true; }
    bool awake() const { return awake_; }

protected:
    // Lifecycle hooks, run for every component kind: Awake when the object is first active
    // in the hierarchy, OnEnable/OnDisable on every activation change, OnDestroy when it is
    // freed (only if it ever woke).
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class GameObject;
    friend class Engine;
    GameObject* gameObject_ = nullptr;
    bool awake_ = false;
    bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not yet
};

class Behaviour : public Component {
public:
    bool enabled() const { return enabled_; }
    void set_enabled(bool enabled);
    bool IsEnabled() const override { return enabled_; }
    bool isActiveAndEnabled() const;

private:
    bool enabled_ = true;
};

class MonoBehaviour : public Behaviour {
public:
    bool started() const { return started_; }
    // Grows each time the behaviour's object goes inactive or the behaviour is destroyed
    // (not when it is merely disabled), so work tied to one run (routines) can tell.
    std::uint32_t runEpoch() const { return runEpoch_; }
    // True for what serves the screen above the game (the UI's event system): it runs while
    // the engine holds the scene still.
    virtual bool runsWhileSceneHeld() const { return false; }

protected:
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnApplicationPause(bool paused) { (void)paused; }
    virtual void OnApplicationFocus(bool focused) { (void)focused; }
    virtual void OnApplicationQuit() {}
    virtual void OnGUI() {}

private:
    friend class Engine;
    friend class Behaviour;
    friend class GameObject;
    bool started_ = false;
    std::uint32_t runEpoch_ = 0;
    int readyFrame_ = -1;  // frame in which it last became ready to start
    std::uint8_t frameHooks_ = 0;  // bit per engine frame hook its class overrides
    std::size_t slot_ = 0;  // place in the engine's behaviour list (creation order)
};

} // namespace engine
