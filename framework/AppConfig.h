/*
 * Describes the application settings as a plain record with read accessors and one shared
 * instance. The Fields templates pair each stored key with its member, and the JSON reader fills
 * the record through them. Code gets the instance from S and shares that one object, so a mode set
 * through it is seen by all who hold it.
 */
#pragma once
// The application settings asset (JSON), loaded once; later changes touch only the loaded
// copy. The start process applies its log level.
#include <cstdint>
#include <memory>
#include <string>

#include "framework/Log.h"

namespace QX {

// The values are spelled out, so adding a mode does not shift the numbers of the existing ones.
enum class eServerMode : std::int32_t { kLocal = 0, kRemote = 1 };
enum class APP_MODE : std::int32_t { DebugMode = 0, TestMode = 1, ReleaseMode = 2 };

// Nested inside AppConfig under its own key; callers read it through the dump accessors there.
struct DebugSetting {
    std::string m_DumpPath;
    bool m_DumpToScreen = false;
    bool m_DumpToFile = true;

    // Self is deduced, so one list of fields can accept a const or a mutable record. The quoted
    // names are the keys in the settings text: renaming a member is harmless, renaming its key
    // makes existing settings no longer match.
    template <typename Self, typename Field>
    static void Fields(Self& self, Field&& field) {
        field("m_DumpPath", self.m_DumpPath);
        field("m_DumpToScreen", self.m_DumpToScreen);
        field("m_DumpToFile", self.m_DumpToFile);
    }
};

class AppConfig {
public:
    static constexpr std::string_view DEFAULT_APP_CONFIG_PATH = "Resources/Config/DefaultAppConfig";

    // The loaded settings; none when neither asset loads, and then the next read tries again.
    static std::shared_ptr<AppConfig> S();
    // Loads again even when settings are already present and replaces the shared instance, with
    // null if both assets fail. Anyone still holding the earlier pointer keeps the old object,
    // including a mode set on it.
    static std::shared_ptr<AppConfig> LoadInstance();

    // Logs "Init[AppConfig]" and applies the log level.
    void InitAppConfig() const;

    const std::string& serverIp() const { return m_ServerIp; }
    std::uint32_t serverPort() const { return m_ServerPort; }
    eServerMode serverMode() const { return m_ServerMode; }
    APP_MODE appMode() const { return m_AppMode; }
    // Changes the object in memory only; a later LoadInstance starts again from the asset's value.
    void SetAppMode(APP_MODE mode) {
        if (m_AppMode != mode) m_AppMode = mode;
    }
    const std::string& dumpPath() const { return m_DebugSetting.m_DumpPath; }
    bool dumpToScreen() const { return m_DebugSetting.m_DumpToScreen; }
    bool dumpToFile() const { return m_DebugSetting.m_DumpToFile; }
    LogLevel logLevel() const { return m_LogLevel; }
    bool isGuideActive() const { return m_IsGuideActive; }
    bool isResUpdateActive() const { return m_IsResUpdateActive; }
    const std::string& resUpdateVersion() const { return m_ResUpdateVersion; }
    const std::string& KelvoAppkey() const { return m_KelvoAppKey; }
    const std::string& KelvoChannelID() const { return m_KelvoChannelID; }
    // Where the cross-promotion list comes from ("https://host[:port]"); empty: no request.
    const std::string& promoServer() const { return m_PromoServer; }

    // A new setting needs a line here besides its member, or the loader never sees it and it keeps
    // its initial value.
    template <typename Self, typename Field>
    static void Fields(Self& self, Field&& field) {
        field("m_ServerIp", self.m_ServerIp);
        field("m_ServerPort", self.m_ServerPort);
        field("m_ServerMode", self.m_ServerMode);
        field("m_AppMode", self.m_AppMode);
        field("m_DebugSetting", self.m_DebugSetting);
        field("m_LogLevel", self.m_LogLevel);
        field("m_IsGuideActive", self.m_IsGuideActive);
        field("m_IsResUpdateActive", self.m_IsResUpdateActive);
        field("m_ResUpdateVersion", self.m_ResUpdateVersion);
        field("m_KelvoAppKey", self.m_KelvoAppKey);
        field("m_KelvoChannelID", self.m_KelvoChannelID);
        field("m_PromoServer", self.m_PromoServer);
    }

private:
    std::string m_ServerIp;
    std::uint32_t m_ServerPort = 0;
    // Initial values of a record before Fields is applied: local server, debug mode, guide and
    // resource update off.
    eServerMode m_ServerMode = eServerMode::kLocal;
    APP_MODE m_AppMode = APP_MODE::DebugMode;
    DebugSetting m_DebugSetting;
    LogLevel m_LogLevel = LogLevel::Max;
    bool m_IsGuideActive = false;
    bool m_IsResUpdateActive = false;
    std::string m_ResUpdateVersion;
    std::string m_KelvoAppKey;
    std::string m_KelvoChannelID;
    std::string m_PromoServer;

    // Inline, so the header itself defines the one instance shared by every source file that
    // includes it. It is empty until the first load succeeds.
    static inline std::shared_ptr<AppConfig> s_Instance;
};

} // namespace QX
