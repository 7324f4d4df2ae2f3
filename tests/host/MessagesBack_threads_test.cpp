// Messages back from the phone may be sent from any thread; the main thread delivers them
// at the next frame start, each sender's in the order sent.
#include "host/MessagesBack.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/types/TypeRegistry.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/HeadlessApp.h"

namespace host {
namespace {

class Receiver : public engine::MonoBehaviour {
public:
    void ReceiveFromAndroid(std::string text) { received.push_back(std::move(text)); }
    std::vector<std::string> received;
};

} // namespace
} // namespace host

ENGINE_CLASS(host::Receiver, engine::MonoBehaviour) {
    c.Method("ReceiveFromAndroid", &host::Receiver::ReceiveFromAndroid);
}

namespace host {
namespace {

TEST(MessagesBack, MessagesFromOtherThreadsArriveOnTheMainThreadInTheirOrder) {
    testing_support::CapturedLog log;
    testsupport::HeadlessApp app;
    auto* receiver = engine::GameObject::Create("[Bridge]")->AddComponent<Receiver>();
    MessagesBack messages;
    std::vector<std::thread> senders;
    for (char sender : {'a', 'b'}) {
        senders.emplace_back([&messages, sender] {
            for (int i = 0; i < 200; ++i)
                messages.Send("[Bridge]", "ReceiveFromAndroid", std::string(1, sender) + std::to_string(i));
        });
    }
    for (std::thread& sender : senders) sender.join();
    EXPECT_TRUE(receiver->received.empty()) << "only the main thread delivers";
    messages.Deliver();
    ASSERT_EQ(receiver->received.size(), 400u);
    int next[2] = {0, 0};
    for (const std::string& text : receiver->received) {
        int& expected = next[text[0] - 'a'];
        EXPECT_EQ(text.substr(1), std::to_string(expected++));
    }
    EXPECT_EQ(messages.pending(), 0u);
}

} // namespace
} // namespace host
