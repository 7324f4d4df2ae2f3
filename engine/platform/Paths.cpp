#include "engine/platform/Paths.h"

#include <atomic>
#include <cstdlib>
#include <mutex>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {
namespace {

struct State {
    std::mutex mutex;
    PathSettings settings;
    std::atomic<unsigned> version{0};
};

State& Get() {
    static State state;
    return state;
}

std::filesystem::path DefaultDataDir(const std::string& id) {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    std::filesystem::path base;
    if (xdg && *xdg) {
        base = xdg;
    } else {
        const char* home = std::getenv("HOME");
        base = std::filesystem::path(home && *home ? home : "/tmp") / ".local" / "share";
    }
    return base / id / "data";
}

} // namespace

void Paths::Configure(const PathSettings& settings) {
    State& s = Get();
    std::lock_guard lock(s.mutex);
    s.settings = settings;
    ++s.version;
}

unsigned Paths::version() { return Get().version.load(); }

const std::string& Paths::applicationId() { return Get().settings.applicationId; }

std::string Paths::persistentDataPath() {
    State& s = Get();
    std::lock_guard lock(s.mutex);
    std::filesystem::path dir = s.settings.dataDir.empty() ? DefaultDataDir(s.settings.applicationId) : s.settings.dataDir;
    std::error_code error;
    std::filesystem::create_directories(dir, error);
    if (error) EngineLog::Error("Cannot make the data folder " + dir.string() + ": " + error.message());
    std::string text = dir.string();
    if (text.empty() || text.back() != '/') text += '/';
    return text;
}

std::string Paths::packagePath() {
    State& s = Get();
    std::lock_guard lock(s.mutex);
    return s.settings.packagePath.string();
}

std::string Paths::streamingAssetsPath() {
    State& s = Get();
    std::lock_guard lock(s.mutex);
    return s.settings.streamingAssetsPath.string();
}

void Paths::SetPackagePath(std::filesystem::path path) {
    State& s = Get();
    std::lock_guard lock(s.mutex);
    s.settings.packagePath = std::move(path);
}

void Paths::SetStreamingAssetsPath(std::filesystem::path path) {
    State& s = Get();
    std::lock_guard lock(s.mutex);
    s.settings.streamingAssetsPath = std::move(path);
}

} // namespace engine
