#pragma once
// The synchronous, integer-keyed event bus. Listeners of a key run in registration order; a
// listener may unregister itself or others and register new ones while it is called (a new
// listener is reached by the same send), and sends may nest. A listener's exception is not
// caught: it ends the send and reaches the sender. Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <unordered_map>

#include "framework/Log.h"
#include "framework/ObjectArray.h"
#include "framework/ObjectPool.h"
#include "framework/Run.h"
#include "framework/TSingleton.h"

namespace QX {

// A listener: the key and the argument array.
using OnEvent = Run<std::int32_t, const ObjectArray&>;

// Any enumeration or integer serves as a key; its integer value is the key.
template <typename K>
concept EventKey = std::is_enum_v<K> || std::is_integral_v<K>;

template <EventKey K>
std::int32_t EventKeyValue(K key) {
    return static_cast<std::int32_t>(key);
}

// An enumeration key prints its member name when it has one, other keys their digits.
template <EventKey K>
std::string EventKeyText(K key) {
    if constexpr (requires { EnumName(key); }) {
        auto name = EnumName(key);
        if (!name.empty()) return std::string(name);
    }
    return std::to_string(EventKeyValue(key));
}

class EventSystem : public TSingleton<EventSystem>, public ICacheAble {
public:
    EventSystem();
    ~EventSystem() override;

    // Adds the listener at the end of the key's list; false, with a warning, when the same
    // listener is already registered for the key or the listener is empty.
    template <EventKey K>
    bool Register(K key, const OnEvent& listener) {
        if (!listener) {
            Log::e("Register Empty Listener:" + EventKeyText(key));
            return false;
        }
        if (!Add(EventKeyValue(key), listener)) {
            Log::w("Already Register Same Event:" + EventKeyText(key));
            return false;
        }
        return true;
    }

    // Removes the first equal listener of the key; nothing when absent.
    template <EventKey K>
    void UnRegister(K key, const OnEvent& listener) {
        Remove(EventKeyValue(key), listener);
    }

    // Calls the key's listeners; false when nobody ever registered for the key.
    template <EventKey K>
    bool Send(K key) {
        return SendKey(EventKeyValue(key), EmptyParam());
    }
    template <EventKey K>
    bool Send(K key, const ObjectArray& param) {
        return SendKey(EventKeyValue(key), param);
    }

    // Forgets every key and listener.
    void OnCacheReset() override;

    // The one shared empty argument array.
    static const ObjectArray& EmptyParam();

private:
    struct Node;
    struct ListenerWrap;

    bool Add(std::int32_t key, const OnEvent& listener);
    void Remove(std::int32_t key, const OnEvent& listener);
    bool SendKey(std::int32_t key, const ObjectArray& param);

    std::unordered_map<std::int32_t, std::shared_ptr<ListenerWrap>> m_AllListenerMap;
};

// One owner's registrations on a bus, dropped all at once, newest first.
class EventRegisterHelper : public ICacheAble {
public:
    EventRegisterHelper() = default;
    // The bus must outlive the helper's registrations.
    explicit EventRegisterHelper(EventSystem* eventSystem) : m_EventSystem(eventSystem) {}

    EventSystem* eventSystem() const { return m_EventSystem; }
    void SetEventSystem(EventSystem* eventSystem) { m_EventSystem = eventSystem; }

    // Registers on the bus and records the pair when the bus accepted it.
    template <EventKey K>
    bool Register(K key, const OnEvent& listener) {
        if (!m_EventSystem) {
            Log::e("EventRegisterHelper Has No EventSystem:" + EventKeyText(key));
            return false;
        }
        if (!m_EventSystem->Register(key, listener)) return false;
        m_DataList.push_back({EventKeyValue(key), listener});
        return true;
    }

    void UnRegisterAll();
    // Drops every registration and forgets the bus.
    void Reset();
    void OnCacheReset() override { Reset(); }

private:
    struct EventRegisterUnit {
        std::int32_t m_Key;
        OnEvent m_Listener;
    };

    std::vector<EventRegisterUnit> m_DataList;
    EventSystem* m_EventSystem = nullptr;
};

} // namespace QX
