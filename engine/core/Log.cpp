#include "engine/core/Log.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <map>
#include <mutex>
#include <typeinfo>

#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>

namespace engine {
namespace {

// The stacks of the last few throws on this thread, by thrown object, so that a guard that
// logs what it caught can print where it was thrown. Plain data: nothing to construct in the
// throw hook, nothing that can throw.
constexpr int kStackDepth = 48;
constexpr int kRememberedThrows = 8;

struct ThrowSite {
    const void* object = nullptr;
    int depth = 0;
    void* frames[kStackDepth];
};

thread_local ThrowSite t_Throws[kRememberedThrows];
thread_local int t_NextThrow = 0;

// The stack from the frame that returns to `caller` outwards: the frames of the capturing
// code itself (their number differs between builds) are left out.
int FirstFrameOf(void* const* frames, int depth, const void* caller) {
    for (int i = 0; i < depth; ++i)
        if (frames[i] == caller) return i;
    return 0;
}

void RememberThrow(const void* object, const void* thrower) {
    ThrowSite& site = t_Throws[t_NextThrow];
    t_NextThrow = (t_NextThrow + 1) % kRememberedThrows;
    site.object = object;
    site.depth = backtrace(site.frames, kStackDepth);
    const int first = FirstFrameOf(site.frames, site.depth, thrower);
    std::copy(site.frames + first, site.frames + site.depth, site.frames);
    site.depth -= first;
}

const ThrowSite* ThrowSiteOf(const std::exception& error) {
    const void* object = dynamic_cast<const void*>(&error);
    for (int i = 1; i <= kRememberedThrows; ++i) {
        const ThrowSite& site = t_Throws[(t_NextThrow - i + kRememberedThrows) % kRememberedThrows];
        if (site.object == object && site.depth > 0) return &site;
    }
    return nullptr;
}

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

// One line per frame: the function (or its offset in the module when the module does not
// export it) and the module's file name.
std::string StackText(void* const* frames, int count) {
    std::string text;
    for (int i = 0; i < count; ++i) {
        Dl_info info{};
        text += "  at ";
        if (dladdr(frames[i], &info) == 0) {
            text += "?\n";
            continue;
        }
        if (info.dli_sname) {
            text += Demangle(info.dli_sname);
        } else {
            char offset[32];
            std::snprintf(offset, sizeof offset, "+0x%zx",
                          static_cast<std::size_t>(static_cast<const char*>(frames[i]) -
                                                   static_cast<const char*>(info.dli_fbase)));
            text += offset;
        }
        if (info.dli_fname) text += " (" + std::filesystem::path(info.dli_fname).filename().string() + ")";
        text += "\n";
    }
    if (!text.empty()) text.pop_back();
    return text;
}

// The stack where the error was thrown when this thread saw the throw, else the stack of
// the code logging it (from `logger` outwards), marked as such.
std::string StackOf(const std::exception& error, const void* logger) {
    if (const ThrowSite* site = ThrowSiteOf(error)) return "thrown at:\n" + StackText(site->frames, site->depth);
    void* frames[kStackDepth];
    const int depth = backtrace(frames, kStackDepth);
    const int first = FirstFrameOf(frames, depth, logger);
    return "logged at (where it was thrown is not known):\n" + StackText(frames + first, depth - first);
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

__attribute__((noinline)) void EngineLog::Exception(const std::exception& error) {
    // The stack is read and named before the log's lock is taken.
    std::string text =
        Demangle(typeid(error).name()) + ": " + error.what() + "\n" + StackOf(error, __builtin_return_address(0));
    Write(LogChannel::Exception, text);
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

// Every throw passes here first and leaves its stack for the exception log above; then the
// runtime's own throw (or a sanitizer's wrapper of it) takes over.
namespace __cxxabiv1 {
extern "C" void __cxa_throw(void* object, std::type_info* type, void (*destructor)(void*)) {
    using Throw = void (*)(void*, std::type_info*, void (*)(void*));
    static const Throw next = reinterpret_cast<Throw>(dlsym(RTLD_NEXT, "__cxa_throw"));
    engine::RememberThrow(object, __builtin_return_address(0));
    next(object, type, destructor);
    std::abort();
}
} // namespace __cxxabiv1
