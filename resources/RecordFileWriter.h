#pragma once
// Writes one record file on a thread of its own, so that a save soon after a change costs
// the frame only the record's text. The thread lives while there is something to write.
// The newest text wins: a write still waiting is replaced by a newer one, and a write at
// once waits for the one under way, so an older text never lands after a newer one. Every
// write is atomic (engine::WriteFileAtomically). Called from one thread (the main thread).
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

namespace QX {

class RecordFileWriter {
public:
    RecordFileWriter() = default;
    ~RecordFileWriter();
    RecordFileWriter(const RecordFileWriter&) = delete;
    RecordFileWriter& operator=(const RecordFileWriter&) = delete;

    // Hands the text to the thread, in place of any text still waiting.
    void WriteLater(std::string path, std::string text);
    // Drops the waiting text (this one is newer), waits for the write under way, then
    // writes here; false (logged by the write) when it failed.
    bool WriteNow(const std::string& path, std::string_view text);
    // Waits until everything handed over is written.
    void Flush();
    // True once after a write on the thread failed, unless a later write succeeded.
    bool TakeFailure();

private:
    struct Pending {
        std::string path;
        std::string text;
    };
    void Work();

    std::mutex m_Mutex;
    std::condition_variable m_Idle;
    std::optional<Pending> m_Waiting;
    bool m_Running = false;
    bool m_Failed = false;
    std::thread m_Thread;
};

} // namespace QX
