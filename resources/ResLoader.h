#pragma once
// The handle through which users load and release resources: it collects names with their
// dependencies (dependencies first), holds one reference on each, loads them synchronously
// in order or asynchronously through the resource manager's queue, reports completion once,
// and releases everything in one call. Pooled and named.
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/ObjectPool.h"
#include "resources/Res.h"

namespace QX {

class IResLoader {
public:
    virtual ~IResLoader() = default;
    virtual bool Add2Load(std::string_view name, ResListener listener = {}, bool lastOrder = true) = 0;
    virtual void ReleaseAllRes() = 0;
    virtual void UnloadImage(bool flag) = 0;
};

// Told of each finished resource, by kind, and of the end of a loader's work. Every member
// does nothing unless overridden.
class IResLoaderStrategy {
public:
    virtual ~IResLoaderStrategy() = default;
    virtual void OnAllTaskFinish(IResLoader&) {}
    virtual void OnSyncLoadFinish(IResLoader&, AbstractRes&) {}
    virtual void OnSyncLoadFinish(IResLoader&, AssetBundleRes&) {}
    virtual void OnSyncLoadFinish(IResLoader&, AssetRes&) {}
    virtual void OnSyncLoadFinish(IResLoader&, InternalRes&) {}
    virtual void OnAsyncLoadFinish(IResLoader&, AbstractRes&) {}
    virtual void OnAsyncLoadFinish(IResLoader&, AssetBundleRes&) {}
    virtual void OnAsyncLoadFinish(IResLoader&, AssetRes&) {}
    virtual void OnAsyncLoadFinish(IResLoader&, InternalRes&) {}
};

class DefaultLoaderStrategy : public IResLoaderStrategy {};

class ResLoader : public IResLoader,
                  public ICacheAble,
                  public ICacheType,
                  public std::enable_shared_from_this<ResLoader> {
public:
    // A loader from the pool; without a strategy the default one is used.
    static std::shared_ptr<ResLoader> Allocate(std::string name,
                                               std::shared_ptr<IResLoaderStrategy> strategy = nullptr);
    ~ResLoader() override;
    static int activeResLoaderCount() { return static_cast<int>(ActiveLoaders().size()); }
    static void DumpAllResLoaderState();

    bool Add2Load(std::string_view name, ResListener listener = {}, bool lastOrder = true) override;
    // Each name from the last to the first.
    void Add2Load(const std::vector<std::string>& names);
    void LoadSync();
    // The loaded asset of the name, empty when it did not load.
    std::any LoadSync(std::string_view name);
    void LoadAsync(std::function<void()> listener = {});
    void ReleaseRes(std::string_view name);
    // Each name from the last to the first.
    void ReleaseRes(const std::vector<std::string>& names);
    void ReleaseAllRes() override;
    void UnloadImage(bool flag) override;
    void Recycle2Cache() override;
    void OnCacheReset() override;
    void Dispose() { ReleaseAllRes(); }

    float progress() const;
    bool IsAllResLoadSuccess() const;
    const std::string& loaderName() const { return m_LoaderName; }
    int loadingCount() const { return m_LoadingCount; }
    void Dump() const;

private:
    struct CallbackRecord {
        ResListener listener;
        std::shared_ptr<AbstractRes> res;
    };

    static std::vector<ResLoader*>& ActiveLoaders();
    void SetStrategy(std::shared_ptr<IResLoaderStrategy> strategy);
    void AddRes2Array(const std::shared_ptr<AbstractRes>& res, bool lastOrder);
    void DoLoadAsync();
    void OnResLoadFinish(bool ok, AbstractRes& res);
    ResListener FinishListener();
    // Takes the completion listener away and calls it when set.
    void CallListener();
    bool RemoveFromWaiting(const AbstractRes& res);
    bool RemoveFromStarted(const AbstractRes& res);
    // One fewer resource to wait for; at none the completion listener is dropped uncalled.
    void DropPending();
    void ReleaseHeld();
    void RemoveCallbackRecords(const AbstractRes* only);
    std::shared_ptr<AbstractRes> FindHeld(std::string_view name) const;

    std::vector<std::shared_ptr<AbstractRes>> m_ResArray;
    std::deque<std::shared_ptr<AbstractRes>> m_WaitLoadList;
    // Resources whose asynchronous load this loader started and has not heard the end of.
    std::vector<const AbstractRes*> m_StartedList;
    std::function<void()> m_Listener;
    std::shared_ptr<IResLoaderStrategy> m_Strategy;
    int m_LoadingCount = 0;
    std::vector<CallbackRecord> m_CallbackRecardList;
    std::string m_LoaderName;
};

} // namespace QX
