/*
 * Tests a single HTTP transfer against local servers: posting, the size cap, refused schemes,
 * certificates and redirects. Each test starts a fetch, polls it to the end on the calling thread,
 * then reads its text and error. The last test checks on its own the rule that picks which schemes
 * a redirect may use.
 */
#include "engine/net/HttpFetch.h"

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "engine/net/Redirects.h"
#include "tests/support/WebContent.h"
#include "tests/support/LocalHttpsServer.h"
#include "tests/support/TempFolder.h"

namespace engine {
namespace {

using testing_support::LocalHttpServer;
using testing_support::LocalHttpsServer;
using testing_support::ReadWholeFile;

// Polls until done, at most five seconds.
void PollUntilDone(HttpFetch& fetch) {
    // Running out of time does not fail here, it just returns, so callers that rely on the end
    // assert isDone afterwards. The steady clock keeps the limit unaffected by changes to the
    // system time.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!fetch.Poll() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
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
    // A failed fetch gives no text. The 5000-byte reply passes its cap of 4096 and is dropped
    // whole, not cut, and a 404 leaves just its status as the error.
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
    // Addresses that are not http or https must end in an error with no bytes, even where the file
    // could be read.
    for (const char* url : {"file:///etc/hostname", "ftp://127.0.0.1/x"}) {
        auto fetch = HttpFetch::Start(url, {});
        PollUntilDone(*fetch);
        EXPECT_FALSE(fetch->error().empty()) << url;
        EXPECT_TRUE(fetch->bytes().empty()) << url;
    }
}

TEST(HttpFetchTest, AnHttpsExchangeStaysOnHttpsWithTheRightHostThroughRedirects) {
    LocalHttpServer plain(std::map<std::string, std::string>{{"/plain", "insecure"}});
    // The plain server comes first because both secure servers are given its address as the target
    // of their redirect to http.
    LocalHttpsServer secure("127.0.0.1", plain.Url("/plain"));
    LocalHttpsServer otherHost("other.example", plain.Url("/plain"));
    // The bundle holds both authorities, so the second server is refused for the wrong host name
    // and not for an unknown signer.
    testing_support::TempFolder folder;
    const std::string trusted =
        folder.Write("trusted.pem", ReadWholeFile(secure.caFile()) + ReadWholeFile(otherHost.caFile()));
    struct Case {
        const char* what;
        std::string url;
        std::string caFile;
        std::string reply; // none: refused
    };
    const std::vector<Case> cases = {
        {"trusted", secure.Url("/body"), trusted, "secure"},
        {"redirected to https", secure.Url("/to-https"), trusted, "secure"},
        {"redirected to http", secure.Url("/to-http"), trusted, ""},
        {"a trusted certificate of another host", otherHost.Url("/body"), trusted, ""},
        {"a certificate the system does not trust", secure.Url("/body"), "", ""},
    };
    for (const Case& c : cases) {
        HttpFetch::Options options;
        // An empty path leaves the check to the system's own certificates, which do not include
        // the test server's.
        options.caFile = c.caFile;
        auto fetch = HttpFetch::Start(c.url, options);
        PollUntilDone(*fetch);
        ASSERT_TRUE(fetch->isDone()) << c.what;
        EXPECT_EQ(fetch->text(), c.reply) << c.what;
        // Exactly one of the two is filled: a reply comes with no error, and a refusal with an
        // error and no text.
        EXPECT_EQ(fetch->error().empty(), !c.reply.empty()) << c.what << ": " << fetch->error();
    }
    // An empty reply alone would not prove this, since a request could go out and its answer be
    // thrown away. The server's own count settles it.
    EXPECT_EQ(plain.RequestCount("/plain"), 0) << "nothing went out over plain http";
}

TEST(Redirects, AnHttpsAddressMayBeRedirectedOnlyToHttps) {
    // The scheme is matched whatever its case.
    for (const char* url : {"https://a.example/x", "HTTPS://a.example", "Https://127.0.0.1:8/"})
        EXPECT_STREQ(RedirectSchemesFor(url), "https") << url;
    // "https:/a" lacks the second slash, so it does not count as https and gets the wider list, as
    // does an empty address.
    for (const char* url : {"http://a.example/x", "file:///tmp/x", "https:/a", ""})
        EXPECT_STREQ(RedirectSchemesFor(url), "http,https") << url;
}

} // namespace
} // namespace engine
