/*
 * Loads the project's path settings once and shares them through a locked, process-wide pointer,
 * then builds asset paths and URLs from them. S returns the shared copy, or goes through
 * LoadInstance, which tries the project asset and then the default one. Reset only drops the
 * pointer, so the next S loads again.
 */
#include "resources/ProjectPathConfig.h"

#include <mutex>

#include "engine/assets/Resources.h"
#include "engine/codec/JsonRecord.h"
#include "framework/Log.h"
#include "resources/FilePath.h"

namespace QX {
namespace {

struct Loaded {
    std::mutex lock;
    std::shared_ptr<const ProjectPathConfig> instance;
};
Loaded& State() {
    static Loaded state;
    return state;
}

// A missing asset, unreadable text and a failed conversion all give null; only the last is logged
// here.
std::shared_ptr<const ProjectPathConfig> ReadAsset(const std::string& path) {
    if (!engine::Resources::Locate(path)) return nullptr;
    std::optional<std::string> text = engine::Resources::LoadText(path);
    if (!text) return nullptr;
    try {
        return std::make_shared<const ProjectPathConfig>(engine::JsonRecord::FromText<ProjectPathConfig>(*text));
    } catch (const std::exception& error) {
        Log::e("Bad settings asset {0}: {1}", path, error.what());
        return nullptr;
    }
}

} // namespace

std::shared_ptr<const ProjectPathConfig> ProjectPathConfig::LoadInstance() {
    auto instance = ReadAsset(ResourcesPath2Path(PROJECT_CONFIG_PATH));
    if (!instance) {
        Log::w("Not Find Project Config File, Try Load Default Config.");
        instance = ReadAsset(ResourcesPath2Path(DEFAULT_PROJECT_CONFIG_PATH));
        if (!instance) Log::e("Not Find Default Project Config File!");
    }
    // Taken only after the assets are read, so other threads are not held up by the loading. The
    // result replaces the shared one even when it is null.
    std::lock_guard<std::mutex> guard(State().lock);
    State().instance = instance;
    return instance;
}

std::shared_ptr<const ProjectPathConfig> ProjectPathConfig::S() {
    {
        // The lock ends with this block because LoadInstance takes the same mutex, which is not
        // recursive.
        std::lock_guard<std::mutex> guard(State().lock);
        if (State().instance) return State().instance;
    }
    if (auto instance = LoadInstance()) return instance;
    // The defaults stand in until a Reset, so the missing assets are reported once.
    std::lock_guard<std::mutex> guard(State().lock);
    // Checked again, since another thread may have stored an instance after LoadInstance let go of
    // the lock.
    if (!State().instance) State().instance = std::make_shared<const ProjectPathConfig>();
    return State().instance;
}

void ProjectPathConfig::Reset() {
    std::lock_guard<std::mutex> guard(State().lock);
    State().instance.reset();
}

std::string ProjectPathConfig::absExportRootFolder() const {
    return FilePath::streamingAssetsPath() + m_ABRelativePath;
}

std::string ProjectPathConfig::projectToolsFolder() const { return FilePath::dataPath() + m_ProjectToolsFolder; }

// Cuts the first ten characters without comparing them: "Resources/UI/UIRoot" becomes "UI/UIRoot".
// A path of ten characters or fewer gives an empty string.
std::string ProjectPathConfig::ResourcesPath2Path(std::string_view path) {
    constexpr std::size_t kPrefix = std::string_view("Resources/").size();
    return path.size() > kPrefix ? std::string(path.substr(kPrefix)) : std::string();
}

std::string ProjectPathConfig::AssetBundleName2Url(std::string_view name) {
    return FilePath::GetResPathInPersistentOrStream(S()->m_ABRelativePath + std::string(name));
}

std::string ProjectPathConfig::AssetBundleName2ExterUrl(std::string_view name) {
    return FilePath::persistentDataPath4Res() + S()->m_ABRelativePath + std::string(name);
}

std::string ProjectPathConfig::AssetBundleUrl2Name(std::string_view url) {
    std::string prefix = FilePath::streamingAssetsPath() + S()->m_ABRelativePath;
    std::string name(url);
    // Removes every occurrence of the prefix; a URL without it comes back unchanged.
    for (auto at = name.find(prefix); at != std::string::npos; at = name.find(prefix)) name.erase(at, prefix.size());
    return name;
}

} // namespace QX
