#pragma once
// The files of the cross-promotion list: the list's cache and the images, in a folder of
// their own inside the persistent data folder (its parent may be shared with other programs).
// Names come from the promotion server, so only plain file names are accepted.
#include <optional>
#include <string>
#include <vector>

#include "engine/routine/Routine.h"

class FileManager {
public:
    // Image downloads larger than this fail.
    static constexpr std::size_t kMaxImageBytes = 1 << 20;

    // A name of letters, digits, ".", "_" and "-", at most 64 long, not starting with ".".
    static bool IsPlainFileName(const std::string& name);
    // The file in the persistent "Promotion" folder; empty (logged) for a name that is not
    // plain.
    static std::string PathForFile(const std::string& name);
    // Creates or replaces the file whole; false (logged) when that fails.
    static bool SaveNativeFile(const std::string& bytes, const std::string& path);
    // Logs "ReadFile"; none when the file cannot be read.
    static std::optional<std::string> ReadFile(const std::string& path);
    // Fetches the URL and, when that succeeds, writes the bytes to the path and marks the
    // images changed; after an error the file stays as it was.
    static engine::Routine DownloadFile(std::string url, std::string path);
};
