/*
 * Passes lines that clear the process-wide level on to the engine log, choosing the channel from
 * the same threshold that was tested. Plain messages go out as they are, so braces in them are not
 * placeholders. Formatted ones go through Format, whose FormatError is caught here and does not
 * reach the caller.
 */
#include "framework/Log.h"

#include "engine/core/Log.h"

namespace QX {

// Normal lets all four kinds of line through until SetLevel is called.
std::atomic<int> Log::s_Level{static_cast<int>(LogLevel::Normal)};

namespace {

engine::LogChannel ChannelFor(LogLevel threshold) {
    switch (threshold) {
    case LogLevel::Warning: return engine::LogChannel::Warning;
    case LogLevel::Error: return engine::LogChannel::Error;
    case LogLevel::Exception: return engine::LogChannel::Exception;
    default: return engine::LogChannel::Info;
    }
}

} // namespace

void Log::Write(LogLevel threshold, std::string_view line) {
    if (!Enabled(threshold)) return;
    engine::EngineLog::Write(ChannelFor(threshold), line);
}

void Log::WriteFormatted(LogLevel threshold, std::string_view format, const FormatArgs& args) {
    if (!Enabled(threshold)) return;
    try {
        engine::EngineLog::Write(ChannelFor(threshold), Format(format, args));
    } catch (const FormatError& error) {
        // A caller's bad format must not fail the caller: the raw text goes out with the reason.
        engine::EngineLog::Write(engine::LogChannel::Error, std::string(error.what()));
        engine::EngineLog::Write(ChannelFor(threshold), format);
    }
}

void Log::e(const std::exception& error) {
    // Exception is the lowest threshold above None, so only the level None silences this.
    if (!Enabled(LogLevel::Exception)) return;
    engine::EngineLog::Exception(error);
}

void LogHelper::LogArray(const std::vector<std::string>& value) {
    // Each element becomes its own line and is not read as a format.
    for (const std::string& line : value) Log::i(line);
}

} // namespace QX
