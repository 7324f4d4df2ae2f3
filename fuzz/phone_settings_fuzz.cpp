// The phone stand-in's settings file: any content gives settings, never an exception.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "fuzz/FuzzSupport.h"
#include "host/PhoneSettings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::filesystem::path file = [] {
        fuzzing::QuietLog();
        // The process id in the name keeps fuzzers running side by side from overwriting each
        // other's file.
        return std::filesystem::temp_directory_path() /
               ("choproad-fuzz-settings-" + std::to_string(getpid()) + ".json");
    }();
    // The unnamed stream closes at the end of this statement, so the bytes are written out before
    // Read opens the file.
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    host::PhoneSettings::Read(file);
    return 0;
}
