/*
 * Passes record texts to a worker thread through a single slot, m_Waiting. The mutex guards the
 * slot and both flags, and is released while a file is being written, so handing over a new text
 * does not wait for the disk.
 */
#include "resources/RecordFileWriter.h"

#include "engine/platform/Files.h"
#include "resources/SerializeHelper.h"

namespace QX {

RecordFileWriter::~RecordFileWriter() {
    Flush();
    if (m_Thread.joinable()) m_Thread.join();
}

void RecordFileWriter::WriteLater(std::string path, std::string text) {
    std::unique_lock lock(m_Mutex);
    m_Waiting = Pending{std::move(path), std::move(text)};
    // A running worker will find the new text, because it tests the slot under the same lock in
    // which it clears m_Running.
    if (m_Running) return;
    // The previous thread has written everything and is ending or gone.
    lock.unlock();
    // Assigning to a std::thread that is still joinable terminates the program, so the finished
    // one is joined first.
    if (m_Thread.joinable()) m_Thread.join();
    lock.lock();
    m_Running = true;
    m_Thread = std::thread(&RecordFileWriter::Work, this);
}

bool RecordFileWriter::WriteNow(const std::string& path, std::string_view text) {
    {
        std::unique_lock lock(m_Mutex);
        m_Waiting.reset();
        m_Idle.wait(lock, [this] { return !m_Running; });
    }
    const bool written = engine::WriteFileAtomically(path, text, SerializeHelper::kSaveCrashPoint);
    std::lock_guard lock(m_Mutex);
    if (written) m_Failed = false;
    return written;
}

void RecordFileWriter::Flush() {
    std::unique_lock lock(m_Mutex);
    // m_Running falls only once the slot is empty, so this also covers text queued during a write.
    m_Idle.wait(lock, [this] { return !m_Running; });
}

bool RecordFileWriter::TakeFailure() {
    std::lock_guard lock(m_Mutex);
    const bool failed = m_Failed;
    m_Failed = false;
    return failed;
}

void RecordFileWriter::Work() {
    std::unique_lock lock(m_Mutex);
    while (m_Waiting) {
        Pending next = std::move(*m_Waiting);
        m_Waiting.reset();
        lock.unlock();
        const bool written = engine::WriteFileAtomically(next.path, next.text, SerializeHelper::kSaveCrashPoint);
        lock.lock();
        // Holds the latest result only, so a later success clears an earlier failure.
        m_Failed = !written;
    }
    m_Running = false;
    m_Idle.notify_all();
}

} // namespace QX
