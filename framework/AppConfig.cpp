/*
 * Loads the settings on first request, trying the project's configured path and then the built-in
 * default. ReadSettings turns a loaded text into an AppConfig or nothing, and LoadInstance stores
 * the outcome for S to hand out.
 */
#include "framework/AppConfig.h"

#include "engine/codec/JsonRecord.h"
#include "resources/LoadedAsset.h"
#include "resources/ProjectPathConfig.h"
#include "resources/ResLoader.h"

namespace QX {

namespace {

// The settings in a loaded asset, none when it is not a settings text (logged).
std::shared_ptr<AppConfig> ReadSettings(const std::any& asset, const std::string& name) {
    // The pointer form of any_cast gives null for another type instead of throwing. Such an asset,
    // or a null text, is passed over without a log line; only a record error is logged.
    const auto* text = std::any_cast<std::shared_ptr<TextAsset>>(&asset);
    if (!text || !*text) return nullptr;
    try {
        return std::make_shared<AppConfig>(engine::JsonRecord::FromText<AppConfig>((*text)->text));
    } catch (const engine::RecordError& error) {
        Log::e("Unreadable settings " + name + ": " + error.what());
        return nullptr;
    }
}

} // namespace

std::shared_ptr<AppConfig> AppConfig::S() {
    if (!s_Instance) s_Instance = LoadInstance();
    return s_Instance;
}

std::shared_ptr<AppConfig> AppConfig::LoadInstance() {
    std::shared_ptr<ResLoader> loader = ResLoader::Allocate("AppConfig");
    const std::string path = ProjectPathConfig::S()->appConfigPath();
    std::shared_ptr<AppConfig> config = ReadSettings(loader->LoadSync(path), path);
    if (!config) {
        Log::w("Not Find App Config, Will Use Default App Config.");
        loader->ReleaseAllRes();
        config = ReadSettings(loader->LoadSync(DEFAULT_APP_CONFIG_PATH), std::string(DEFAULT_APP_CONFIG_PATH));
        if (!config) Log::e("Not Find Default App Config File!");
    }
    loader->Recycle2Cache();
    // Stored even when null, which is what makes S try again on its next call.
    s_Instance = config;
    return config;
}

void AppConfig::InitAppConfig() const {
    Log::i("Init[AppConfig]");
    Log::SetLevel(m_LogLevel);
}

} // namespace QX
