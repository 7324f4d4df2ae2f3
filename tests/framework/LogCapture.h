#pragma once
// Collects the engine log's lines for the lifetime of a test, without echo.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"

namespace QX::test {

class LogCapture {
public:
    LogCapture() {
        engine::EngineLog::SetEcho(false);
        m_Id = engine::EngineLog::AddListener(
            [this](engine::LogChannel channel, const std::string& line) { m_Lines.emplace_back(channel, line); });
    }
    ~LogCapture() { engine::EngineLog::RemoveListener(m_Id); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        for (const auto& entry : m_Lines) lines.push_back(entry.second);
        return lines;
    }
    std::vector<std::string> Lines(engine::LogChannel channel) const {
        std::vector<std::string> lines;
        for (const auto& entry : m_Lines) {
            if (entry.first == channel) lines.push_back(entry.second);
        }
        return lines;
    }
    // The first line of each entry of the channel (an exception's stack follows it).
    std::vector<std::string> FirstLines(engine::LogChannel channel) const {
        std::vector<std::string> lines = Lines(channel);
        for (std::string& line : lines) line.erase(std::min(line.find('\n'), line.size()));
        return lines;
    }
    void Clear() { m_Lines.clear(); }

private:
    int m_Id = 0;
    std::vector<std::pair<engine::LogChannel, std::string>> m_Lines;
};

} // namespace QX::test
