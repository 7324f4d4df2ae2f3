#pragma once
// Keeps the engine log's lines while it lives, for tests that check what was logged.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Log.h"

namespace testsupport {

class LogRecorder {
public:
    LogRecorder();
    ~LogRecorder();
    LogRecorder(const LogRecorder&) = delete;
    LogRecorder& operator=(const LogRecorder&) = delete;

    const std::vector<std::pair<engine::LogChannel, std::string>>& lines() const { return lines_; }
    // A line on that channel containing the text.
    bool Contains(engine::LogChannel channel, std::string_view text) const;
    void Clear() { lines_.clear(); }

private:
    int listener_;
    std::vector<std::pair<engine::LogChannel, std::string>> lines_;
};

} // namespace testsupport
