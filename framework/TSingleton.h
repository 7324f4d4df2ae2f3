#pragma once
// Process-wide plain singletons. The instance is created on the first read of S under a
// per-type lock and stored before OnSingletonInit runs, so OnSingletonInit may read S of its
// own type and gets the instance being initialised. The lock is re-entrant for the same reason.
#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

namespace QX {

class ISingleton {
public:
    virtual ~ISingleton() = default;
    virtual void OnSingletonInit() = 0;
};

template <typename T>
class TSingleton : public ISingleton {
public:
    // The instance, created on first use. Safe to call from any thread.
    static T& S() {
        if (T* instance = m_Instance.load(std::memory_order_acquire)) return *instance;
        std::lock_guard<std::recursive_mutex> guard(Lock());
        if (T* instance = m_Instance.load(std::memory_order_acquire)) return *instance;
        return Install(std::make_unique<T>());
    }

    // Replaces the instance by a new one. The previous instance stays alive until the process
    // ends, since callers may still hold it.
    static T& ResetInstance() {
        std::lock_guard<std::recursive_mutex> guard(Lock());
        return Install(std::make_unique<T>());
    }

    void OnSingletonInit() override {}

private:
    static T& Install(std::unique_ptr<T> created) {
        T& instance = *created;
        Owned().push_back(std::move(created));
        m_Instance.store(&instance, std::memory_order_release);
        instance.OnSingletonInit();
        return instance;
    }

    // Made on first use, so a singleton read during static initialisation finds its lock.
    static std::recursive_mutex& Lock() {
        static std::recursive_mutex lock;
        return lock;
    }
    // Never destroyed: other singletons may still reach this one while the process exits.
    static std::vector<std::unique_ptr<T>>& Owned() {
        static auto* owned = new std::vector<std::unique_ptr<T>>();
        return *owned;
    }

    static inline std::atomic<T*> m_Instance{nullptr};
};

} // namespace QX
