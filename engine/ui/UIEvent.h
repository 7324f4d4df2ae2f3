#pragma once
// A list of listeners that controls invoke (a click, a changed value). Listeners may add or
// remove listeners while it is being invoked; the change counts from the next invoke. Each
// listener runs through the guard, so a throwing one does not keep the next from running.
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Guard.h"

namespace engine {

template <class... Args>
class UIEvent {
public:
    using Listener = std::function<void(Args...)>;

    int AddListener(Listener listener) {
        listeners_.push_back({nextId_, std::move(listener)});
        return nextId_++;
    }
    void RemoveListener(int id) {
        std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
    }
    void RemoveAllListeners() { listeners_.clear(); }
    int listenerCount() const { return static_cast<int>(listeners_.size()); }

    void Invoke(Args... args) const {
        std::vector<Entry> snapshot = listeners_;
        for (const Entry& entry : snapshot) CallGuarded([&] { entry.listener(args...); });
    }

private:
    struct Entry {
        int id;
        Listener listener;
    };
    std::vector<Entry> listeners_;
    int nextId_ = 1;
};

} // namespace engine
