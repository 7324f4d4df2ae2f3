#pragma once
// The preference store: small typed values by key (integers, floats, texts) kept in one
// file in the persistent data folder. Loaded on first use; saved by Save(), and by itself
// when the application pauses and after the quit callbacks. Main thread only.
#include <string>

namespace engine {

class Preferences {
public:
    static int GetInt(const std::string& key, int defaultValue = 0);
    static void SetInt(const std::string& key, int value);
    static float GetFloat(const std::string& key, float defaultValue = 0);
    static void SetFloat(const std::string& key, float value);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static void SetString(const std::string& key, const std::string& value);
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    // Writes the file atomically when something changed since the last save.
    static void Save();

    static constexpr const char* kFileName = "preferences.json";
};

} // namespace engine
