#pragma once
// Pools of framework objects that are made and dropped often. Objects are shared: a pool
// keeps its idle objects, a user keeps what it allocated, and an object refused or dropped
// by its pool lives on for as long as someone still holds it.
#include <cstdint>
#include <memory>
#include <type_traits>
#include <vector>

#include "framework/TSingleton.h"

namespace QX {

// A poolable object: the pool resets it when it comes back and marks it while it lies there.
class ICacheAble {
public:
    virtual ~ICacheAble() = default;
    // Back to the initial state, dropping what the object holds.
    virtual void OnCacheReset() = 0;
    bool cacheFlag() const { return m_CacheFlag; }
    void SetCacheFlag(bool value) { m_CacheFlag = value; }

private:
    bool m_CacheFlag = false;
};

// An object that knows its own pool.
class ICacheType {
public:
    virtual ~ICacheType() = default;
    virtual void Recycle2Cache() = 0;
};

template <typename T>
class ObjectPool : public TSingleton<ObjectPool<T>> {
    static_assert(std::is_base_of_v<ICacheAble, T>, "pooled classes implement ICacheAble");

public:
    // The object recycled last, else a new one; none when the creation limit forbids it.
    std::shared_ptr<T> Allocate() {
        std::shared_ptr<T> object;
        if (!m_CacheStack.empty()) {
            object = std::move(m_CacheStack.back());
            m_CacheStack.pop_back();
        } else {
            if (m_MaxCreateCount < 0) return nullptr;
            if (m_MaxCreateCount > 0 && m_CreateCount >= m_MaxCreateCount) return nullptr;
            ++m_CreateCount;
            object = std::make_shared<T>();
        }
        object->SetCacheFlag(false);
        return object;
    }

    // True when the object was taken in. An object already pooled is refused untouched; one
    // that finds the pool full is reset and refused.
    bool Recycle(const std::shared_ptr<T>& object) {
        if (!object || object->cacheFlag()) return false;
        if (m_MaxCount > 0 && static_cast<std::int64_t>(m_CacheStack.size()) >= m_MaxCount) {
            object->OnCacheReset();
            return false;
        }
        object->SetCacheFlag(true);
        object->OnCacheReset();
        m_CacheStack.push_back(object);
        return true;
    }

    // Sets the cache limit and fills the pool up to initCount new objects (cut to the limit).
    // These do not count as creations.
    void Init(std::int32_t maxCount, std::int32_t initCount) {
        if (maxCount > 0 && initCount > maxCount) initCount = maxCount;
        m_MaxCount = maxCount;
        while (static_cast<std::int64_t>(m_CacheStack.size()) < initCount) {
            if (!Recycle(std::make_shared<T>())) break;
        }
    }

    std::int32_t currentCount() const { return static_cast<std::int32_t>(m_CacheStack.size()); }
    std::int32_t createCount() const { return m_CreateCount; }

    std::int32_t maxCacheCount() const { return m_MaxCount; }
    // A lower limit drops the surplus, the objects recycled last first.
    void SetMaxCacheCount(std::int32_t value) {
        m_MaxCount = value;
        if (value > 0 && static_cast<std::int64_t>(m_CacheStack.size()) > value) m_CacheStack.resize(value);
    }

    std::int32_t maxCreateCount() const { return m_MaxCreateCount; }
    void SetMaxCreateCount(std::int32_t value) { m_MaxCreateCount = value; }

private:
    std::int32_t m_MaxCount = 0;
    std::vector<std::shared_ptr<T>> m_CacheStack;
    std::int32_t m_CreateCount = 0;
    std::int32_t m_MaxCreateCount = 0;
};

// A static pool of empty lists, which keep their capacity for the next user.
template <typename T>
class ListPool {
public:
    static std::vector<T> Allocate() {
        std::vector<std::vector<T>>& stack = Stack();
        if (stack.empty()) return {};
        std::vector<T> list = std::move(stack.back());
        stack.pop_back();
        return list;
    }
    static void Recycle(std::vector<T>&& list) {
        list.clear();
        Stack().push_back(std::move(list));
    }

private:
    static std::vector<std::vector<T>>& Stack() {
        static std::vector<std::vector<T>> stack;
        return stack;
    }
};

} // namespace QX
