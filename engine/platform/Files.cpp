/*
 * Saves, reads and sets aside whole files. A save goes through a temporary file whose name follows
 * a fixed pattern, and RemoveStaleTemporaries finds leftovers by that same pattern, so the two
 * must change together. Failed steps of a save are logged through Fail.
 */
#include "engine/platform/Files.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include <fcntl.h>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/platform/CrashPoint.h"

namespace engine {
namespace {

// One write may take only part of the bytes: if 4 of 10 are taken, the loop goes on with the other
// 6. A call interrupted by a signal is repeated.
bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// Reads errno, so it has to run before cleanup calls such as unlink can overwrite it.
bool Fail(const std::filesystem::path& path, const char* step) {
    EngineLog::Error("Cannot save " + path.string() + " (" + step + "): " + std::strerror(errno));
    return false;
}

} // namespace

bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes, std::string_view crashLabel) {
    std::filesystem::path folder = path.parent_path().empty() ? "." : path.parent_path();
    // The same folder means the same file system, which rename needs to replace the target in one
    // step. mkstemp fills in the six X's.
    std::string temporary = (folder / ("." + path.filename().string() + ".XXXXXX")).string();
    int fd = ::mkstemp(temporary.data());
    if (fd < 0) return Fail(path, "temporary file");
    // Written in two parts so that the crash point finds a partly written temporary file: 5 bytes
    // go out as 2, then 3.
    std::size_t half = bytes.size() / 2;
    bool ok = WriteAll(fd, bytes.substr(0, half));
    if (ok && !crashLabel.empty()) CrashPoint(crashLabel);
    ok = ok && WriteAll(fd, bytes.substr(half));
    // Without this flush before the rename, the new name could reach the disk ahead of its
    // contents.
    ok = ok && ::fsync(fd) == 0;
    if (::close(fd) != 0) ok = false;
    if (!ok) {
        Fail(path, "write");
        ::unlink(temporary.c_str());
        return false;
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        Fail(path, "rename");
        ::unlink(temporary.c_str());
        return false;
    }
    // The rename itself reaches the disk with the folder.
    int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

void RemoveStaleTemporaries(const std::filesystem::path& path) {
    std::error_code error;
    std::string prefix = "." + path.filename().string() + ".";
    std::filesystem::path folder = path.parent_path().empty() ? "." : path.parent_path();
    for (auto& entry : std::filesystem::directory_iterator(folder, error)) {
        std::string name = entry.path().filename().string();
        // Six is the length of mkstemp's suffix: for save.json the prefix has 11 characters, so
        // only names of 17 match.
        if (!name.starts_with(prefix) || name.size() != prefix.size() + 6) continue;
        if (std::filesystem::remove(entry.path(), error))
            EngineLog::Warning("Removed " + entry.path().string() + ", a temporary file an interrupted save of " +
                               path.string() + " left behind");
    }
}

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream content;
    content << in.rdbuf();
    // An empty file sets the fail bit on content and not on in, so it gives an empty string, not
    // nullopt.
    if (in.bad()) return std::nullopt;
    return content.str();
}

std::filesystem::path KeepAside(const std::filesystem::path& path) {
    // Takes the first free number, so earlier damaged copies are kept: with 1 and 2 present, the
    // name ends in 3.
    for (int n = 1;; ++n) {
        std::filesystem::path aside = path.string() + ".damaged-" + std::to_string(n);
        std::error_code error;
        if (std::filesystem::exists(aside, error)) continue;
        std::filesystem::rename(path, aside, error);
        if (error) EngineLog::Error("Cannot move " + path.string() + " aside: " + error.message());
        return aside;
    }
}

} // namespace engine
