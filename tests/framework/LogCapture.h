#pragma once
// Collects the engine log's lines for the life of the object (any thread) and keeps them
// off standard error.
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"

namespace QX::testing {

class LogCapture {
public:
    struct Line {
        engine::LogChannel channel;
        std::string text;
        bool operator==(const Line&) const = default;
    };

    LogCapture() {
        engine::EngineLog::SetEcho(false);
        m_Listener = engine::EngineLog::AddListener([this](engine::LogChannel channel, const std::string& text) {
            std::lock_guard lock(m_Mutex);
            m_Lines.push_back({channel, text});
        });
    }
    ~LogCapture() { engine::EngineLog::RemoveListener(m_Listener); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<Line> Lines() const {
        std::lock_guard lock(m_Mutex);
        return m_Lines;
    }
    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        for (const Line& line : Lines()) texts.push_back(line.text);
        return texts;
    }
    void Clear() {
        std::lock_guard lock(m_Mutex);
        m_Lines.clear();
    }

private:
    mutable std::mutex m_Mutex;
    std::vector<Line> m_Lines;
    int m_Listener = 0;
};

} // namespace QX::testing
