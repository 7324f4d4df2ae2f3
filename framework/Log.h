/*
 * Sends plain messages to Write and messages with arguments to WriteFormatted, both of which test
 * a threshold against one atomic level shared by the process. Arguments are packed into FormatArgs
 * on the way. The methods are static, so logging needs no instance.
 */
#pragma once
// The one logging front: a process-wide level decides which lines reach the engine log.
#include <atomic>
#include <cstdint>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "framework/Format.h"

namespace QX {

// The order carries meaning: a level admits its own number and the lower ones, so renumbering
// changes what gets through. Warning (3) admits Exception, Error and Warning and drops Normal (4).
enum class LogLevel : std::int32_t { None = 0, Exception = 1, Error = 2, Warning = 3, Normal = 4, Max = 5 };

class Log {
public:
    // Relaxed order is enough because no other data is published through the level; another thread
    // may use the old value for a moment.
    static LogLevel Level() { return static_cast<LogLevel>(s_Level.load(std::memory_order_relaxed)); }
    static void SetLevel(LogLevel level) { s_Level.store(static_cast<int>(level), std::memory_order_relaxed); }

    static void i(std::string_view message) { Write(LogLevel::Normal, message); }
    static void w(std::string_view message) { Write(LogLevel::Warning, message); }
    static void e(std::string_view message) { Write(LogLevel::Error, message); }
    static void e(const std::exception& error);

    // Formatted forms: the text is formatted only when the line is written.
    template <typename A, typename... Rest>
    static void i(std::string_view format, A&& first, Rest&&... rest) {
        // The arguments are evaluated and wrapped even when the line is dropped; only the
        // formatting is saved.
        WriteFormatted(LogLevel::Normal, format,
                       {FormatArg(std::forward<A>(first)), FormatArg(std::forward<Rest>(rest))...});
    }
    template <typename A, typename... Rest>
    static void w(std::string_view format, A&& first, Rest&&... rest) {
        WriteFormatted(LogLevel::Warning, format,
                       {FormatArg(std::forward<A>(first)), FormatArg(std::forward<Rest>(rest))...});
    }
    template <typename A, typename... Rest>
    static void e(std::string_view format, A&& first, Rest&&... rest) {
        WriteFormatted(LogLevel::Error, format,
                       {FormatArg(std::forward<A>(first)), FormatArg(std::forward<Rest>(rest))...});
    }
    // For a const FormatArgs this and the template match equally well and the non-template wins,
    // so a ready list is not wrapped again.
    static void i(std::string_view format, const FormatArgs& args) { WriteFormatted(LogLevel::Normal, format, args); }
    static void w(std::string_view format, const FormatArgs& args) { WriteFormatted(LogLevel::Warning, format, args); }
    static void e(std::string_view format, const FormatArgs& args) { WriteFormatted(LogLevel::Error, format, args); }

private:
    static bool Enabled(LogLevel threshold) { return static_cast<int>(Level()) >= static_cast<int>(threshold); }
    static void Write(LogLevel threshold, std::string_view line);
    static void WriteFormatted(LogLevel threshold, std::string_view format, const FormatArgs& args);

    static std::atomic<int> s_Level;
};

class LogHelper {
public:
    static void LogArray(const std::vector<std::string>& value);
};

} // namespace QX
