#pragma once
// The resource kinds loaded from files: bundles, assets and scenes inside bundles (through
// the asset-bundle index) and built-in resources ("Resources/...").
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "resources/AssetBundle.h"
#include "resources/Res.h"

namespace QX {

// A kind taken from and returned to a pool of its own.
template <typename Kind, typename Base>
class PooledRes : public Base {
public:
    static std::shared_ptr<Kind> Take(std::string_view name) {
        std::shared_ptr<Kind> res = ObjectPool<Kind>::S().Allocate();
        if (res) res->SetName(std::string(name));
        return res;
    }
    void Recycle2Cache() override {
        ObjectPool<Kind>::S().Recycle(std::static_pointer_cast<Kind>(this->shared_from_this()));
    }
};

class AssetRes;

class AssetBundleRes : public PooledRes<AssetBundleRes, AbstractRes> {
public:
    static std::shared_ptr<AssetBundleRes> Allocate(std::string_view name);
    // Bundles loaded now.
    static int activeCount() { return s_ActiveCount; }

    std::shared_ptr<AssetBundle> assetBundle() const;
    bool LoadSync() override;
    void LoadAsync() override;
    // While a bundle is loaded, stores whether its unload also destroys the objects taken
    // from it (true) or leaves them to their resources (false); always true, so that its
    // loaders let it go.
    bool UnloadImage(bool flag) override;
    // The asset resource took an object from this bundle.
    void NoteTaken(const std::shared_ptr<AssetRes>& taker);
    const std::vector<std::string>* GetDependResList() const override {
        return m_DependResList ? &*m_DependResList : nullptr;
    }
    void AcceptLoaderStrategySync(IResLoader& loader, IResLoaderStrategy& strategy) override;
    void AcceptLoaderStrategyAsync(IResLoader& loader, IResLoaderStrategy& strategy) override;
    engine::Routine StartIEnumeratorTask(std::function<void()> finish) override;
    void OnCacheReset() override;

protected:
    void OnReleaseRes() override;

private:
    static engine::Routine LoadRoutine(std::shared_ptr<AssetBundleRes> self, std::function<void()> finish);
    void Loaded(std::shared_ptr<AssetBundle> bundle);

    std::optional<std::vector<std::string>> m_DependResList;
    bool m_UnloadFlag = true;
    std::vector<std::weak_ptr<AssetRes>> m_Takers;
    static inline int s_ActiveCount = 0;
};

class AssetRes : public PooledRes<AssetRes, BaseRes> {
public:
    static std::shared_ptr<AssetRes> Allocate(std::string_view name);

    // None when the index does not know the asset.
    const std::string* assetBundleName() const { return m_AssetBundleArray ? &m_AssetBundleArray->front() : nullptr; }
    bool LoadSync() override;
    void LoadAsync() override;
    const std::vector<std::string>* GetDependResList() const override {
        return m_AssetBundleArray ? &*m_AssetBundleArray : nullptr;
    }
    void AcceptLoaderStrategySync(IResLoader& loader, IResLoaderStrategy& strategy) override;
    void AcceptLoaderStrategyAsync(IResLoader& loader, IResLoaderStrategy& strategy) override;
    engine::Routine StartIEnumeratorTask(std::function<void()> finish) override;
    void OnCacheReset() override;
    // Its bundle was unloaded with the objects taken from it: the asset is gone, and a later
    // load takes it again.
    void OnTakenFromUnloaded(const AssetBundleRes& bundle);

protected:
    void OnReleaseRes() override;
    // Looks up the bundle of this asset in the index (logged when unknown).
    void PrepareBundle();
    // The bundle resource when it is registered with a bundle loaded, else none (logged).
    std::shared_ptr<AssetBundleRes> LoadedBundle() const;
    // The held asset came from the bundle, which then destroys it with its own unload.
    void Took(AssetBundleRes& bundle);

private:
    static engine::Routine LoadRoutine(std::shared_ptr<AssetRes> self, std::function<void()> finish);

    std::optional<std::vector<std::string>> m_AssetBundleArray;
    // The bundle resource the held asset came from; none without an asset.
    const AssetBundleRes* m_TakenFrom = nullptr;
};

// A scene inside a bundle; loading only checks that its bundle is loaded, the scene itself
// is opened by the scene manager.
class SceneRes : public AssetRes {
public:
    static std::shared_ptr<SceneRes> Allocate(std::string_view name);
    bool LoadSync() override;
    // The synchronous load; a failure is told to the listeners so that loaders finish.
    void LoadAsync() override;
    void Recycle2Cache() override {
        ObjectPool<SceneRes>::S().Recycle(std::static_pointer_cast<SceneRes>(shared_from_this()));
    }
};

class InternalRes : public PooledRes<InternalRes, BaseRes> {
public:
    static constexpr std::string_view PREFIX_KEY = "Resources/";
    static std::shared_ptr<InternalRes> Allocate(std::string_view name) { return Take(name); }

    // The built-in path: the name without "Resources/".
    std::string path() const { return name().substr(PREFIX_KEY.size()); }
    bool LoadSync() override;
    void LoadAsync() override;
    void AcceptLoaderStrategySync(IResLoader& loader, IResLoaderStrategy& strategy) override;
    void AcceptLoaderStrategyAsync(IResLoader& loader, IResLoaderStrategy& strategy) override;
    engine::Routine StartIEnumeratorTask(std::function<void()> finish) override;

private:
    static engine::Routine LoadRoutine(std::shared_ptr<InternalRes> self, std::function<void()> finish);
    // The built-in resource's asset, empty when there is none.
    std::any LoadFromResources() const;
};

} // namespace QX
