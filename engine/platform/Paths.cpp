/*
 * Holds the process-wide path settings and works out the data folder from them, falling back to
 * the user's environment and account. One mutex guards the settings, while a separate atomic
 * counter lets Preferences notice a new configuration cheaply. The settings live apart from any
 * engine, so they can be configured before one runs.
 */
#include "engine/platform/Paths.h"

#include <atomic>
#include <cstdlib>
#include <mutex>
#include <system_error>
#include <vector>

#include <pwd.h>
#include <unistd.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

struct State {
    std::mutex mutex;
    PathSettings settings;
    // Atomic so that version() can be polled without taking the mutex.
    std::atomic<unsigned> version{0};
};

State& Get() {
    // Built on first use, so calls made during static initialisation find it ready.
    static State state;
    return state;
}

// The account's home: $HOME, else its entry in the password database.
std::optional<std::filesystem::path> HomeFolder() {
    const char* home = std::getenv("HOME");
    if (home && *home) return home;
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf gives -1 when the system states no limit; 16384 bytes are used then.
    std::vector<char> buffer(static_cast<std::size_t>(size > 0 ? size : 16384));
    passwd entry{};
    passwd* found = nullptr;
    // A missing account entry is reported as success with found left null, so both are tested.
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found) return std::nullopt;
    if (!found->pw_dir || !*found->pw_dir) return std::nullopt;
    // pw_dir points into buffer; the conversion to a path copies the text before buffer is freed.
    return found->pw_dir;
}

} // namespace

// Takes no lock, which lets the methods below call it while they hold the non-recursive mutex.
std::optional<std::filesystem::path> Paths::DefaultDataFolder(const std::string& applicationId) {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg) return std::filesystem::path(xdg) / applicationId / "data";
    std::optional<std::filesystem::path> home = HomeFolder();
    if (!home) return std::nullopt;
    return *home / ".local" / "share" / applicationId / "data";
}

bool Paths::hasDataFolder() {
    State& s = Get();
    std::lock_guard lock(s.mutex);
    return !s.settings.dataDir.empty() || DefaultDataFolder(s.settings.applicationId);
}

void Paths::Configure(const PathSettings& settings) {
    State& s = Get();
    std::lock_guard lock(s.mutex);
    s.settings = settings;
    // Only Configure advances this; the two single-path setters leave it alone, as the data folder
    // does not depend on them.
    ++s.version;
}

unsigned Paths::version() { return Get().version.load(); }

const std::string& Paths::applicationId() { return Get().settings.applicationId; }

std::string Paths::persistentDataPath() {
    State& s = Get();
    std::lock_guard lock(s.mutex);
    std::filesystem::path dir = s.settings.dataDir;
    if (dir.empty()) {
        std::optional<std::filesystem::path> folder = DefaultDataFolder(s.settings.applicationId);
        if (!folder) {
            EngineLog::Error("No data folder: XDG_DATA_HOME and HOME are unset and the account has no home folder");
            return {};
        }
        dir = *folder;
    }
    std::error_code error;
    std::filesystem::create_directories(dir, error);
    // A failure is logged, yet the path is still returned, so a later file operation may fail on
    // it.
    if (error) EngineLog::Error("Cannot make the data folder " + dir.string() + ": " + error.message());
    std::string text = dir.string();
    // Callers append a file name directly: "/srv/data" becomes "/srv/data/".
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
