#pragma once
// Scene singletons: services that live on a scene object and take the engine's per-frame
// callbacks. S adopts an instance already in the scene, else builds one at the type's scene
// path (TMonoSingletonAttribute), else on an object of its own, "Singleton of <Class>". Once
// the application is quitting no new one is made. Main thread only.
#include <atomic>
#include <concepts>
#include <mutex>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "framework/ClassName.h"
#include "framework/TSingleton.h"

namespace QX {

// The scene path of a scene singleton's object, a chain of names separated by "/" whose
// first name is a top-level object. Specialise it for a type that has one:
//   template <> struct TMonoSingletonAttribute<Timer> {
//       static constexpr std::string_view AbsolutePath = "[Tools]/Timer";
//   };
template <typename T>
struct TMonoSingletonAttribute {};

template <typename T>
concept HasMonoSingletonPath = requires {
    { TMonoSingletonAttribute<T>::AbsolutePath } -> std::convertible_to<std::string_view>;
};

class GameObjectHelper {
public:
    // The object at the path: the first name by the global find (active objects), each later
    // one among the children of the one before. With build, missing objects are made, and a
    // made top-level object survives scene loads when dontDestroy is set.
    static engine::GameObject* FindGameObject(std::string_view path, bool build, bool dontDestroy);
};

class MonoSingleton : public engine::MonoBehaviour {
public:
    // Set once the application quits; never reset.
    static bool isApplicationQuit() { return s_IsApplicationQuit.load(std::memory_order_acquire); }
    static void SetApplicationQuit(bool quit) { s_IsApplicationQuit.store(quit, std::memory_order_release); }

    // Finds or makes a T and runs its OnSingletonInit; none while quitting.
    template <typename T>
    static T* CreateMonoSingleton() {
        if (isApplicationQuit()) return nullptr;
        T* instance = engine::FindObjectOfType<T>();
        if constexpr (HasMonoSingletonPath<T>) {
            if (!instance) instance = CreateComponentOnGameObject<T>(TMonoSingletonAttribute<T>::AbsolutePath, true);
        }
        if (!instance) instance = OwnSingletonObject(ClassName(typeid(T)), true)->template AddComponent<T>();
        instance->OnSingletonInit();
        return instance;
    }

    // Adds a new T to the object at the path (built when missing), even when one is there.
    template <typename T>
    static T* CreateComponentOnGameObject(std::string_view path, bool dontDestroy) {
        engine::GameObject* object = GameObjectHelper::FindGameObject(path, true, dontDestroy);
        if (!object) object = OwnSingletonObject(ClassName(typeid(T)), dontDestroy);
        return object->template AddComponent<T>();
    }

private:
    // A new top-level "Singleton of <className>".
    static engine::GameObject* OwnSingletonObject(const std::string& className, bool dontDestroy);

    static inline std::atomic<bool> s_IsApplicationQuit{false};
};

template <typename T>
class TMonoSingleton : public MonoSingleton, public ISingleton {
public:
    // The live instance; a component whose object was destroyed counts as missing and is
    // made anew. None while quitting when there is no live one.
    static T* S() {
        if (T* live = m_Instance.get()) return live;
        std::lock_guard<std::recursive_mutex> guard(Lock());
        if (T* live = m_Instance.get()) return live;
        m_Instance = CreateMonoSingleton<T>();
        return m_Instance.get();
    }

    void OnSingletonInit() override {}

private:
    static std::recursive_mutex& Lock() {
        static std::recursive_mutex lock;
        return lock;
    }

    static inline engine::Ref<T> m_Instance;
};

} // namespace QX
