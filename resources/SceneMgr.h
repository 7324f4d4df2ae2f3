#pragma once
// Opens built-in scenes and scenes stored in asset bundles, synchronously or after a frame.
// A bundle scene's bundle is held by the manager's loader only while the scene opens.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/routine/Routine.h"
#include "framework/Singleton.h"
#include "resources/SceneOpener.h"

namespace QX {

class ResLoader;

class SceneMgr : public TMonoSingleton<SceneMgr> {
public:
    using LoadCallback = std::function<void(const std::string& sceneName, bool ok)>;

    bool LoadBuildInSceneSync(const std::string& sceneName, LoadSceneMode mode = LoadSceneMode::Single);
    void LoadBuildInSceneAsync(const std::string& sceneName, LoadCallback loadCallback,
                               LoadSceneMode mode = LoadSceneMode::Single);
    bool LoadABSceneFromSync(const std::string& sceneName, LoadSceneMode mode = LoadSceneMode::Single);
    // Without a bundle for the scene the callback hears false at once and the current loader stays.
    void LoadABSceneAsync(const std::string& sceneName, LoadCallback loadCallback,
                          LoadSceneMode mode = LoadSceneMode::Single);

    // The bundle of the scene in the index; empty (logged) when unknown.
    std::string GetSceneAssetBundleName(const std::string& sceneName) const;
    bool AddSceneAB2Loader(const std::string& sceneName, ResLoader& loader) const;
    void UnloadSceneAssetBundle(const std::string& sceneName);
    const std::shared_ptr<ResLoader>& currentLoader() const { return m_CurrentLoader; }

    void OnDestroy() override;

private:
    void ReleaseCurrentLoader();
    // Empty text when the scene opened from its loaded bundle, else why not.
    std::string OpenFromLoadedBundle(const std::string& sceneName, LoadSceneMode mode) const;
    engine::Routine LoadSceneAsync(std::string sceneName, LoadCallback loadCallback, LoadSceneMode mode, bool abMode);

    std::shared_ptr<ResLoader> m_CurrentLoader;
};

template <>
struct TMonoSingletonAttribute<SceneMgr> {
    static constexpr std::string_view AbsolutePath = "[Tools]/SceneMgr";
};

} // namespace QX
