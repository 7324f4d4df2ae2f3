#include "framework/RegexHelper.h"

#include <gtest/gtest.h>

#include "tests/support/CapturedLog.h"

namespace QX {
namespace {

TEST(RegexHelperTest, ReplacesRegisteredKeysEverywhere) {
    RegexHelper helper;
    EXPECT_EQ(helper.ProcessString("Hi <name>!"), "Hi <name>!");
    helper.RegisterKeyProcess("<name>", [] { return std::string("Bob"); });
    EXPECT_EQ(helper.ProcessString("Hi <name>!"), "Hi Bob!");
    EXPECT_EQ(helper.ProcessString("<name>, <other> and <name>"), "Bob, <other> and Bob");
    // A match runs to the last '>' before the next '<', so "<name>>" is a key of its own.
    EXPECT_EQ(helper.ProcessString("<<name>>"), "<<name>>");
    EXPECT_EQ(helper.ProcessString("<a <name> b>"), "<a <name> b>"); // the key is "<name> b>"
    // A registered match is replaced wherever its text occurs, also inside another match.
    EXPECT_EQ(helper.ProcessString("<name> and <name>x>"), "Bob and Bobx>");
    EXPECT_EQ(helper.ProcessString("<name"), "<name");
    helper.UnRegisterKeyProcess("<name>");
    EXPECT_EQ(helper.ProcessString("Hi <name>!"), "Hi <name>!");
}

TEST(RegexHelperTest, FirstProcessOfAKeyStays) {
    testing_support::CapturedLog log;
    RegexHelper helper;
    helper.RegisterKeyProcess("<k>", [] { return std::string("first"); });
    helper.RegisterKeyProcess("<k>", [] { return std::string("second"); });
    EXPECT_EQ(helper.ProcessString("<k>"), "first");
    EXPECT_EQ(log.Lines(engine::LogChannel::Warning), std::vector<std::string>{"Already Register Key Process:<k>"});
    helper.RemoveAllKeyProcess();
    EXPECT_EQ(helper.ProcessString("<k>"), "<k>");
}

} // namespace
} // namespace QX
