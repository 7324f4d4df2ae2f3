#pragma once
// Collects the engine log's lines, from any thread, for the life of a test and keeps standard
// error quiet. Asked to, it stamps each line with the frame of the running engine that wrote it.
#include <cstddef>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"

namespace testing_support {

struct LogLine {
    engine::LogChannel channel;
    std::string text;
    int frame; // -1 unless the capture stamps frames and an engine ran
};

class CapturedLog {
public:
    enum class Stamp { None, Frame };

    explicit CapturedLog(Stamp stamp = Stamp::None);
    ~CapturedLog();
    CapturedLog(const CapturedLog&) = delete;
    CapturedLog& operator=(const CapturedLog&) = delete;

    // Every line, oldest first; the queries below answer from the same lines.
    std::vector<LogLine> Entries() const;
    std::vector<std::string> Lines() const;
    std::vector<std::string> Lines(engine::LogChannel channel) const;
    // The first line of each entry (an exception's stack follows it).
    std::vector<std::string> FirstLines() const;
    std::vector<std::string> FirstLines(engine::LogChannel channel) const;
    // The lines that begin with the prefix, whole or without it.
    std::vector<std::string> StartingWith(std::string_view prefix) const;
    std::vector<std::string> After(std::string_view prefix) const;

    // Whether some line (on the channel) contains the text.
    bool Has(std::string_view text) const;
    bool Has(engine::LogChannel channel, std::string_view text) const;
    // Whether some line on the channel is exactly the text.
    bool HasLine(engine::LogChannel channel, std::string_view text) const;
    std::size_t Count(engine::LogChannel channel) const;
    // How many lines are exactly the text.
    std::size_t CountOf(std::string_view text) const;
    // The frame of the first line that is exactly the text; -1 when there is none. Only for a
    // capture that stamps frames.
    int FrameOf(std::string_view text) const;

    void Clear();

private:
    const Stamp m_Stamp;
    mutable std::mutex m_Lock;
    std::vector<LogLine> m_Lines;
    int m_Id = 0;
};

} // namespace testing_support
