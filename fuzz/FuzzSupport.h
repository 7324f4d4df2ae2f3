#pragma once
// What the fuzz targets share: one headless engine on a temporary data folder, made on first
// use, for the readers that build objects or load assets.
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/assets/Resources.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Paths.h"

namespace fuzzing {

// Never destroyed: the process ends with the fuzzer, after the engine's own statics are gone.
inline engine::Engine& Engine() {
    static engine::ManualClock clock(1.0 / 60);
    static engine::Engine* made = [] {
        std::string folder = (std::filesystem::temp_directory_path() / "choproad-fuzz-XXXXXX").string();
        if (!mkdtemp(folder.data())) std::abort();
        engine::PathSettings paths;
        paths.applicationId = "choproad";
        paths.dataDir = folder;
        engine::Paths::Configure(paths);
        engine::Resources::SetRoot(std::filesystem::path(CHOPROAD_SOURCE_DIR) / "Resources");
        return new engine::Engine(clock);
    }();
    return *made;
}

// Millions of runs would bury the fuzzer's own output under the readers' lines about bad input.
inline void QuietLog() { engine::EngineLog::SetEcho(false); }

inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

} // namespace fuzzing
