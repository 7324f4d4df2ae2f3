#pragma once
// The phone side's messages back into the game: a text for a method of a named scene object
// ("ReceiveFromAndroid" of the bridge receiver). They may be sent from any thread and are
// delivered on the main thread at the start of the next frame, in the order sent; a message
// for an object that is not in the scene is logged and dropped.
#include <deque>
#include <mutex>
#include <string>

namespace host {

class MessagesBack {
public:
    void Send(std::string objectName, std::string method, std::string text);
    // Main thread: delivers what was sent before this call.
    void Deliver();
    std::size_t pending() const;

private:
    struct Message {
        std::string objectName;
        std::string method;
        std::string text;
    };
    mutable std::mutex mutex_;
    std::deque<Message> queue_;
};

} // namespace host
