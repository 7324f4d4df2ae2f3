#include "engine/net/HttpFetch.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "tests/engine/net/LocalHttpServer.h"

namespace engine {
namespace {

using testing_support::LocalHttpServer;

// Polls until done, at most five seconds.
void PollUntilDone(HttpFetch& fetch) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!fetch.Poll() && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(std::chrono::milliseconds(2));
}

TEST(HttpFetchTest, PostsItsBodyAndKeepsTheReplyWithinItsCap) {
    LocalHttpServer server({{"/list", "the reply"}, {"/big", std::string(5000, 'x')}});
    struct Case {
        std::string path;
        std::string body;
        std::size_t cap;
        std::string reply;
        std::string error;
    };
    const std::vector<Case> cases = {
        {"/list", "{\"a\":1}", 100, "the reply", ""},
        {"/list", "", 100, "the reply", ""},
        {"/big", "", 4096, "", "reply larger than 4096 bytes"},
        {"/missing", "", 100, "", "HTTP 404"},
    };
    for (const Case& c : cases) {
        HttpFetch::Options options;
        options.postBody = c.body;
        options.maxBytes = c.cap;
        auto fetch = HttpFetch::Start(server.Url(c.path), options);
        PollUntilDone(*fetch);
        ASSERT_TRUE(fetch->isDone()) << c.path;
        EXPECT_EQ(fetch->error(), c.error) << c.path;
        EXPECT_EQ(fetch->text(), c.reply) << c.path;
        if (!c.body.empty()) {
            EXPECT_EQ(server.LastBody(c.path), c.body);
        }
    }
    for (const char* url : {"file:///etc/hostname", "ftp://127.0.0.1/x"}) {
        auto fetch = HttpFetch::Start(url, {});
        PollUntilDone(*fetch);
        EXPECT_FALSE(fetch->error().empty()) << url;
        EXPECT_TRUE(fetch->bytes().empty()) << url;
    }
}

} // namespace
} // namespace engine
