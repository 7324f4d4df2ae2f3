#include "framework/DebugLogger.h"

#include <filesystem>
#include <fstream>

#include "engine/core/Application.h"
#include "engine/platform/Screen.h"
#include "engine/ui/ImmediateGui.h"
#include "framework/Log.h"
#include "framework/StackFrames.h"
#include "resources/FilePath.h"

namespace QX {

DebugLogger::~DebugLogger() { StopListening(); }

void DebugLogger::InitDebuggerLog(const std::string& dumpPath, bool dump2File, bool dump2Screen) {
    Log::i("Init[DebugLogger]");
    m_DumpPath = dumpPath;
    m_Dump2File = dump2File;
    m_Dump2Screen = dump2Screen;
    std::string folder = dumpPath.empty() ? FilePath::persistentDataPath() : dumpPath;
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    m_Outpath = folder + "/outLog.txt";
    Log::i("日志记录文件：" + m_Outpath);
    // A second initialisation replaces the first subscription instead of doubling every line.
    StopListening();
    if (!m_Dump2File && !m_Dump2Screen) return;
    if (m_Dump2File) {
        std::error_code error;
        std::filesystem::remove(m_Outpath, error);
    }
    m_ListenerId = engine::EngineLog::AddListener([this](engine::LogChannel channel, const std::string& line) {
        const bool withStack = channel != engine::LogChannel::Info;
        HandleLog(line, withStack ? StackText(CallerFrames(0, MAX_DUMP_STACK_LINE - 1)) : std::string(), channel);
    });
}

void DebugLogger::HandleLog(const std::string& logString, const std::string& stackTrace, engine::LogChannel type) {
    // Queued only for a file that is written: with the screen alone the queue would only grow.
    if (m_Dump2File) {
        std::lock_guard lock(s_Lock);
        m_WriteTxt.push_back(logString);
    }
    if (type == engine::LogChannel::Error || type == engine::LogChannel::Warning ||
        type == engine::LogChannel::Exception) {
        SaveLog({logString});
        SaveLog({stackTrace});
    }
}

void DebugLogger::SaveLog(const std::vector<std::string>& objs) {
    std::string line;
    for (std::size_t i = 0; i < objs.size(); ++i) line += (i ? ", " : "") + objs[i];
    if (!engine::Application::isPlaying()) return;
    std::lock_guard lock(s_Lock);
    if (m_Lines.size() >= kMaxScreenLines) m_Lines.erase(m_Lines.begin());
    m_Lines.push_back(std::move(line));
}

void DebugLogger::DumpStack() {
    const std::string lines = StackText(CallerFrames(0, MAX_DUMP_STACK_LINE - 1));
    if (lines.empty()) return;
    Log::w("********** BEGIN STACK **********");
    Log::w(lines);
    Log::w("**********  END STACK **********");
}

std::vector<std::string> DebugLogger::ScreenLines() {
    std::lock_guard lock(s_Lock);
    return m_Lines;
}

std::size_t DebugLogger::PendingFileLines() {
    std::lock_guard lock(s_Lock);
    return m_WriteTxt.size();
}

void DebugLogger::Update() {
    if (!m_Dump2File) return;
    std::vector<std::string> pending;
    {
        std::lock_guard lock(s_Lock);
        pending.swap(m_WriteTxt);
    }
    for (std::size_t i = 0; i < pending.size(); ++i) {
        std::ofstream file(m_Outpath, std::ios::app | std::ios::binary);
        if (file) file << pending[i] << '\n';
        if (!file) {
            // Stop copying rather than queue forever: the warning itself is not copied.
            m_Dump2File = false;
            StopListening();
            engine::EngineLog::Warning("DebugLogger: cannot write " + m_Outpath + ", the log copy stops");
            return;
        }
    }
}

void DebugLogger::OnGUI() {
    if (!m_Dump2Screen) return;
    const std::vector<std::string> lines = ScreenLines();
    if (lines.empty()) return;
    const engine::Color previous = engine::GUI::color();
    engine::GUI::set_color(engine::Color::red());
    const float lineHeight = static_cast<float>(engine::GUI::fontSize()) + 6;
    for (std::size_t i = 0; i < lines.size(); ++i)
        engine::GUI::Label(engine::Rect(0, lineHeight * static_cast<float>(i),
                                        static_cast<float>(engine::Screen::width()), lineHeight),
                           lines[i]);
    engine::GUI::set_color(previous);
}

void DebugLogger::OnDestroy() { StopListening(); }

void DebugLogger::StopListening() {
    if (m_ListenerId == 0) return;
    engine::EngineLog::RemoveListener(m_ListenerId);
    m_ListenerId = 0;
}

} // namespace QX
