#pragma once
// Copies the engine log into a text file ("outLog.txt" in the persistent data folder or a
// folder of choice) and shows the latest warnings and errors on screen. Log lines may come
// from any thread; they are queued under a lock and written to the file on the main thread,
// each frame, one line at a time.
#include <atomic>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "framework/Singleton.h"

namespace QX {

class DebugLogger : public TMonoSingleton<DebugLogger> {
public:
    static constexpr int MAX_DUMP_STACK_LINE = 6;
    // Lines kept on screen.
    static constexpr std::size_t kMaxScreenLines = 21;

    // An empty dumpPath means the persistent data folder. With both outputs off it listens
    // to nothing; an earlier file is deleted when the file output is on.
    void InitDebuggerLog(const std::string& dumpPath, bool dump2File, bool dump2Screen);
    // The log listener: every message is queued for the file; warnings, errors and
    // exceptions also go to the screen, with their stack trace.
    void HandleLog(const std::string& logString, const std::string& stackTrace, engine::LogChannel type);
    // Joins the texts with ", " into one screen line, dropping the oldest past the limit.
    static void SaveLog(const std::vector<std::string>& objs);
    // Logs the five calls above the caller as three warnings between banners.
    static void DumpStack();

    const std::string& outPath() const { return m_Outpath; }
    bool listening() const { return m_ListenerId != 0; }
    static std::vector<std::string> ScreenLines();
    static std::size_t PendingFileLines();

    ~DebugLogger() override;

protected:
    void Update() override;
    void OnGUI() override;
    void OnDestroy() override;

private:
    void StopListening();

    static inline std::mutex s_Lock;
    static inline std::vector<std::string> m_Lines;
    static inline std::vector<std::string> m_WriteTxt;

    std::string m_DumpPath;
    bool m_Dump2Screen = true;
    std::atomic<bool> m_Dump2File{true}; // read by the listener on any thread
    std::string m_Outpath;
    int m_ListenerId = 0;
};

template <>
struct TMonoSingletonAttribute<DebugLogger> {
    static constexpr std::string_view AbsolutePath = "[Tools]/DebugLogger";
};

} // namespace QX
