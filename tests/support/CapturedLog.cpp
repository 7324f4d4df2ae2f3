/*
 * Records the engine's log for as long as the object lives, so that a test can ask afterwards what
 * was written. A listener appends each message under a lock, and the queries work on a copy taken
 * under the same lock, so they can search and move texts without holding up the writers or
 * changing the record.
 */
#include "tests/support/CapturedLog.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Engine.h"

namespace testing_support {
namespace {

bool Contains(const LogLine& line, std::string_view text) { return line.text.find(text) != std::string::npos; }

// Without a line break find gives npos, and substr then returns the whole text.
std::string FirstLineOf(const std::string& text) { return text.substr(0, text.find('\n')); }

int FrameNow() {
    engine::Engine* running = engine::Engine::TryCurrent();
    return running ? running->time().frameCount : -1;
}

} // namespace

CapturedLog::CapturedLog(Stamp stamp) : m_Stamp(stamp) {
    engine::EngineLog::SetEcho(false);
    // The listener holds this object's address, so the capture must not move while registered. The
    // frame is read before the lock is taken, and is -1 when stamping is off or no engine runs.
    m_Id = engine::EngineLog::AddListener([this](engine::LogChannel channel, const std::string& text) {
        const int frame = m_Stamp == Stamp::Frame ? FrameNow() : -1;
        std::lock_guard<std::mutex> guard(m_Lock);
        m_Lines.push_back({channel, text, frame});
    });
}

// Unregisters while m_Lines and m_Lock still exist, since members are destroyed after this body.
CapturedLog::~CapturedLog() { engine::EngineLog::RemoveListener(m_Id); }

std::vector<LogLine> CapturedLog::Entries() const {
    std::lock_guard<std::mutex> guard(m_Lock);
    return m_Lines;
}

std::vector<std::string> CapturedLog::Lines() const {
    std::vector<std::string> texts;
    // Texts can be moved out because Entries returned a copy that lives until the loop ends;
    // m_Lines keeps its own.
    for (LogLine& line : Entries()) texts.push_back(std::move(line.text));
    return texts;
}

std::vector<std::string> CapturedLog::Lines(engine::LogChannel channel) const {
    std::vector<std::string> texts;
    for (LogLine& line : Entries())
        if (line.channel == channel) texts.push_back(std::move(line.text));
    return texts;
}

std::vector<std::string> CapturedLog::FirstLines() const {
    std::vector<std::string> texts = Lines();
    for (std::string& text : texts) text = FirstLineOf(text);
    return texts;
}

std::vector<std::string> CapturedLog::FirstLines(engine::LogChannel channel) const {
    std::vector<std::string> texts = Lines(channel);
    for (std::string& text : texts) text = FirstLineOf(text);
    return texts;
}

std::vector<std::string> CapturedLog::StartingWith(std::string_view prefix) const {
    std::vector<std::string> texts;
    for (LogLine& line : Entries())
        if (line.text.starts_with(prefix)) texts.push_back(std::move(line.text));
    return texts;
}

std::vector<std::string> CapturedLog::After(std::string_view prefix) const {
    std::vector<std::string> texts = StartingWith(prefix);
    // StartingWith has already matched the prefix, so cutting its length leaves exactly the rest:
    // "Load: a" after "Load: " gives "a".
    for (std::string& text : texts) text.erase(0, prefix.size());
    return texts;
}

bool CapturedLog::Has(std::string_view text) const {
    // Kept in a local because begin and end must come from the same vector, and a second call to
    // Entries would make another copy.
    const std::vector<LogLine> lines = Entries();
    return std::any_of(lines.begin(), lines.end(), [&](const LogLine& line) { return Contains(line, text); });
}

bool CapturedLog::Has(engine::LogChannel channel, std::string_view text) const {
    const std::vector<LogLine> lines = Entries();
    return std::any_of(lines.begin(), lines.end(),
                       [&](const LogLine& line) { return line.channel == channel && Contains(line, text); });
}

bool CapturedLog::HasLine(engine::LogChannel channel, std::string_view text) const {
    const std::vector<LogLine> lines = Entries();
    return std::any_of(lines.begin(), lines.end(),
                       [&](const LogLine& line) { return line.channel == channel && line.text == text; });
}

std::size_t CapturedLog::Count(engine::LogChannel channel) const {
    const std::vector<LogLine> lines = Entries();
    return static_cast<std::size_t>(
        std::count_if(lines.begin(), lines.end(), [&](const LogLine& line) { return line.channel == channel; }));
}

std::size_t CapturedLog::CountOf(std::string_view text) const {
    const std::vector<LogLine> lines = Entries();
    return static_cast<std::size_t>(
        std::count_if(lines.begin(), lines.end(), [&](const LogLine& line) { return line.text == text; }));
}

int CapturedLog::FrameOf(std::string_view text) const {
    // Throws because an unstamped line carries -1, which would read like the answer for a text
    // that was not found.
    if (m_Stamp != Stamp::Frame) throw std::logic_error("FrameOf asks a capture that does not stamp frames");
    for (const LogLine& line : Entries())
        if (line.text == text) return line.frame;
    return -1;
}

void CapturedLog::Clear() {
    std::lock_guard<std::mutex> guard(m_Lock);
    m_Lines.clear();
}

} // namespace testing_support
