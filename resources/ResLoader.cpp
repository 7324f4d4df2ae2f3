/*
 * Gathers resources by name, holds one reference to each and loads them at once or in dependency
 * order. Add2Load fills m_ResArray, the held resources, and m_WaitLoadList, those still to load.
 * DoLoadAsync moves entries whose dependencies are done to m_StartedList, and OnResLoadFinish
 * takes them off and looks for more. m_LoadingCount equals the waiting plus the started entries,
 * so any code that removes one must lower it; at zero the completion listener runs. Release,
 * recycling and destruction give the references back.
 */
#include "resources/ResLoader.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "framework/Log.h"
#include "framework/Singleton.h"
#include "resources/ResMgr.h"

namespace QX {

namespace {

// Compares addresses, and &*entry gives one for raw and shared pointers alike, so the same helper
// serves both kinds of list. Removes the first match only.
template <typename List, typename Item>
bool EraseOne(List& list, const Item* item) {
    auto found = std::find_if(list.begin(), list.end(), [item](const auto& entry) { return &*entry == item; });
    if (found == list.end()) return false;
    list.erase(found);
    return true;
}

void MarkResMapDirty() {
    if (ResMgr* mgr = ResMgr::S()) mgr->SetResMapDirty();
}

} // namespace

std::vector<ResLoader*>& ResLoader::ActiveLoaders() {
    // Never destroyed: loaders may still be freed while the process exits.
    static auto* loaders = new std::vector<ResLoader*>();
    return *loaders;
}

ResLoader::~ResLoader() {
    // A loader dropped without going back to its pool lets go as a recycled one does, while
    // an engine runs; once the process is ending there is nobody left to tell.
    EraseOne(ActiveLoaders(), this);
    if (engine::Engine::TryCurrent() && !MonoSingleton::isApplicationQuit()) ReleaseHeld();
}

std::shared_ptr<ResLoader> ResLoader::Allocate(std::string name, std::shared_ptr<IResLoaderStrategy> strategy) {
    std::shared_ptr<ResLoader> loader = ObjectPool<ResLoader>::S().Allocate();
    if (!loader) return nullptr;
    loader->m_LoaderName = std::move(name);
    // Only the raw pointer is listed, so the loader must take itself off again, which OnCacheReset
    // and the destructor both do.
    ActiveLoaders().push_back(loader.get());
    loader->SetStrategy(std::move(strategy));
    return loader;
}

void ResLoader::SetStrategy(std::shared_ptr<IResLoaderStrategy> strategy) {
    static const std::shared_ptr<IResLoaderStrategy> s_DefaultStrategy = std::make_shared<DefaultLoaderStrategy>();
    // The default is one object shared by the loaders; null selects it, so m_Strategy can be used
    // without a check after this.
    m_Strategy = strategy ? std::move(strategy) : s_DefaultStrategy;
}

std::shared_ptr<AbstractRes> ResLoader::FindHeld(std::string_view name) const {
    for (auto it = m_ResArray.rbegin(); it != m_ResArray.rend(); ++it) {
        if ((*it)->name() == name) return *it;
    }
    return nullptr;
}

// Returns true when the loader holds the resource afterwards, whether new or held before, and
// false for an empty name or one ResMgr cannot supply. Nothing is loaded yet.
bool ResLoader::Add2Load(std::string_view name, ResListener listener, bool lastOrder) {
    if (name.empty()) {
        Log::e("Res Name Is Null.");
        return false;
    }
    std::shared_ptr<AbstractRes> res = FindHeld(name);
    const bool held = res != nullptr;
    if (!held) {
        ResMgr* mgr = ResMgr::S();
        res = mgr ? mgr->GetRes(name, true) : nullptr;
        if (!res) return false;
    }
    if (listener) {
        // Recorded before the listener is moved away; the record is what later lets
        // RemoveCallbackRecords unregister it.
        m_CallbackRecardList.push_back({listener, res});
        res->RegisteResListener(std::move(listener));
    }
    // A name held already gets its extra listener but no second reference, and it is not counted
    // again.
    if (held) return true;
    // Dependencies are added before the resource itself. When entries are queued at the back, a
    // bundle so comes ahead of its asset, which LoadSync relies on because it loads strictly in
    // list order.
    if (const std::vector<std::string>* depends = res->GetDependResList()) {
        for (const std::string& depend : *depends) Add2Load(depend);
    }
    AddRes2Array(res, lastOrder);
    return true;
}

void ResLoader::Add2Load(const std::vector<std::string>& names) {
    // Goes from the last name to the first: a, b, c are added as c, b, a.
    for (auto it = names.rbegin(); it != names.rend(); ++it) Add2Load(*it);
}

void ResLoader::AddRes2Array(const std::shared_ptr<AbstractRes>& res, bool lastOrder) {
    // Keeps the rule of one entry and one AddRef per resource, matched by one SubRef on release.
    if (std::find(m_ResArray.begin(), m_ResArray.end(), res) != m_ResArray.end()) return;
    res->AddRef();
    m_ResArray.push_back(res);
    // A resource that is ready already is held but not queued, so it does not count as pending.
    if (isReady(res->resState())) return;
    ++m_LoadingCount;
    if (lastOrder) {
        m_WaitLoadList.push_back(res);
    } else {
        m_WaitLoadList.push_front(res);
    }
}

void ResLoader::LoadSync() {
    while (!m_WaitLoadList.empty()) {
        std::shared_ptr<AbstractRes> res = std::move(m_WaitLoadList.front());
        m_WaitLoadList.pop_front();
        // Lowered before the load and whatever its outcome: a failed resource leaves the queue
        // too, and only a successful one reaches the strategy.
        --m_LoadingCount;
        if (res->LoadSync()) res->AcceptLoaderStrategySync(*this, *m_Strategy);
    }
    m_Strategy->OnAllTaskFinish(*this);
}

std::any ResLoader::LoadSync(std::string_view name) {
    Add2Load(name);
    // Loads everything still waiting in this loader, not only the given name.
    LoadSync();
    ResMgr* mgr = ResMgr::S();
    std::shared_ptr<AbstractRes> res = mgr ? mgr->GetRes(name, false) : nullptr;
    if (!res) {
        Log::e("Failed to Load Res:" + std::string(name));
        return {};
    }
    return res->asset();
}

void ResLoader::LoadAsync(std::function<void()> listener) {
    // Replaces a listener still waiting from an earlier call; the earlier one is then not called.
    m_Listener = std::move(listener);
    DoLoadAsync();
}

ResListener ResLoader::FinishListener() {
    // The loader is named as the owner, the same key LoaderUnRegisteListener(this) is given when
    // the resource is released.
    return {this, [this](bool ok, AbstractRes& res) { OnResLoadFinish(ok, res); }};
}

void ResLoader::CallListener() {
    // Taken out before the call, so a listener that starts another LoadAsync can set a new one
    // without losing it. The member is then cleared because a moved-from function has no defined
    // content.
    std::function<void()> listener = std::move(m_Listener);
    m_Listener = nullptr;
    if (listener) listener();
}

void ResLoader::DoLoadAsync() {
    // With nothing pending the listener runs before LoadAsync returns, so callers must be ready
    // for that.
    if (m_LoadingCount == 0) {
        CallListener();
        return;
    }
    // Starting a load can finish it at once and re-enter this walk, so each pass restarts
    // from the front after starting one resource.
    for (bool started = true; started;) {
        started = false;
        for (auto it = m_WaitLoadList.begin(); it != m_WaitLoadList.end(); ++it) {
            // Stays in the list and is tried again when another started resource finishes.
            if (!(*it)->IsDependResLoadFinish()) continue;
            std::shared_ptr<AbstractRes> res = *it;
            m_WaitLoadList.erase(it);
            if (isReady(res->resState())) {
                // It became ready since it was queued, for instance through another loader, so no
                // listener is needed.
                --m_LoadingCount;
            } else {
                // Must come before LoadAsync: an asset without a bundle fails inside that call,
                // and OnResLoadFinish ignores resources that are not in this list.
                m_StartedList.push_back(res.get());
                res->LoaderRegisteListener(FinishListener());
                res->LoadAsync();
            }
            started = true;
            break;
        }
    }
    // A nested call may have reached zero and run the listener already; CallListener then finds
    // none and does nothing.
    if (m_LoadingCount == 0) CallListener();
}

// Success and failure count alike, so one failed resource does not hold up the rest. With a bundle
// and its asset queued the count is 2: the bundle's end makes it 1 and starts the asset, and the
// asset's end makes it 0 and calls the listener.
void ResLoader::OnResLoadFinish(bool, AbstractRes& res) {
    if (!RemoveFromStarted(res)) return;
    --m_LoadingCount;
    res.AcceptLoaderStrategyAsync(*this, *m_Strategy);
    if (m_LoadingCount == 0) {
        m_CallbackRecardList.clear();
        m_Strategy->OnAllTaskFinish(*this);
        CallListener();
    } else {
        DoLoadAsync();
    }
}

bool ResLoader::RemoveFromWaiting(const AbstractRes& res) { return EraseOne(m_WaitLoadList, &res); }

bool ResLoader::RemoveFromStarted(const AbstractRes& res) {
    auto found = std::find(m_StartedList.begin(), m_StartedList.end(), &res);
    if (found == m_StartedList.end()) return false;
    m_StartedList.erase(found);
    return true;
}

void ResLoader::DropPending() {
    // Releasing the last pending resource drops the completion listener without calling it.
    if (--m_LoadingCount == 0) m_Listener = nullptr;
}

void ResLoader::ReleaseRes(std::string_view name) {
    if (name.empty()) return;
    ResMgr* mgr = ResMgr::S();
    std::shared_ptr<AbstractRes> res = mgr ? mgr->GetRes(name, false) : nullptr;
    if (!res) return;
    // A resource still loading for this loader counts as pending too, or the completion
    // listener would wait for it for ever.
    if (RemoveFromWaiting(*res) || RemoveFromStarted(*res)) DropPending();
    auto held = std::find(m_ResArray.begin(), m_ResArray.end(), res);
    // Only a reference this loader took may be given back; a resource known to ResMgr but not held
    // here is left as it is.
    if (held == m_ResArray.end()) return;
    m_ResArray.erase(held);
    res->LoaderUnRegisteListener(this);
    res->SubRef();
    MarkResMapDirty();
}

void ResLoader::ReleaseRes(const std::vector<std::string>& names) {
    for (auto it = names.rbegin(); it != names.rend(); ++it) ReleaseRes(*it);
}

void ResLoader::ReleaseHeld() {
    // Pending work is forgotten before any reference goes, so a callback set off by SubRef finds a
    // loader with nothing left to finish.
    m_Listener = nullptr;
    m_LoadingCount = 0;
    m_WaitLoadList.clear();
    m_StartedList.clear();
    if (!m_ResArray.empty()) {
        std::vector<std::shared_ptr<AbstractRes>> held = std::move(m_ResArray);
        m_ResArray.clear();
        for (const auto& res : held) {
            res->LoaderUnRegisteListener(this);
            res->SubRef();
        }
        MarkResMapDirty();
    }
    // Comes after the references are given back, which is fine because each record owns its
    // resource through a shared pointer.
    RemoveCallbackRecords(nullptr);
}

void ResLoader::RemoveCallbackRecords(const AbstractRes* only) {
    // Null for only means every record. Counting down keeps the index right after an erase: with
    // three records, erasing index 1 moves the last one to 1, which was visited already, and the
    // walk goes on at 0.
    for (std::size_t i = m_CallbackRecardList.size(); i-- > 0;) {
        CallbackRecord& record = m_CallbackRecardList[i];
        if (only && record.res.get() != only) continue;
        record.res->UnRegisteResListener(record.listener.owner);
        m_CallbackRecardList.erase(m_CallbackRecardList.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void ResLoader::ReleaseAllRes() {
    if (MonoSingleton::isApplicationQuit()) return;
    ReleaseHeld();
}

void ResLoader::UnloadImage(bool flag) {
    bool released = false;
    for (std::size_t i = m_ResArray.size(); i-- > 0;) {
        // A copy, because the entry is erased below while the resource is still in use. Resources
        // that answer false stay held.
        std::shared_ptr<AbstractRes> res = m_ResArray[i];
        if (!res->UnloadImage(flag)) continue;
        if (RemoveFromWaiting(*res) || RemoveFromStarted(*res)) --m_LoadingCount;
        RemoveCallbackRecords(res.get());
        res->LoaderUnRegisteListener(this);
        res->SubRef();
        m_ResArray.erase(m_ResArray.begin() + static_cast<std::ptrdiff_t>(i));
        released = true;
    }
    if (released) MarkResMapDirty();
}

void ResLoader::Recycle2Cache() { ObjectPool<ResLoader>::S().Recycle(shared_from_this()); }

void ResLoader::OnCacheReset() {
    // Takes a pooled loader out of the state dump; Allocate lists it again.
    EraseOne(ActiveLoaders(), this);
    if (!MonoSingleton::isApplicationQuit()) ReleaseHeld();
}

float ResLoader::progress() const {
    if (m_WaitLoadList.empty()) return 1;
    const float count = static_cast<float>(m_ResArray.size());
    // Pending resources count as undone, then waiting ones add their own share. With 4 held and 2
    // waiting at 0.5 and 0, this is 0.5 + 0.125 = 0.625. The count cannot be zero here, since a
    // waiting resource is also a held one.
    float done = (count - static_cast<float>(m_LoadingCount)) / count;
    for (const auto& res : m_WaitLoadList) done += res->progress() / count;
    return done;
}

bool ResLoader::IsAllResLoadSuccess() const {
    // True for a loader that holds nothing.
    return std::all_of(m_ResArray.rbegin(), m_ResArray.rend(),
                       [](const auto& res) { return isReady(res->resState()); });
}

void ResLoader::Dump() const {
    for (const auto& res : m_ResArray) Log::i(res->name());
}

void ResLoader::DumpAllResLoaderState() {
    std::string text = "## BEGIN DUMP ALL ResLoader State\n# ActiveCount:" + std::to_string(activeResLoaderCount());
    for (const ResLoader* loader : ActiveLoaders()) text += "\n    #LoaderName:" + loader->m_LoaderName;
    text += "\n## END DUMP ALL ResLoader State";
    Log::i(text);
}

} // namespace QX
