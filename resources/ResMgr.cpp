/*
 * Registers resources by name, runs posted loads as coroutines and sweeps out what nobody holds.
 * GetRes enters a new resource in both a map, for lookup, and a list, for the sweep, and the two
 * must stay in step. Finished tasks pull the next one from the queue.
 */
#include "resources/ResMgr.h"

#include "framework/Log.h"
#include "resources/LoadedAsset.h"
#include "resources/PlatformPreferences.h"
#include "resources/ResFactory.h"
#include "resources/ResKinds.h"

namespace QX {

std::shared_ptr<AbstractRes> ResMgr::GetRes(std::string_view name, bool createNew) {
    auto found = m_ResDictionary.find(std::string(name));
    if (found != m_ResDictionary.end()) return found->second;
    if (!createNew) return nullptr;
    std::shared_ptr<AbstractRes> res = ResFactory::Create(name);
    if (!res) return nullptr;
    // RemoveUnusedRes erases this entry by res->name(), so that must equal the name asked for
    // here.
    m_ResDictionary.emplace(std::string(name), res);
    m_ResList.push_back(res);
    return res;
}

void ResMgr::PostIEnumeratorTask(std::shared_ptr<IEnumeratorTask> task) {
    if (!task) return;
    m_IEnumeratorTaskStack.push_back(std::move(task));
    TryStartNextIEnumeratorTask();
}

void ResMgr::TryStartNextIEnumeratorTask() {
    if (m_IEnumeratorTaskStack.empty() || m_CurrentCoroutineCount >= m_MaxCoroutineCount) return;
    std::shared_ptr<IEnumeratorTask> task = std::move(m_IEnumeratorTaskStack.front());
    m_IEnumeratorTaskStack.pop_front();
    // Counted before the start, so a task that finishes inside StartCoroutine lowers a count that
    // already includes it.
    ++m_CurrentCoroutineCount;
    engine::StartCoroutine(*this, task->StartIEnumeratorTask([this] { OnIEnumeratorTaskFinish(); }));
}

void ResMgr::OnIEnumeratorTaskFinish() {
    --m_CurrentCoroutineCount;
    TryStartNextIEnumeratorTask();
}

void ResMgr::Update() {
    if (m_IsWorking && m_IsResMapDirty) RemoveUnusedRes();
}

void ResMgr::RemoveUnusedRes() {
    // Cleared first, so a SetResMapDirty made during the sweep holds for the next Update.
    m_IsResMapDirty = false;
    // Runs backwards so an erase shifts just the entries already visited; three entries are
    // visited as 2, 1, 0.
    for (std::size_t i = m_ResList.size(); i-- > 0;) {
        // This copy keeps the resource alive through both erases until Recycle2Cache.
        std::shared_ptr<AbstractRes> res = m_ResList[i];
        if (res->refCount() > 0 || res->resState() == eResState::kLoading) continue;
        if (!res->ReleaseRes()) continue;
        m_ResList.erase(m_ResList.begin() + static_cast<std::ptrdiff_t>(i));
        m_ResDictionary.erase(res->name());
        res->Recycle2Cache();
    }
}

void ResMgr::InitResMgr() {
    Log::i("Init[ResMgr]");
    UseRenderAssetsByName();
    PlatformPreferences preferences;
    ABTableReload::ReloadABTable(preferences);
}

void ResMgr::Dump() const {
    std::string text =
        "## BEGIN DUMP ALL AssetBundle State\n# ActiveCount:" + std::to_string(AssetBundleRes::activeCount());
    for (const auto& res : m_ResList) {
        if (std::dynamic_pointer_cast<AssetBundleRes>(res)) text += "\n    #ABName:" + res->name();
    }
    text += "\n## END DUMP ALL AssetBundle State";
    Log::i(text);
}

} // namespace QX
