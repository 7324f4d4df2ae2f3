/*
 * Reads and writes whole files, the writes through the platform's atomic writer.
 */
#include "engine/render/FileBytes.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"

namespace engine {

std::vector<std::uint8_t> ReadFileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        // An empty file gives the same empty vector, so only the log tells the two apart.
        EngineLog::Error("Cannot read file: " + path);
        return {};
    }
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool WriteFileBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::error_code ignored;
    std::filesystem::path target(path);
    // A folder error is dropped here; the write's own result is what callers see.
    if (target.has_parent_path()) std::filesystem::create_directories(target.parent_path(), ignored);
    return WriteFileAtomically(target, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

} // namespace engine
