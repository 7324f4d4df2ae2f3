#pragma once
// A resource: one asset loaded by name, with a reference count, a load state and one-shot
// result listeners. Kinds load synchronously or through the resource manager's queue.
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/routine/Routine.h"
#include "framework/ObjectPool.h"

namespace QX {

enum class eResState : std::int16_t { kWaiting = 0, kLoading = 1, kReady = 2, kDisposing = 4 };
inline bool isReady(eResState state) { return state == eResState::kReady; }

class AbstractRes;
class AssetBundleRes;
class AssetRes;
class InternalRes;
class IResLoader;
class IResLoaderStrategy;

// A result listener: called once with the outcome. Listeners of one owner are told apart
// from those of another by the owner key, which unregistering matches.
struct ResListener {
    const void* owner = nullptr;
    std::function<void(bool ok, AbstractRes& res)> call;
    explicit operator bool() const { return static_cast<bool>(call); }
};

class RefCounter {
public:
    virtual ~RefCounter() = default;
    virtual std::int32_t refCount() const { return m_RefCount; }
    virtual void AddRef() { ++m_RefCount; }
    // Only the step from 1 to 0 calls OnZeroRef.
    virtual void SubRef() {
        if (--m_RefCount == 0) OnZeroRef();
    }

protected:
    virtual void OnZeroRef() {}

private:
    std::int32_t m_RefCount = 0;
};

// A routine producer for the resource manager's queue; the routine calls finish exactly once.
class IEnumeratorTask {
public:
    virtual ~IEnumeratorTask() = default;
    virtual engine::Routine StartIEnumeratorTask(std::function<void()> finish) = 0;
};

class IRes {
public:
    virtual ~IRes() = default;
    virtual const std::string& name() const = 0;
    virtual eResState resState() const = 0;
    virtual void SetResState(eResState state) = 0;
    virtual const std::any& asset() const = 0;
    virtual void SetAsset(std::any asset) = 0;
    virtual const std::any& rawAsset() const = 0;
    virtual float progress() const = 0;
    virtual void RegisteResListener(ResListener listener) = 0;
    virtual void UnRegisteResListener(const void* owner) = 0;
    virtual void LoaderRegisteListener(ResListener listener) = 0;
    virtual void LoaderUnRegisteListener(const void* owner) = 0;
    virtual bool UnloadImage(bool flag) = 0;
    virtual bool LoadSync() = 0;
    virtual void LoadAsync() = 0;
    virtual const std::vector<std::string>* GetDependResList() const = 0;
    virtual bool IsDependResLoadFinish() const = 0;
    virtual bool ReleaseRes() = 0;
    virtual void AcceptLoaderStrategySync(IResLoader& loader, IResLoaderStrategy& strategy) = 0;
    virtual void AcceptLoaderStrategyAsync(IResLoader& loader, IResLoaderStrategy& strategy) = 0;
};

class AbstractRes : public RefCounter,
                    public IRes,
                    public ICacheAble,
                    public ICacheType,
                    public IEnumeratorTask,
                    public std::enable_shared_from_this<AbstractRes> {
public:
    const std::string& name() const override { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }
    eResState resState() const override { return m_ResState; }
    // Entering kReady tells the listeners of the success.
    void SetResState(eResState state) override;
    const std::any& asset() const override { return m_Asset; }
    void SetAsset(std::any asset) override { m_Asset = std::move(asset); }
    const std::any& rawAsset() const override { return m_RawAsset; }
    float progress() const override;
    void RegisteResListener(ResListener listener) override { Register(m_ResListener, std::move(listener)); }
    void UnRegisteResListener(const void* owner) override { Unregister(m_ResListener, owner); }
    void LoaderRegisteListener(ResListener listener) override { Register(m_LoaderListener, std::move(listener)); }
    void LoaderUnRegisteListener(const void* owner) override { Unregister(m_LoaderListener, owner); }
    bool UnloadImage(bool) override { return false; }
    bool LoadSync() override { return false; }
    const std::vector<std::string>* GetDependResList() const override { return nullptr; }
    bool IsDependResLoadFinish() const override;
    bool ReleaseRes() override;
    void AcceptLoaderStrategySync(IResLoader& loader, IResLoaderStrategy& strategy) override;
    void AcceptLoaderStrategyAsync(IResLoader& loader, IResLoaderStrategy& strategy) override;
    void OnCacheReset() override;

protected:
    void OnZeroRef() override;
    virtual float CalculateProgress() const { return 0; }
    virtual void OnReleaseRes() {}
    // Load only from kWaiting.
    bool CheckLoadAble() const { return m_ResState == eResState::kWaiting; }
    void NotifyResEvent(bool ok);
    // Back to kWaiting, telling the listeners of the failure.
    void OnResLoadFaild();
    // Posts this resource's routine to the resource manager's queue.
    void PostToQueue();
    void HoldDependRes();
    void UnHoldDependRes();

    std::any m_RawAsset;

private:
    void Register(std::vector<ResListener>& list, ResListener listener);
    static void Unregister(std::vector<ResListener>& list, const void* owner);
    template <typename Visit>
    void ForEachRegisteredDepend(Visit&& visit) const;

    std::string m_Name;
    eResState m_ResState = eResState::kWaiting;
    std::any m_Asset;
    std::vector<ResListener> m_ResListener;
    std::vector<ResListener> m_LoaderListener;
};

// The middle class of the kinds that hold a loaded asset of their own.
class BaseRes : public AbstractRes {
protected:
    void OnReleaseRes() override;
};

} // namespace QX
