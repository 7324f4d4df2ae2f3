/*
 * Subscribes to the engine log on construction and appends each line it is handed to a list, in
 * arrival order, which Contains searches.
 */
#include "tests/support/LogRecorder.h"

namespace testsupport {

LogRecorder::LogRecorder()
    : listener_(engine::EngineLog::AddListener(
          [this](engine::LogChannel channel, const std::string& line) { lines_.emplace_back(channel, line); })) {}

// The listener captures this, so it must be removed before the list goes away.
LogRecorder::~LogRecorder() { engine::EngineLog::RemoveListener(listener_); }

bool LogRecorder::Contains(engine::LogChannel channel, std::string_view text) const {
    for (auto& [c, line] : lines_)
        if (c == channel && line.find(text) != std::string::npos) return true;
    return false;
}

} // namespace testsupport
