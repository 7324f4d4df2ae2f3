#pragma once
// Where the application keeps and finds its files. The runner configures it once at start;
// tests point it at their own folders.
#include <filesystem>
#include <string>

namespace engine {

struct PathSettings {
    std::string applicationId = "app";
    std::filesystem::path dataDir;        // empty: $XDG_DATA_HOME/<id>/data (or ~/.local/share/...)
    std::filesystem::path packagePath;    // the application package (a zip ending in ".apk")
    std::filesystem::path streamingAssetsPath;
};

class Paths {
public:
    static void Configure(const PathSettings& settings);
    // Grows with every Configure, so that a path resolved from the settings can tell it is stale.
    static unsigned version();
    static const std::string& applicationId();
    // The persistent data folder, made on first use; always ends in '/'.
    static std::string persistentDataPath();
    static std::string packagePath();
    static std::string streamingAssetsPath();
    static void SetPackagePath(std::filesystem::path path);
    static void SetStreamingAssetsPath(std::filesystem::path path);
};

} // namespace engine
