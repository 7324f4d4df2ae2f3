#include "framework/Log.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"

namespace QX {
namespace {

class LogTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::EngineLog::SetEcho(false);
        m_Listener = engine::EngineLog::AddListener(
            [this](engine::LogChannel channel, const std::string& line) { m_Lines.push_back({channel, line}); });
    }
    void TearDown() override {
        engine::EngineLog::RemoveListener(m_Listener);
        Log::SetLevel(LogLevel::Normal);
    }
    void WriteOneOfEach() {
        Log::i("info");
        Log::w("warning");
        Log::e("error {0}", 1);
        Log::e(std::runtime_error("boom"));
    }
    // The first line of each entry (an exception's stack follows on the next lines).
    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        for (auto& [channel, line] : m_Lines) lines.push_back(line.substr(0, line.find('\n')));
        return lines;
    }

    int m_Listener = 0;
    std::vector<std::pair<engine::LogChannel, std::string>> m_Lines;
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
        m_Lines.clear();
        Log::SetLevel(c.level);
        WriteOneOfEach();
        EXPECT_EQ(Lines(), c.expected) << "level " << static_cast<int>(c.level);
    }
}

TEST_F(LogTest, LinesGoToTheirChannelsUnchanged) {
    Log::i("Init[{0}]", "ApplicationMgr");
    Log::w("plain {0} text");
    ASSERT_EQ(m_Lines.size(), 2u);
    EXPECT_EQ(m_Lines[0].first, engine::LogChannel::Info);
    EXPECT_EQ(m_Lines[0].second, "Init[ApplicationMgr]");
    EXPECT_EQ(m_Lines[1].first, engine::LogChannel::Warning);
    EXPECT_EQ(m_Lines[1].second, "plain {0} text");
}

TEST_F(LogTest, BadFormatNeverFailsTheCaller) {
    EXPECT_NO_THROW(Log::i("{3}", 1));
    ASSERT_EQ(m_Lines.size(), 2u);
    EXPECT_EQ(m_Lines[0].first, engine::LogChannel::Error);
    EXPECT_EQ(m_Lines[1].second, "{3}");
}

TEST_F(LogTest, LogArrayWritesEachTextInOrder) {
    LogHelper::LogArray({"a", "b {0}", "c"});
    EXPECT_EQ(Lines(), (std::vector<std::string>{"a", "b {0}", "c"}));
}

} // namespace
} // namespace QX
