/*
 * Opens scenes either from the built-in documents or from asset bundles found through
 * AssetDataTable. For a bundle scene a loader fetches the bundle, the scene is opened from it, and
 * the bundle is then released from that loader. m_CurrentLoader is shared by these paths and is
 * replaced by the next bundle scene or dropped by a built-in one. Failures travel as error texts,
 * which are logged and turned into false.
 */
#include "resources/SceneMgr.h"

#include "framework/Log.h"
#include "resources/AssetDataTable.h"
#include "resources/ResKinds.h"
#include "resources/ResLoader.h"
#include "resources/ResMgr.h"

namespace QX {

// The member is emptied before the release, so code that runs during it finds no current loader.
// The resources are released before the loader goes back to the cache.
void SceneMgr::ReleaseCurrentLoader() {
    if (!m_CurrentLoader) return;
    std::shared_ptr<ResLoader> loader = std::move(m_CurrentLoader);
    m_CurrentLoader.reset();
    loader->ReleaseAllRes();
    loader->Recycle2Cache();
}

void SceneMgr::OnDestroy() { ReleaseCurrentLoader(); }

// Two lookups: the scene name gives its asset entry, and the entry's m_AbIndex gives the bundle
// name. Callers take an empty result as failure.
std::string SceneMgr::GetSceneAssetBundleName(const std::string& sceneName) const {
    const AssetData* data = AssetDataTable::S().GetAssetData(sceneName);
    if (!data) {
        Log::e("Not Find AssetData For Asset:" + sceneName);
        return {};
    }
    const std::string* bundle = AssetDataTable::S().GetAssetBundleName(sceneName, data->m_AbIndex);
    if (!bundle || bundle->empty()) {
        Log::e("Not Find AssetBundle In Config:" + std::to_string(data->m_AbIndex));
        return {};
    }
    return *bundle;
}

bool SceneMgr::AddSceneAB2Loader(const std::string& sceneName, ResLoader& loader) const {
    const std::string bundle = GetSceneAssetBundleName(sceneName);
    if (bundle.empty()) return false;
    loader.Add2Load(bundle);
    return true;
}

// Releases just the scene's bundle; the loader itself stays current until ReleaseCurrentLoader.
void SceneMgr::UnloadSceneAssetBundle(const std::string& sceneName) {
    if (!m_CurrentLoader) return;
    const std::string bundle = GetSceneAssetBundleName(sceneName);
    if (!bundle.empty()) m_CurrentLoader->ReleaseRes(bundle);
}

// The bundle must already be loaded, since this looks it up in ResMgr and does not load it. A
// missing manager, an unknown scene and an unloaded bundle all give the same kind of error text.
std::string SceneMgr::OpenFromLoadedBundle(const std::string& sceneName, LoadSceneMode mode) const {
    const std::string bundleName = GetSceneAssetBundleName(sceneName);
    ResMgr* mgr = ResMgr::S();
    std::shared_ptr<AssetBundleRes> bundle =
        mgr && !bundleName.empty() ? mgr->GetRes<AssetBundleRes>(bundleName) : nullptr;
    if (!bundle || !bundle->assetBundle()) return "bundle " + bundleName + " is not loaded";
    return SceneOpener::OpenFromBundle(*bundle->assetBundle(), sceneName, mode);
}

// The loader of the previous scene is released before the open, so it is gone even if the open
// fails.
bool SceneMgr::LoadBuildInSceneSync(const std::string& sceneName, LoadSceneMode mode) {
    ReleaseCurrentLoader();
    const std::string error = SceneOpener::OpenBuiltIn(sceneName, mode);
    if (error.empty()) return true;
    Log::e("SceneManager LoadBuildInSceneSysn Failed! SceneName:" + sceneName);
    Log::e(error);
    return false;
}

void SceneMgr::LoadBuildInSceneAsync(const std::string& sceneName, LoadCallback loadCallback, LoadSceneMode mode) {
    ReleaseCurrentLoader();
    engine::StartCoroutine(*this, LoadSceneAsync(sceneName, std::move(loadCallback), mode, false));
}

bool SceneMgr::LoadABSceneFromSync(const std::string& sceneName, LoadSceneMode mode) {
    std::shared_ptr<ResLoader> loader = ResLoader::Allocate("SceneMgr");
    // The new loader is filled before the current one is released, so an unknown scene hands back
    // the unused loader and changes nothing else.
    if (!AddSceneAB2Loader(sceneName, *loader)) {
        loader->Recycle2Cache();
        return false;
    }
    ReleaseCurrentLoader();
    m_CurrentLoader = loader;
    loader->LoadSync();
    const std::string error = OpenFromLoadedBundle(sceneName, mode);
    // Released after the open, since the scene document is read from the bundle, and before the
    // error test, so a failed open releases it too.
    UnloadSceneAssetBundle(sceneName);
    if (error.empty()) return true;
    Log::e("SceneManager LoadABSceneFromSync Failed! SceneName:" + sceneName);
    Log::e(error);
    return false;
}

void SceneMgr::LoadABSceneAsync(const std::string& sceneName, LoadCallback loadCallback, LoadSceneMode mode) {
    std::shared_ptr<ResLoader> loader = ResLoader::Allocate("SceneMgr");
    if (!AddSceneAB2Loader(sceneName, *loader)) {
        loader->Recycle2Cache();
        if (loadCallback) loadCallback(sceneName, false);
        return;
    }
    ReleaseCurrentLoader();
    // Stored before the load starts, because the coroutine later releases the bundle through
    // m_CurrentLoader.
    m_CurrentLoader = loader;
    loader->LoadAsync([this, sceneName, loadCallback = std::move(loadCallback), mode] {
        engine::StartCoroutine(*this, LoadSceneAsync(sceneName, loadCallback, mode, true));
    });
}

// The name and callback are taken by value because the coroutine outlives the call that started
// it; a reference would dangle after the first wait.
engine::Routine SceneMgr::LoadSceneAsync(std::string sceneName, LoadCallback loadCallback, LoadSceneMode mode,
                                         bool abMode) {
    // The scene opens in a later frame, as an asynchronous open completes.
    co_await engine::NextFrame{};
    const std::string error =
        abMode ? OpenFromLoadedBundle(sceneName, mode) : SceneOpener::OpenBuiltIn(sceneName, mode);
    if (abMode) UnloadSceneAssetBundle(sceneName);
    if (!error.empty()) {
        Log::e((abMode ? "SceneManager LoadABSceneAsync Not Done! SceneName:"
                       : "SceneManager LoadBuindInSceneAsync Not Done! SceneName:") +
               sceneName);
        Log::e(error);
    }
    // The callback comes last, after the bundle is released, and hears false on failure.
    if (loadCallback) loadCallback(sceneName, error.empty());
}

} // namespace QX
