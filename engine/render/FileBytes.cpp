#include "engine/render/FileBytes.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/core/Log.h"

namespace engine {

std::vector<std::uint8_t> ReadFileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        EngineLog::Error("Cannot read file: " + path);
        return {};
    }
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool WriteFileBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::error_code ignored;
    std::filesystem::path target(path);
    if (target.has_parent_path()) std::filesystem::create_directories(target.parent_path(), ignored);
    std::string temporary = path + ".part";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        out.flush();
        if (!out) {
            EngineLog::Error("Cannot write file: " + path);
            std::filesystem::remove(temporary, ignored);
            return false;
        }
    }
    std::error_code error;
    std::filesystem::rename(temporary, target, error);
    if (error) {
        EngineLog::Error("Cannot write file: " + path + ": " + error.message());
        std::filesystem::remove(temporary, ignored);
        return false;
    }
    return true;
}

} // namespace engine
