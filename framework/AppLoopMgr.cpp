/*
 * Keeps the subscriber list as an immutable snapshot behind a shared pointer. Edits go through
 * Replace, while readers take the pointer from Current and use it after the lock is released.
 */
#include "framework/AppLoopMgr.h"

#include <exception>

#include "framework/Log.h"

namespace QX {

template <typename Edit>
void AppLoopMgr::Replace(Edit edit) {
    // Held across both copy and swap, so two concurrent edits cannot lose one another.
    std::lock_guard<std::mutex> guard(m_Lock);
    auto edited = std::make_shared<Subscribers>(*m_OnUpdate);
    edit(*edited);
    m_OnUpdate = std::move(edited);
}

std::shared_ptr<const AppLoopMgr::Subscribers> AppLoopMgr::Current() const {
    std::lock_guard<std::mutex> guard(m_Lock);
    return m_OnUpdate;
}

void AppLoopMgr::Subscribe(const Run<>& action) {
    if (!action) return;
    Replace([&](Subscribers& list) { list.push_back(action); });
}

void AppLoopMgr::Unsubscribe(const Run<>& action) {
    Replace([&](Subscribers& list) {
        // Counts down from the end: for A, B, A, removing A leaves A, B.
        for (std::size_t i = list.size(); i-- > 0;) {
            if (list[i] == action) {
                list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
                return;
            }
        }
    });
}

std::size_t AppLoopMgr::subscriberCount() const { return Current()->size(); }

void AppLoopMgr::Update() {
    // The lock is free again before the calls, so an action may itself subscribe or unsubscribe.
    const std::shared_ptr<const Subscribers> subscribers = Current();
    try {
        for (const Run<>& action : *subscribers) action();
    } catch (const std::exception& error) {
        Log::e(error);
    }
}

} // namespace QX
