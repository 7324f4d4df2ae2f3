#pragma once
// File writes that never leave a torn file: the bytes go to a temporary file beside the
// target, are flushed to disk, and the temporary file is renamed over the target.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// False (with an error line) when any step fails; the old file is then untouched.
// crashLabel names the CrashPoint reached halfway through writing the bytes.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes, std::string_view crashLabel = {});

// Removes temporary files an interrupted WriteFileAtomically left beside path, each with a
// warning. Only while nothing else writes path.
void RemoveStaleTemporaries(const std::filesystem::path& path);

// The whole file, or nothing when it cannot be read.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path);

// Moves a damaged file out of the way under a new name (path + ".damaged-<n>"), so that
// nothing is lost; returns the new name.
std::filesystem::path KeepAside(const std::filesystem::path& path);

} // namespace engine
