#pragma once
// The registry of live resources by exact name, the queue of asynchronous loads (at most
// eight running at once, started in the order posted) and the per-frame sweep that returns
// unreferenced resources to their pools after a release.
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "framework/Singleton.h"
#include "resources/Res.h"

namespace QX {

class ResMgr : public TMonoSingleton<ResMgr> {
public:
    // The registered resource; with createNew a missing one is made and registered.
    std::shared_ptr<AbstractRes> GetRes(std::string_view name, bool createNew);
    // The registered resource as kind T; never creates.
    template <typename T>
    std::shared_ptr<T> GetRes(std::string_view name) {
        return std::dynamic_pointer_cast<T>(GetRes(name, false));
    }
    // The registered resource's asset when it holds a std::shared_ptr<T>; never loads.
    template <typename T>
    std::shared_ptr<T> GetAsset(std::string_view name) {
        std::shared_ptr<AbstractRes> res = GetRes(name, false);
        const auto* asset = res ? std::any_cast<std::shared_ptr<T>>(&res->asset()) : nullptr;
        return asset ? *asset : nullptr;
    }

    void PostIEnumeratorTask(std::shared_ptr<IEnumeratorTask> task);
    void SetResMapDirty() { m_IsResMapDirty = true; }
    // Logs "Init[ResMgr]" and reloads the asset-bundle index.
    void InitResMgr();

    int totalResCount() const { return static_cast<int>(m_ResList.size()); }
    int currentCoroutineCount() const { return m_CurrentCoroutineCount; }
    // Logs the loaded bundles.
    void Dump() const;

    void Update() override;

private:
    void TryStartNextIEnumeratorTask();
    void OnIEnumeratorTaskFinish();
    void RemoveUnusedRes();

    std::unordered_map<std::string, std::shared_ptr<AbstractRes>> m_ResDictionary;
    std::vector<std::shared_ptr<AbstractRes>> m_ResList;
    int m_CurrentCoroutineCount = 0;
    int m_MaxCoroutineCount = 8;
    std::deque<std::shared_ptr<IEnumeratorTask>> m_IEnumeratorTaskStack;
    bool m_IsWorking = true;
    bool m_IsResMapDirty = false;
};

template <>
struct TMonoSingletonAttribute<ResMgr> {
    static constexpr std::string_view AbsolutePath = "[Tools]/ResMgr";
};

} // namespace QX
