#include "framework/AppLoopMgr.h"

#include <exception>

#include "framework/Log.h"

namespace QX {

template <typename Edit>
void AppLoopMgr::Replace(Edit edit) {
    std::shared_ptr<const Subscribers> current = m_OnUpdate.load();
    std::shared_ptr<const Subscribers> next;
    do {
        auto edited = std::make_shared<Subscribers>(*current);
        edit(*edited);
        next = std::move(edited);
    } while (!m_OnUpdate.compare_exchange_weak(current, next));
}

void AppLoopMgr::Subscribe(const Run<>& action) {
    if (!action) return;
    Replace([&](Subscribers& list) { list.push_back(action); });
}

void AppLoopMgr::Unsubscribe(const Run<>& action) {
    Replace([&](Subscribers& list) {
        for (std::size_t i = list.size(); i-- > 0;) {
            if (list[i] == action) {
                list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
                return;
            }
        }
    });
}

std::size_t AppLoopMgr::subscriberCount() const { return m_OnUpdate.load()->size(); }

void AppLoopMgr::Update() {
    const std::shared_ptr<const Subscribers> subscribers = m_OnUpdate.load();
    try {
        for (const Run<>& action : *subscribers) action();
    } catch (const std::exception& error) {
        Log::e(error);
    }
}

} // namespace QX
