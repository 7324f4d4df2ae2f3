#pragma once
// Components live on a game object, which owns them. Behaviours can be switched on and off;
// MonoBehaviours receive the frame's callbacks. The engine calls every hook through one
// guard (CallGuarded), so a throwing hook is logged and the next behaviour still runs.
#include <cstdint>
#include <string>
#include <type_traits>

#include "engine/core/Object.h"

namespace engine {

class GameObject;
class Transform;
class Engine;
class TypeRegistry;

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
    bool enabledCalled_ = false; // OnEnable ran and OnDisable has not yet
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
    // The per-frame hooks, a bit each; the engine lists a behaviour only for those its class
    // overrides.
    enum FrameHookBit : std::uint8_t {
        kFixedUpdateHook = 1,
        kUpdateHook = 2,
        kLateUpdateHook = 4,
        kOnGUIHook = 8,
        kAllFrameHooks = 15,
    };
    // The frame hooks T (or a base between it and MonoBehaviour) overrides, found from the
    // types of its members: one it does not override is still MonoBehaviour's own.
    template <class T>
    static constexpr std::uint8_t FrameHooksOf();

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

public:
    // The hooks this behaviour is called for: its class's, when it was made by AddComponent<T>
    // or by its class registration; every hook when it was made another way.
    std::uint8_t frameHooks() const { return frameHooks_; }

private:
    template <class T>
    struct HookProbe;
    friend class Engine;
    friend class Behaviour;
    friend class GameObject;
    friend class TypeRegistry;
    bool started_ = false;
    std::uint32_t runEpoch_ = 0;
    int readyFrame_ = -1; // frame in which it last became ready to start
    std::uint8_t frameHooks_ = kAllFrameHooks;
    std::size_t slot_ = 0; // place in the engine's behaviour list (creation order)
};

// Derived from T, it may name T's protected hooks; a pointer to a member keeps the type of
// the class that declared it.
template <class T>
struct MonoBehaviour::HookProbe : T {
    template <class Member>
    static constexpr std::uint8_t Own(Member, std::uint8_t bit) {
        return std::is_same_v<Member, void (MonoBehaviour::*)()> ? 0 : bit;
    }
    static constexpr std::uint8_t kHooks =
        Own(&HookProbe::FixedUpdate, kFixedUpdateHook) | Own(&HookProbe::Update, kUpdateHook) |
        Own(&HookProbe::LateUpdate, kLateUpdateHook) | Own(&HookProbe::OnGUI, kOnGUIHook);
};

template <class T>
constexpr std::uint8_t MonoBehaviour::FrameHooksOf() {
    static_assert(std::is_base_of_v<MonoBehaviour, T>);
    return HookProbe<T>::kHooks;
}

} // namespace engine
