#pragma once
// A per-frame hook any code can subscribe to. Subscribers run in subscription order inside
// one guard: an exception is logged and the subscribers after it are skipped that frame.
// Subscribing and unsubscribing swap in a new list under a lock, so they are safe from any
// thread.
#include <memory>
#include <mutex>
#include <vector>

#include "framework/Run.h"
#include "framework/Singleton.h"

namespace QX {

class AppLoopMgr : public TMonoSingleton<AppLoopMgr> {
public:
    void Subscribe(const Run<>& action);
    // Removes the last subscription equal to the action; nothing when absent.
    void Unsubscribe(const Run<>& action);
    std::size_t subscriberCount() const;

protected:
    void Update() override;

private:
    using Subscribers = std::vector<Run<>>;
    // Applies an edit to a copy of the list and swaps the copy in; a frame that has already
    // taken the list keeps walking the one it took.
    template <typename Edit>
    void Replace(Edit edit);
    std::shared_ptr<const Subscribers> Current() const;

    mutable std::mutex m_Lock;
    std::shared_ptr<const Subscribers> m_OnUpdate = std::make_shared<const Subscribers>();
};

template <>
struct TMonoSingletonAttribute<AppLoopMgr> {
    static constexpr std::string_view AbsolutePath = "[App]/AppLoopMgr";
};

} // namespace QX
