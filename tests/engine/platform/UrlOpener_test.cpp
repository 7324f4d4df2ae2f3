/*
 * Checks which addresses are handed to the system's opener and that each arrives unaltered. A fake
 * opener records its arguments, and the tests compare that record with what they passed in.
 * Reading waits on a separate program, so the order of launches matters to both tests.
 */
#include "engine/platform/UrlOpener.h"

#include <gtest/gtest.h>

#include "tests/support/CapturedLog.h"
#include "tests/support/FakeOpener.h"

namespace engine {
namespace {

TEST(UrlOpener, AnAddressReachesTheOpenerAsOneArgumentWhateverItHolds) {
    testing_support::CapturedLog log;
    testing_support::FakeOpener opener;
    std::string marker = opener.folder() / "ran";
    // Each address holds characters a shell would act on, such as a semicolon, a substitution or a
    // redirect, and would create the marker file if a shell ever read it.
    const std::vector<std::string> urls = {
        "https://example.com/page?a=1;touch " + marker,
        "http://example.com/$(touch " + marker + ")/`touch " + marker + "`",
        "HTTPS://example.com/a b c & | > " + marker,
    };
    std::vector<std::string> expected;
    for (const std::string& url : urls) {
        ASSERT_TRUE(UrlOpener::Open(url)) << url;
        expected.push_back(url);
        // The record closes each launch with "end", so an address split into several arguments
        // would show extra entries before it.
        expected.push_back("end");
        // One at a time: openers that run side by side could write in any order.
        EXPECT_EQ(opener.Arguments(static_cast<int>(expected.size() / 2)), expected);
    }
    EXPECT_FALSE(std::filesystem::exists(marker)) << "nothing of an address ran";
}

TEST(UrlOpener, OnlyWebAddressesAreOpened) {
    testing_support::CapturedLog log;
    testing_support::FakeOpener opener;
    // Includes near misses: longer or altered schemes, a missing host, a line break, and a leading
    // space or dash.
    for (const char* url : {"market://details?id=com.example", "file:///etc/passwd", "javascript:alert(1)",
                            "httpx://example.com", "http-evil:x", "-https://example.com", "https://", "https:///path",
                            "https://example.com/\nnext", " https://example.com", ""}) {
        EXPECT_FALSE(UrlOpener::IsOpenable(url)) << url;
        EXPECT_FALSE(UrlOpener::Open(url)) << url;
    }
    EXPECT_TRUE(log.Has(LogChannel::Warning, "Not opened (only http and https addresses are): javascript:alert(1)"));
    // A good address goes last as a marker: if a refused one had been launched, its entry would
    // appear in the record too.
    EXPECT_TRUE(UrlOpener::Open("https://example.com/last"));
    EXPECT_EQ(opener.Arguments(), (std::vector<std::string>{"https://example.com/last", "end"}))
        << "none of the others ran";
}

} // namespace
} // namespace engine
