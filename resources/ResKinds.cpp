/*
 * Loads bundles, the assets and scenes inside them, and built-in resources, each either at once or
 * through a queued coroutine. Allocate takes an object from its pool and fills in its
 * dependencies, which ResLoader reads to add the bundle along with the asset. A load then moves
 * the state from kLoading to kReady or ends in OnResLoadFaild. Assets and scenes never load their
 * bundle themselves: it must already be loaded and registered in ResMgr. Bundles remember which
 * assets took objects from them, so that an unload can empty those assets too.
 */
#include "resources/ResKinds.h"

#include "engine/assets/Resources.h"
#include "engine/render/FileBytes.h"
#include "framework/Log.h"
#include "resources/AssetDataTable.h"
#include "resources/LoadedAsset.h"
#include "resources/ProjectPathConfig.h"
#include "resources/ResLoader.h"
#include "resources/ResMgr.h"

namespace QX {

// ---- AssetBundleRes

std::shared_ptr<AssetBundleRes> AssetBundleRes::Allocate(std::string_view name) {
    std::shared_ptr<AssetBundleRes> res = Take(name);
    if (!res) return nullptr;
    // The list is copied into the resource, and an empty one is left unset, so GetDependResList
    // then returns null and a loader has nothing to add.
    const std::vector<std::string>* depends = AssetDataTable::S().GetAllDependenciesByUrl(name);
    if (depends && !depends->empty()) res->m_DependResList = *depends;
    return res;
}

std::shared_ptr<AssetBundle> AssetBundleRes::assetBundle() const {
    const auto* bundle = std::any_cast<std::shared_ptr<AssetBundle>>(&asset());
    return bundle ? *bundle : nullptr;
}

// Shared end of both load paths. The bundle is stored before the state turns ready, so code that
// sees kReady also finds the bundle. The count raised here is lowered in OnReleaseRes.
void AssetBundleRes::Loaded(std::shared_ptr<AssetBundle> bundle) {
    SetAsset(std::move(bundle));
    ++s_ActiveCount;
    SetResState(eResState::kReady);
}

bool AssetBundleRes::LoadSync() {
    if (!CheckLoadAble()) return false;
    SetResState(eResState::kLoading);
    // A synchronous load sets the flag back to true, which undoes an earlier UnloadImage(false).
    m_UnloadFlag = true;
    std::shared_ptr<AssetBundle> bundle = AssetBundle::LoadFromFile(ProjectPathConfig::AssetBundleName2Url(name()));
    if (!bundle) {
        Log::e("Failed Load AssetBundle:" + name());
        OnResLoadFaild();
        return false;
    }
    Loaded(std::move(bundle));
    return true;
}

void AssetBundleRes::LoadAsync() {
    if (!CheckLoadAble()) return;
    SetResState(eResState::kLoading);
    PostToQueue();
}

engine::Routine AssetBundleRes::StartIEnumeratorTask(std::function<void()> finish) {
    return LoadRoutine(std::static_pointer_cast<AssetBundleRes>(shared_from_this()), std::move(finish));
}

// Static, with the resource passed as a shared pointer by value: the coroutine frame owns it, so
// the object outlives the wait even if others let go. Every path ends by calling finish.
engine::Routine AssetBundleRes::LoadRoutine(std::shared_ptr<AssetBundleRes> self, std::function<void()> finish) {
    // Nobody holds the resource any more by the time its turn comes, so the file is not read and
    // the load ends as failed.
    if (self->refCount() <= 0) {
        self->OnResLoadFaild();
        finish();
        co_return;
    }
    // The file is read in a later frame, as a platform request would complete.
    co_await engine::NextFrame{};
    std::shared_ptr<AssetBundle> bundle =
        AssetBundle::LoadFromFile(ProjectPathConfig::AssetBundleName2Url(self->name()));
    if (bundle) {
        self->Loaded(std::move(bundle));
    } else {
        // A finished request without a bundle is a failure, as in the synchronous load.
        Log::e("AssetBundleCreateRequest Not Done! Path:" + self->name());
        self->OnResLoadFaild();
    }
    finish();
}

bool AssetBundleRes::UnloadImage(bool flag) {
    if (assetBundle()) m_UnloadFlag = flag;
    return true;
}

// Held weakly, so a bundle does not keep its assets alive; those gone by the time of the unload
// fail to lock and are skipped.
void AssetBundleRes::NoteTaken(const std::shared_ptr<AssetRes>& taker) { m_Takers.push_back(taker); }

void AssetBundleRes::OnReleaseRes() {
    // Without a bundle there is nothing to give back; the check also keeps s_ActiveCount from
    // being lowered for a load that never succeeded.
    if (!assetBundle()) return;
    // Moved out first, so the member is already empty while the takers are being told. With
    // m_UnloadFlag false they are not told and keep their assets.
    std::vector<std::weak_ptr<AssetRes>> takers = std::move(m_Takers);
    m_Takers.clear();
    if (m_UnloadFlag)
        for (const auto& taker : takers)
            if (std::shared_ptr<AssetRes> res = taker.lock()) res->OnTakenFromUnloaded(*this);
    SetAsset({});
    --s_ActiveCount;
}

// Puts back the defaults for the next name, which would otherwise inherit the dependencies, takers
// and unload flag of the last one.
void AssetBundleRes::OnCacheReset() {
    AbstractRes::OnCacheReset();
    m_DependResList.reset();
    m_Takers.clear();
    m_UnloadFlag = true;
}

// Each kind has its own override so that *this reaches the strategy as its concrete type; from a
// shared base method it would arrive as the base type.
void AssetBundleRes::AcceptLoaderStrategySync(IResLoader& loader, IResLoaderStrategy& strategy) {
    strategy.OnSyncLoadFinish(loader, *this);
}

void AssetBundleRes::AcceptLoaderStrategyAsync(IResLoader& loader, IResLoaderStrategy& strategy) {
    strategy.OnAsyncLoadFinish(loader, *this);
}

// ---- AssetRes

std::shared_ptr<AssetRes> AssetRes::Allocate(std::string_view name) {
    std::shared_ptr<AssetRes> res = Take(name);
    if (res) res->PrepareBundle();
    return res;
}

// On either early return m_AssetBundleArray stays unset: LoadSync then returns false, and
// LoadAsync reports a failure.
void AssetRes::PrepareBundle() {
    const AssetData* data = AssetDataTable::S().GetAssetData(name());
    if (!data) {
        Log::e("Not Find AssetData For Asset:" + name());
        return;
    }
    const std::string* bundle = AssetDataTable::S().GetAssetBundleName(name(), data->m_AbIndex);
    if (!bundle || bundle->empty()) {
        Log::e("Not Find AssetBundle In Config:" + std::to_string(data->m_AbIndex));
        return;
    }
    // The one-element list serves both as the bundle name and as the dependency list returned by
    // GetDependResList.
    m_AssetBundleArray = std::vector<std::string>{*bundle};
}

// Reads assetBundleName() without a check, so callers must first make sure it is set. A registered
// resource whose bundle is not loaded counts as not found.
std::shared_ptr<AssetBundleRes> AssetRes::LoadedBundle() const {
    ResMgr* mgr = ResMgr::S();
    std::shared_ptr<AssetBundleRes> bundle = mgr ? mgr->GetRes<AssetBundleRes>(*assetBundleName()) : nullptr;
    if (bundle && bundle->assetBundle()) return bundle;
    Log::e("Failed to Load Asset, Not Find AssetBundleImage:" + *assetBundleName());
    return nullptr;
}

bool AssetRes::LoadSync() {
    if (!CheckLoadAble() || !assetBundleName() || assetBundleName()->empty()) return false;
    std::shared_ptr<AssetBundleRes> bundle = LoadedBundle();
    // Leaves before the state is touched, so a later try can succeed once the bundle is loaded.
    if (!bundle) return false;
    SetResState(eResState::kLoading);
    HoldDependRes();
    std::any loaded = bundle->assetBundle()->LoadAsset(name());
    // Released before the result is looked at, so the failure exit below stays paired with
    // HoldDependRes as well.
    UnHoldDependRes();
    if (!loaded.has_value()) {
        Log::e("Failed Load Asset:" + name());
        OnResLoadFaild();
        return false;
    }
    SetAsset(std::move(loaded));
    Took(*bundle);
    SetResState(eResState::kReady);
    return true;
}

void AssetRes::LoadAsync() {
    if (!CheckLoadAble()) return;
    // Without a bundle nothing would ever finish the load, and a loader would wait for ever.
    if (!assetBundleName() || assetBundleName()->empty()) {
        OnResLoadFaild();
        return;
    }
    SetResState(eResState::kLoading);
    PostToQueue();
}

engine::Routine AssetRes::StartIEnumeratorTask(std::function<void()> finish) {
    return LoadRoutine(std::static_pointer_cast<AssetRes>(shared_from_this()), std::move(finish));
}

engine::Routine AssetRes::LoadRoutine(std::shared_ptr<AssetRes> self, std::function<void()> finish) {
    // Without holders the bundle is not even looked up, which also avoids an error message for a
    // load nobody wants.
    std::shared_ptr<AssetBundleRes> bundle = self->refCount() > 0 ? self->LoadedBundle() : nullptr;
    if (!bundle) {
        self->OnResLoadFaild();
        finish();
        co_return;
    }
    self->HoldDependRes();
    co_await engine::NextFrame{};
    // The shared pointer keeps the bundle resource alive over the wait, but not the bundle inside
    // it, which may have been released in between. That case gives an empty value and is treated
    // as a failed load.
    std::any loaded = bundle->assetBundle() ? bundle->assetBundle()->LoadAsset(self->name()) : std::any();
    self->UnHoldDependRes();
    // The last holder may have let go during the wait; the loaded object is then discarded rather
    // than stored in an unheld resource.
    if (self->refCount() <= 0) {
        self->OnResLoadFaild();
    } else if (!loaded.has_value()) {
        Log::e("Failed Load Asset:" + self->name());
        self->OnResLoadFaild();
    } else {
        self->SetAsset(std::move(loaded));
        self->Took(*bundle);
        self->SetResState(eResState::kReady);
    }
    finish();
}

void AssetRes::Took(AssetBundleRes& bundle) {
    // Only the address is kept and it is only compared, never followed. The bundle gets its note
    // in return, so the two sides must be set together.
    m_TakenFrom = &bundle;
    bundle.NoteTaken(std::static_pointer_cast<AssetRes>(shared_from_this()));
}

void AssetRes::OnTakenFromUnloaded(const AssetBundleRes& bundle) {
    // A bundle's notes are not removed when an asset lets go, so one may come from a bundle this
    // asset no longer uses. Such calls must leave the present asset alone.
    if (m_TakenFrom != &bundle || !asset().has_value()) return;
    m_TakenFrom = nullptr;
    SetAsset({});
    SetResState(eResState::kWaiting);
}

void AssetRes::OnReleaseRes() {
    // Forgetting the bundle here makes its later unload pass this resource by.
    m_TakenFrom = nullptr;
    BaseRes::OnReleaseRes();
}

void AssetRes::OnCacheReset() {
    AbstractRes::OnCacheReset();
    m_AssetBundleArray.reset();
    m_TakenFrom = nullptr;
}

void AssetRes::AcceptLoaderStrategySync(IResLoader& loader, IResLoaderStrategy& strategy) {
    strategy.OnSyncLoadFinish(loader, *this);
}

void AssetRes::AcceptLoaderStrategyAsync(IResLoader& loader, IResLoaderStrategy& strategy) {
    strategy.OnAsyncLoadFinish(loader, *this);
}

// ---- SceneRes

std::shared_ptr<SceneRes> SceneRes::Allocate(std::string_view name) {
    // Take, as inherited, would hand out a plain AssetRes from the AssetRes pool, so the scene
    // uses its own pool, the same one Recycle2Cache returns it to.
    std::shared_ptr<SceneRes> res = ObjectPool<SceneRes>::S().Allocate();
    if (!res) return nullptr;
    res->SetName(std::string(name));
    res->PrepareBundle();
    return res;
}

void SceneRes::LoadAsync() {
    // LoadSync can return false without telling anyone, so the failure is reported here.
    // CheckLoadAble comes first because a resource that refuses to load is not a failed one.
    if (CheckLoadAble() && !LoadSync()) OnResLoadFaild();
}

bool SceneRes::LoadSync() {
    if (!CheckLoadAble() || !assetBundleName() || assetBundleName()->empty()) return false;
    if (!LoadedBundle()) return false;
    // No asset is set: a ready scene still has an empty asset().
    SetResState(eResState::kReady);
    return true;
}

// ---- InternalRes

std::any InternalRes::LoadFromResources() const {
    std::optional<std::filesystem::path> file = engine::Resources::Locate(name());
    if (!file) return {};
    std::vector<std::uint8_t> bytes = engine::ReadFileBytes(file->string());
    // Tells a failed read from a file that is really empty. No bytes from a 12-byte file is a
    // failure; no bytes from a 0-byte file goes on to AssetFromBytes.
    if (bytes.empty() && std::filesystem::file_size(*file) != 0) return {};
    return AssetFromBytes(file->string(), bytes);
}

bool InternalRes::LoadSync() {
    if (!CheckLoadAble() || name().empty()) return false;
    SetResState(eResState::kLoading);
    std::any loaded = LoadFromResources();
    if (!loaded.has_value()) {
        Log::e("Failed to Load Asset From Resources:" + path());
        OnResLoadFaild();
        return false;
    }
    SetAsset(std::move(loaded));
    SetResState(eResState::kReady);
    return true;
}

void InternalRes::LoadAsync() {
    if (!CheckLoadAble() || name().empty()) return;
    SetResState(eResState::kLoading);
    PostToQueue();
}

engine::Routine InternalRes::StartIEnumeratorTask(std::function<void()> finish) {
    return LoadRoutine(std::static_pointer_cast<InternalRes>(shared_from_this()), std::move(finish));
}

// Works as the bundle's routine does: self keeps the object alive over the wait, and finish is
// called on each way out.
engine::Routine InternalRes::LoadRoutine(std::shared_ptr<InternalRes> self, std::function<void()> finish) {
    if (self->refCount() <= 0) {
        self->OnResLoadFaild();
        finish();
        co_return;
    }
    co_await engine::NextFrame{};
    std::any loaded = self->LoadFromResources();
    if (loaded.has_value()) {
        self->SetAsset(std::move(loaded));
        self->SetResState(eResState::kReady);
    } else {
        // A missing built-in resource fails here as it does in the synchronous load.
        Log::e("Failed to Load Resources:" + self->name());
        self->OnResLoadFaild();
    }
    finish();
}

void InternalRes::AcceptLoaderStrategySync(IResLoader& loader, IResLoaderStrategy& strategy) {
    strategy.OnSyncLoadFinish(loader, *this);
}

void InternalRes::AcceptLoaderStrategyAsync(IResLoader& loader, IResLoaderStrategy& strategy) {
    strategy.OnAsyncLoadFinish(loader, *this);
}

} // namespace QX
