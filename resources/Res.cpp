/*
 * Carries a resource through waiting, loading and ready, and tells its listeners how a load ended.
 * Reaching ready notifies them of success, while a failure returns the state to waiting first.
 * Dependencies are looked up by name in the manager each time, and the reference count reaching
 * zero releases a ready asset.
 */
#include "resources/Res.h"

#include <algorithm>

#include "resources/ResLoader.h"
#include "resources/ResMgr.h"

namespace QX {

void AbstractRes::SetResState(eResState state) {
    m_ResState = state;
    if (state == eResState::kReady) NotifyResEvent(true);
}

float AbstractRes::progress() const {
    switch (m_ResState) {
    case eResState::kLoading: return CalculateProgress();
    case eResState::kReady: return 1;
    default: return 0;
    }
}

void AbstractRes::Register(std::vector<ResListener>& list, ResListener listener) {
    if (!listener) return;
    // A ready resource answers before this returns and stores nothing, as no further notice would
    // come for that load.
    if (isReady(m_ResState)) {
        listener.call(true, *this);
        return;
    }
    list.push_back(std::move(listener));
}

void AbstractRes::Unregister(std::vector<ResListener>& list, const void* owner) {
    auto found = std::find_if(list.begin(), list.end(), [owner](const ResListener& l) { return l.owner == owner; });
    if (found != list.end()) list.erase(found);
}

void AbstractRes::NotifyResEvent(bool ok) {
    // Listeners may register again on this resource while being told, so the lists are taken first.
    std::vector<ResListener> users = std::move(m_ResListener);
    m_ResListener.clear();
    for (auto& listener : users) listener.call(ok, *this);
    // Taken only after the user listeners have run, so a loader listener that one of them
    // unregisters is not called.
    std::vector<ResListener> loaders = std::move(m_LoaderListener);
    m_LoaderListener.clear();
    for (auto& listener : loaders) listener.call(ok, *this);
}

void AbstractRes::OnResLoadFaild() {
    // Set before the listeners run, so one of them can start the load again: CheckLoadAble accepts
    // only kWaiting.
    m_ResState = eResState::kWaiting;
    NotifyResEvent(false);
}

// Walks the dependencies from last to first until the visitor returns false. The visitor gets null
// when there is no manager or the lookup gives nothing, so it must check.
template <typename Visit>
void AbstractRes::ForEachRegisteredDepend(Visit&& visit) const {
    const std::vector<std::string>* depends = GetDependResList();
    if (!depends) return;
    ResMgr* mgr = ResMgr::S();
    for (auto it = depends->rbegin(); it != depends->rend(); ++it) {
        std::shared_ptr<AbstractRes> res = mgr ? mgr->GetRes(*it, false) : nullptr;
        if (!visit(res)) return;
    }
}

// True without dependencies; otherwise the first one that is absent or not ready ends the walk
// with false.
bool AbstractRes::IsDependResLoadFinish() const {
    bool finished = true;
    ForEachRegisteredDepend([&finished](const std::shared_ptr<AbstractRes>& res) {
        finished = res && isReady(res->resState());
        return finished;
    });
    return finished;
}

void AbstractRes::HoldDependRes() {
    ForEachRegisteredDepend([](const std::shared_ptr<AbstractRes>& res) {
        if (res) res->AddRef();
        return true;
    });
}

// Pairs with HoldDependRes; a dependency whose last reference this was runs its own OnZeroRef.
void AbstractRes::UnHoldDependRes() {
    ForEachRegisteredDepend([](const std::shared_ptr<AbstractRes>& res) {
        if (res) res->SubRef();
        return true;
    });
}

void AbstractRes::OnZeroRef() {
    // A load under way keeps its listeners, so they still hear the outcome.
    if (m_ResState == eResState::kLoading) return;
    m_ResListener.clear();
    m_LoaderListener.clear();
    if (isReady(m_ResState)) {
        OnReleaseRes();
        m_ResState = eResState::kWaiting;
    }
}

// False means that a load is under way and the asset was not released.
bool AbstractRes::ReleaseRes() {
    m_ResListener.clear();
    m_LoaderListener.clear();
    if (m_ResState == eResState::kLoading) return false;
    if (isReady(m_ResState)) {
        OnReleaseRes();
        m_ResState = eResState::kWaiting;
    }
    return true;
}

void AbstractRes::AcceptLoaderStrategySync(IResLoader& loader, IResLoaderStrategy& strategy) {
    strategy.OnSyncLoadFinish(loader, *this);
}

void AbstractRes::AcceptLoaderStrategyAsync(IResLoader& loader, IResLoaderStrategy& strategy) {
    strategy.OnAsyncLoadFinish(loader, *this);
}

void AbstractRes::OnCacheReset() {
    m_Name.clear();
    m_ResListener.clear();
}

// shared_from_this needs the resource to be owned by a shared_ptr already. Without a manager
// nothing is posted.
void AbstractRes::PostToQueue() {
    if (ResMgr* mgr = ResMgr::S()) mgr->PostIEnumeratorTask(shared_from_this());
}

void BaseRes::OnReleaseRes() { SetAsset({}); }

} // namespace QX
