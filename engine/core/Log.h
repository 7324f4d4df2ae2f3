#pragma once
// The engine log: four channels, usable from any thread, lines written as given (no prefix,
// no time stamp) to standard error and to every listener.
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogChannel { Info, Warning, Error, Exception };

class EngineLog {
public:
    using Listener = std::function<void(LogChannel, const std::string&)>;

    static void Write(LogChannel channel, std::string_view line);
    static void Info(std::string_view line) { Write(LogChannel::Info, line); }
    static void Warning(std::string_view line) { Write(LogChannel::Warning, line); }
    static void Error(std::string_view line) { Write(LogChannel::Error, line); }
    // An exception as the engine prints it: type, message.
    static void Exception(const std::exception& error);

    // Returns an id for RemoveListener. Listeners are called under the log's lock, on the
    // writing thread; they must not write to the log themselves.
    static int AddListener(Listener listener);
    static void RemoveListener(int id);

    // Standard error output can be silenced (tests and benchmarks keep listeners only).
    static void SetEcho(bool echo);
};

const char* LogChannelName(LogChannel channel);

} // namespace engine
