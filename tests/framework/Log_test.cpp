/*
 * Writes through Log and LogHelper and reads the result back from the captured engine log. The
 * level test compares first lines over all channels, while the channel and bad-format tests look
 * at whole entries. The level is shared static state, so the fixture puts it back after every
 * test.
 */
#include "framework/Log.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "tests/support/CapturedLog.h"

namespace QX {
namespace {

class LogTest : public ::testing::Test {
protected:
    // Without this, the None left by the last level case would silence the tests that run after
    // it.
    void TearDown() override { Log::SetLevel(LogLevel::Normal); }
    void WriteOneOfEach() {
        Log::i("info");
        Log::w("warning");
        Log::e("error {0}", 1);
        Log::e(std::runtime_error("boom"));
    }

    testing_support::CapturedLog m_Log;
};

TEST_F(LogTest, LevelDecidesWhichLinesAreWritten) {
    struct Case {
        LogLevel level;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {LogLevel::Max, {"info", "warning", "error 1", "std::runtime_error: boom"}},
        {LogLevel::Normal, {"info", "warning", "error 1", "std::runtime_error: boom"}},
        {LogLevel::Warning, {"warning", "error 1", "std::runtime_error: boom"}},
        {LogLevel::Error, {"error 1", "std::runtime_error: boom"}},
        {LogLevel::Exception, {"std::runtime_error: boom"}},
        {LogLevel::None, {}},
    };
    for (const Case& c : cases) {
        // Drops the previous level's lines so that a case compares just its own four writes.
        m_Log.Clear();
        Log::SetLevel(c.level);
        WriteOneOfEach();
        EXPECT_EQ(m_Log.FirstLines(), c.expected) << "level " << static_cast<int>(c.level);
    }
}

TEST_F(LogTest, LinesGoToTheirChannelsUnchanged) {
    Log::i("Init[{0}]", "ApplicationMgr");
    // With no arguments the text is not read as a format, so its braces survive.
    Log::w("plain {0} text");
    const std::vector<testing_support::LogLine> lines = m_Log.Entries();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].channel, engine::LogChannel::Info);
    EXPECT_EQ(lines[0].text, "Init[ApplicationMgr]");
    EXPECT_EQ(lines[1].channel, engine::LogChannel::Warning);
    EXPECT_EQ(lines[1].text, "plain {0} text");
}

TEST_F(LogTest, BadFormatNeverFailsTheCaller) {
    EXPECT_NO_THROW(Log::i("{3}", 1));
    const std::vector<testing_support::LogLine> lines = m_Log.Entries();
    // Index 3 has no argument, so one call writes two lines: a report on the Error channel, then
    // the raw text.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].channel, engine::LogChannel::Error);
    EXPECT_EQ(lines[1].text, "{3}");
}

TEST_F(LogTest, LogArrayWritesEachTextInOrder) {
    LogHelper::LogArray({"a", "b {0}", "c"});
    EXPECT_EQ(m_Log.FirstLines(), (std::vector<std::string>{"a", "b {0}", "c"}));
}

} // namespace
} // namespace QX
