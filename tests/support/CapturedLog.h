#pragma once
// Collects the engine log's lines for the life of a test and keeps standard error quiet.
#include <algorithm>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"

namespace testing_support {

class CapturedLog {
public:
    CapturedLog() {
        engine::EngineLog::SetEcho(false);
        m_Id = engine::EngineLog::AddListener([this](engine::LogChannel channel, const std::string& line) {
            std::lock_guard<std::mutex> guard(m_Lock);
            m_Lines.push_back({channel, line});
        });
    }
    ~CapturedLog() { engine::EngineLog::RemoveListener(m_Id); }
    CapturedLog(const CapturedLog&) = delete;
    CapturedLog& operator=(const CapturedLog&) = delete;

    // Whether a line on the channel contains the text.
    bool Has(engine::LogChannel channel, std::string_view text) const {
        std::lock_guard<std::mutex> guard(m_Lock);
        return std::any_of(m_Lines.begin(), m_Lines.end(), [&](const auto& line) {
            return line.first == channel && line.second.find(text) != std::string::npos;
        });
    }
    bool Has(std::string_view text) const {
        std::lock_guard<std::mutex> guard(m_Lock);
        return std::any_of(m_Lines.begin(), m_Lines.end(), [&](const auto& line) { return line.second.find(text) != std::string::npos; });
    }
    std::size_t Count(engine::LogChannel channel) const {
        std::lock_guard<std::mutex> guard(m_Lock);
        return static_cast<std::size_t>(std::count_if(m_Lines.begin(), m_Lines.end(), [&](const auto& line) { return line.first == channel; }));
    }
    // The lines of one channel, oldest first.
    std::vector<std::string> Lines(engine::LogChannel channel) const {
        std::lock_guard<std::mutex> guard(m_Lock);
        std::vector<std::string> lines;
        for (const auto& line : m_Lines)
            if (line.first == channel) lines.push_back(line.second);
        return lines;
    }
    // The lines that begin with the prefix, oldest first, without it.
    std::vector<std::string> After(std::string_view prefix) const {
        std::lock_guard<std::mutex> guard(m_Lock);
        std::vector<std::string> found;
        for (const auto& line : m_Lines) {
            if (line.second.starts_with(prefix)) found.push_back(line.second.substr(prefix.size()));
        }
        return found;
    }
    void Clear() {
        std::lock_guard<std::mutex> guard(m_Lock);
        m_Lines.clear();
    }

private:
    mutable std::mutex m_Lock;
    std::vector<std::pair<engine::LogChannel, std::string>> m_Lines;
    int m_Id = 0;
};

} // namespace testing_support
