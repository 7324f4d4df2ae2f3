#pragma once
// Where the application keeps and finds its files. The runner configures it once at start;
// tests point it at their own folders.
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

struct PathSettings {
    std::string applicationId = "app";
    std::filesystem::path dataDir;     // empty: DefaultDataFolder
    std::filesystem::path packagePath; // the application package (a zip ending in ".apk")
    std::filesystem::path streamingAssetsPath;
};

class Paths {
public:
    static void Configure(const PathSettings& settings);
    // Grows with every Configure, so that a path resolved from the settings can tell it is stale.
    static unsigned version();
    static const std::string& applicationId();
    // $XDG_DATA_HOME/<id>/data, else <home>/.local/share/<id>/data with the home from $HOME or
    // the account's entry in the password database; none without any of them.
    static std::optional<std::filesystem::path> DefaultDataFolder(const std::string& applicationId);
    // Whether there is a data folder: the configured one or the default.
    static bool hasDataFolder();
    // The persistent data folder, made on first use; always ends in '/'. Empty (with an
    // error line) when there is none.
    static std::string persistentDataPath();
    static std::string packagePath();
    static std::string streamingAssetsPath();
    static void SetPackagePath(std::filesystem::path path);
    static void SetStreamingAssetsPath(std::filesystem::path path);
};

} // namespace engine
