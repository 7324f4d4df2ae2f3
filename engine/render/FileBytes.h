#pragma once
// Whole-file reads and writes for images and sheets.
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// Empty when the file cannot be read (logged).
std::vector<std::uint8_t> ReadFileBytes(const std::string& path);
// Written atomically (the platform's temporary file and rename), folders made as needed;
// false (logged) on failure.
bool WriteFileBytes(const std::string& path, const std::vector<std::uint8_t>& bytes);

} // namespace engine
