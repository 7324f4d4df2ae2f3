#pragma once
// Creates the states of a machine by key: from a registered creator, and unless told to
// create afresh, from its cache, which keeps every state it made or was given.
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>

#include "framework/FSMState.h"
#include "framework/Log.h"

namespace QX {

template <typename T>
class FSMStateFactory {
public:
    using State = std::shared_ptr<FSMState<T>>;
    using StateCreator = std::function<State()>;

    // alwaysCreate: every request makes a new state and the cache is never used.
    explicit FSMStateFactory(bool alwaysCreate) : m_AlwaysCreate(alwaysCreate) {}

    // False, with an error line, for an empty creator or a key that already has one (the
    // first creator stays).
    template <StateKey K>
    bool RegisterCreator(K key, StateCreator creator) {
        if (!creator) {
            Log::e("Can not register null State Creator.");
            return false;
        }
        if (!m_CreatorMap) m_CreatorMap.emplace();
        if (!m_CreatorMap->try_emplace(static_cast<int>(key), std::move(creator)).second) {
            Log::e("State Creator Already Registered For: " + StateKeyText(key));
            return false;
        }
        return true;
    }

    template <StateKey K>
    void UnRegisterCreator(K key) {
        if (m_CreatorMap) m_CreatorMap->erase(static_cast<int>(key));
    }

    // The first state registered under a key stays.
    template <StateKey K>
    void RegisterState(K key, State state) {
        if (state) m_StateCache.try_emplace(static_cast<int>(key), std::move(state));
    }

    // forceCreate: a new state from the creator, the cache neither read nor filled.
    template <StateKey K>
    State GetState(K key, bool forceCreate) {
        const int id = static_cast<int>(key);
        const bool fresh = forceCreate || m_AlwaysCreate;
        if (!fresh) {
            if (State cached = GetStateFromCache(id)) return cached;
        }
        if (!m_CreatorMap) return nullptr;
        auto creator = m_CreatorMap->find(id);
        if (creator == m_CreatorMap->end()) {
            Log::w("Not Find State Creator For: " + StateKeyText(key));
            return nullptr;
        }
        State state = creator->second();
        if (!fresh) RegisterState(id, state);
        return state;
    }

private:
    State GetStateFromCache(int key) const {
        auto found = m_StateCache.find(key);
        return found != m_StateCache.end() ? found->second : nullptr;
    }

    bool m_AlwaysCreate;
    std::unordered_map<int, State> m_StateCache;
    // Absent until the first creator: a factory that never had one answers null silently.
    std::optional<std::unordered_map<int, StateCreator>> m_CreatorMap;
};

} // namespace QX
