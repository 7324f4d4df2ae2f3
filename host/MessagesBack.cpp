/*
 * Queues texts under a mutex and hands them to scene objects later, one batch for each Deliver
 * call.
 */
#include "host/MessagesBack.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/types/SendMessage.h"

namespace host {

void MessagesBack::Send(std::string objectName, std::string method, std::string text) {
    std::lock_guard lock(mutex_);
    queue_.push_back({std::move(objectName), std::move(method), std::move(text)});
}

std::size_t MessagesBack::pending() const {
    std::lock_guard lock(mutex_);
    return queue_.size();
}

void MessagesBack::Deliver() {
    // The batch is swapped out and the lock released before a receiver runs. A receiver may
    // therefore call Send without deadlocking on the non-recursive mutex, and what it sends waits
    // for the next Deliver.
    std::deque<Message> taken;
    {
        std::lock_guard lock(mutex_);
        if (queue_.empty()) return;
        taken.swap(queue_);
    }
    for (const Message& message : taken) {
        engine::GameObject* receiver = engine::GameObject::Find(message.objectName);
        // A missing object and a SendMessage that returns 0 end in the same warning.
        int reached = receiver ? engine::SendMessage(*receiver, message.method, message.text) : 0;
        if (reached == 0) {
            engine::EngineLog::Warning("Message " + message.method + "(\"" + message.text + "\") for '" +
                                       message.objectName + "' dropped: no such receiver");
        }
    }
}

} // namespace host
