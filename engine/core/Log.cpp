#include "engine/core/Log.h"

#include <cstdio>
#include <exception>
#include <map>
#include <mutex>
#include <typeinfo>

#include <cxxabi.h>

namespace engine {
namespace {

struct LogState {
    std::mutex mutex;
    std::map<int, EngineLog::Listener> listeners;
    int nextId = 1;
    bool echo = true;
};

LogState& State() {
    static LogState state;
    return state;
}

std::string Demangle(const char* name) {
    int status = 0;
    char* readable = abi::__cxa_demangle(name, nullptr, nullptr, &status);
    std::string result = status == 0 && readable ? readable : name;
    std::free(readable);
    return result;
}

} // namespace

const char* LogChannelName(LogChannel channel) {
    switch (channel) {
    case LogChannel::Info: return "info";
    case LogChannel::Warning: return "warning";
    case LogChannel::Error: return "error";
    case LogChannel::Exception: return "exception";
    }
    return "info";
}

void EngineLog::Write(LogChannel channel, std::string_view line) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    std::string text(line);
    if (state.echo) {
        std::fprintf(stderr, "%s\n", text.c_str());
    }
    for (auto& [id, listener] : state.listeners) {
        listener(channel, text);
    }
}

void EngineLog::Exception(const std::exception& error) {
    Write(LogChannel::Exception, Demangle(typeid(error).name()) + ": " + error.what());
}

int EngineLog::AddListener(Listener listener) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    int id = state.nextId++;
    state.listeners.emplace(id, std::move(listener));
    return id;
}

void EngineLog::RemoveListener(int id) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    state.listeners.erase(id);
}

void EngineLog::SetEcho(bool echo) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    state.echo = echo;
}

} // namespace engine
