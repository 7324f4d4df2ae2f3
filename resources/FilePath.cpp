/*
 * Works out the game's folders on first request and keeps them in one shared set of slots behind a
 * single mutex. Each accessor hands its slot and a way of computing it to Computed, which fills an
 * empty slot and returns a reference into it; the accessors for sub-folders of the persistent
 * folder also create them on disk. Reset empties the slots, so the next request computes them
 * again. The searches and GetParentDir use none of this state.
 */
#include "resources/FilePath.h"

#include <filesystem>
#include <mutex>
#include <optional>
#include <system_error>

#include "engine/platform/Paths.h"
#include "framework/Log.h"

namespace QX {
namespace fs = std::filesystem;
namespace {

// An empty optional means not computed yet, which keeps an empty path distinct as a valid,
// remembered answer.
struct Folders {
    std::optional<std::string> persistent, streaming, package, res, download, photo;
};

std::mutex& FoldersLock() {
    static std::mutex lock;
    return lock;
}
// Being local to a function, the slots and their mutex are constructed on first use, so code
// running during static initialisation can already ask for a path.
Folders& State() {
    static Folders folders;
    return folders;
}

// On Linux this link points at the running executable. Where it can't be read, the current working
// folder stands in.
std::string ProgramFolder() {
    std::error_code error;
    fs::path program = fs::read_symlink("/proc/self/exe", error);
    return error ? fs::current_path().string() : program.parent_path().string();
}

std::string WithSlash(std::string path) {
    if (path.empty() || path.back() != '/') path += '/';
    return path;
}

// User-only folders: the save and downloads are nobody else's business.
void CreateFolder(const std::string& path) {
    std::error_code error;
    if (fs::is_directory(path, error)) return;
    fs::path folder(path);
    std::vector<fs::path> missing;
    // Collects the missing levels from the deepest up. For "/d/Res/" with only "/d" present the
    // list is "/d/Res/", "/d/Res", because the trailing slash counts as a level of its own.
    for (fs::path p = folder; !p.empty() && !fs::exists(p, error); p = p.parent_path()) {
        missing.push_back(p);
        // The root is its own parent, so without this the walk could go on forever.
        if (p == p.parent_path()) break;
    }
    // Parents must exist before their children, hence the reverse order. In the example "/d/Res"
    // is made first and "/d/Res/" then finds it present.
    for (auto it = missing.rbegin(); it != missing.rend(); ++it) {
        // True only for a folder made by this call, so the permissions of folders that already
        // existed are left alone.
        if (fs::create_directory(*it, error))
            fs::permissions(*it, fs::perms::owner_all, fs::perm_options::replace, error);
    }
    // The final state decides, not the single steps, so a folder made meanwhile by another process
    // is no error. Failure is only logged, and callers still return the path.
    if (!fs::is_directory(path, error)) Log::e("Failed to create folder {0}", path);
}

// `compute` runs with the mutex held, and the mutex is not recursive, so it must not call another
// accessor that comes through here. The reference points into the shared slot, so copy the text if
// it has to outlast a Reset.
const std::string& Computed(std::optional<std::string>& slot, auto&& compute) {
    std::lock_guard<std::mutex> guard(FoldersLock());
    if (!slot) slot = compute();
    return *slot;
}

} // namespace

void FilePath::Reset() {
    std::lock_guard<std::mutex> guard(FoldersLock());
    State() = Folders{};
}

const std::string& FilePath::persistentDataPath() {
    // Sub-folder names are appended directly to this path, so the engine's value has to end in a
    // slash.
    return Computed(State().persistent, [] { return engine::Paths::persistentDataPath(); });
}

const std::string& FilePath::streamingAssetsPath() {
    return Computed(State().streaming, [] {
        std::string given = engine::Paths::streamingAssetsPath();
        return WithSlash(given.empty() ? ProgramFolder() + "/StreamingAssets" : given);
    });
}

const std::string& FilePath::dataPath() {
    return Computed(State().package, [] {
        std::string given = engine::Paths::packagePath();
        return given.empty() ? ProgramFolder() + "/choproad.apk" : given;
    });
}

const std::string& FilePath::persistentDataPath4Res() {
    // Fetched before Computed is entered; asking for it inside the lambda would lock the same
    // mutex twice.
    const std::string& base = persistentDataPath();
    return Computed(State().res, [&] {
        std::string path = base + "Res/";
        CreateFolder(path);
        return path;
    });
}

const std::string& FilePath::persistentDownloadCachePath() {
    const std::string& base = persistentDataPath();
    return Computed(State().download, [&] {
        std::string path = base + "Download/";
        CreateFolder(path);
        return path;
    });
}

const std::string& FilePath::persistentDataPath4Photo() {
    const std::string& base = persistentDataPath();
    return Computed(State().photo, [&] {
        std::string path = base + "Photos\\";
        CreateFolder(path);
        return path;
    });
}

std::string FilePath::GetPersistentPath(std::string_view sub) {
    // The whole of `sub` is created as a folder, so it must not include a file name. Nothing is
    // cached: the folder is checked on each call, and no slash is added to the result.
    std::string path = persistentDataPath() + std::string(sub);
    CreateFolder(path);
    return path;
}

std::string FilePath::GetResPathInPersistentOrStream(std::string_view name) {
    std::string downloaded = persistentDataPath4Res() + std::string(name);
    std::error_code error;
    if (fs::is_regular_file(downloaded, error)) return downloaded;
    // Returned without checking that the file exists, so the caller has to handle a missing one.
    return streamingAssetsPath() + std::string(name);
}

namespace {

// Entries of one folder in listing order; unreadable folders give none.
std::vector<fs::directory_entry> Listing(const std::string& dirName) {
    std::vector<fs::directory_entry> entries;
    std::error_code error;
    // An error while advancing ends the loop, and the entries read up to then are still returned.
    for (fs::directory_iterator it(dirName, error), end; !error && it != end; it.increment(error))
        entries.push_back(*it);
    return entries;
}

bool IsRealFolder(const fs::directory_entry& entry) {
    std::error_code error;
    // is_directory follows links, so the link test is needed as well; without it a link to a
    // parent folder would make the searches recurse in a circle.
    return entry.is_directory(error) && !entry.is_symlink(error);
}

} // namespace

void FilePath::GetFileInFolder(const std::string& dirName, std::string_view fileName,
                               std::vector<std::string>* outResult) {
    if (!outResult) return;
    auto entries = Listing(dirName);
    std::error_code error;
    // A separate pass ahead of the recursion puts this folder's matches before deeper ones. A link
    // to a regular file counts as a file here.
    for (const auto& entry : entries)
        if (entry.is_regular_file(error) && entry.path().filename() == fileName)
            outResult->push_back(entry.path().string());
    for (const auto& entry : entries)
        if (IsRealFolder(entry)) GetFileInFolder(entry.path().string(), fileName, outResult);
}

void FilePath::GetFolderInFolder(const std::string& dirName, std::string_view folderName,
                                 std::vector<std::string>* outResult) {
    if (!outResult) return;
    auto entries = Listing(dirName);
    for (const auto& entry : entries)
        if (IsRealFolder(entry) && entry.path().filename() == folderName) outResult->push_back(entry.path().string());
    // Folders that matched are searched as well, so a folder of the same name nested inside one is
    // also found.
    for (const auto& entry : entries)
        if (IsRealFolder(entry)) GetFolderInFolder(entry.path().string(), folderName, outResult);
}

// Cuts the text at its last slash `count` times: "/a/b/c" with 2 gives "/a". A trailing slash uses
// up one step, so "/a/b/" with 1 gives "/a/b". With no slash left the rest is returned as it is,
// and a count of zero or less changes nothing.
std::string FilePath::GetParentDir(std::string_view path, int count) {
    for (int i = 0; i < count; ++i) {
        auto slash = path.rfind('/');
        if (slash == std::string_view::npos) break;
        path = path.substr(0, slash);
    }
    return std::string(path);
}

} // namespace QX
