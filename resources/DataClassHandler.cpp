/*
 * Builds the folder and names for saved record files and moves unreadable ones out of the way.
 * File-system errors are logged or read as "not there" instead of being thrown.
 */
#include "resources/DataClassHandler.h"

#include <filesystem>
#include <system_error>

#include "resources/FilePath.h"
#include "resources/TypeNameHash.h"

namespace QX {

std::string SavedRecordFiles::RecordFolder() {
    std::string folder = FilePath::persistentDataPath() + "cache/";
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // The path is returned even after a failure, so the error shows up again when a file there is
    // used.
    if (error) Log::e("Can't Create Record Folder {0}: {1}", folder, error.message());
    return folder;
}

std::string SavedRecordFiles::FileName(std::string_view fullTypeName, bool encrypted, std::string_view suffix) {
    std::string name = encrypted ? TypeNameHash(fullTypeName) : std::string(fullTypeName);
    name += suffix;
    return name;
}

bool SavedRecordFiles::Exists(const std::string& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

void SavedRecordFiles::KeepAside(const std::string& path) {
    std::error_code error;
    std::string aside = path + ".bad";
    // Looks for a free name, because a rename may replace an existing file: with "x.bad" taken,
    // "x.bad1" is tried next.
    for (int n = 1; std::filesystem::exists(aside, error); ++n) aside = path + ".bad" + std::to_string(n);
    std::filesystem::rename(path, aside, error);
    if (error) {
        Log::e("Can't Keep Unreadable Record Aside {0}: {1}", path, error.message());
        return;
    }
    Log::e("Unreadable Record Kept Aside As {0}", aside);
}

} // namespace QX
