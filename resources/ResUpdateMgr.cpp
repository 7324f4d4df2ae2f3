/*
 * Takes the registered packages through a check and then an update; both runs share m_IsUpdateing,
 * so they cannot overlap. A check asks the handlers in one loop and ends when the count of answers
 * reaches the list size. An update walks the list by m_UpdateIndex, and the end of one package
 * starts the next. Handlers are made on demand, and a package without one counts as needing
 * nothing, so a check has to come before an update.
 */
#include "resources/ResUpdateMgr.h"

#include "framework/Log.h"

namespace QX {

// Made on first use and then kept, so the update works on the same handler that holds the result
// of the check.
ResPackageHandler& ResUpdateMgr::ResPackageWrap::handler() {
    if (!m_Handler) m_Handler = std::make_unique<ResPackageHandler>(m_Package);
    return *m_Handler;
}

void ResUpdateMgr::AddPackage(std::shared_ptr<ResPackage> package, PackageListener listener) {
    if (!package) return;
    if (!m_UpdatePackageList) m_UpdatePackageList.emplace();
    auto wrap = std::make_unique<ResPackageWrap>();
    wrap->m_Package = std::move(package);
    wrap->m_Listener = std::move(listener);
    m_UpdatePackageList->push_back(std::move(wrap));
}

void ResUpdateMgr::CheckUpdate(Listener listener) {
    if (m_IsUpdateing) return;
    m_IsUpdateing = true;
    m_OnCheckUpdateListener = std::move(listener);
    if (!m_UpdatePackageList || m_UpdatePackageList->empty()) {
        FinishCheck();
        return;
    }
    // Reset before the loop, in case a package answers while the loop is still running. With three
    // packages of which one is busy, two callbacks and one direct call bring the count to 3.
    m_CheckFinishCount = 0;
    m_CheckRefused = false;
    // The list is tested in each round because the final answer runs the caller's listener, which
    // may call Clear.
    for (std::size_t i = 0; m_UpdatePackageList && i < m_UpdatePackageList->size(); ++i) {
        ResPackageWrap& wrap = *(*m_UpdatePackageList)[i];
        if (wrap.handler().CheckUpdateList([this](ResPackageHandler&) { OnPackageUpdateCheckResult(); })) continue;
        // A busy package never answers: the check counts it as failed rather than wait for ever.
        Log::e("Res Update Check Refused, Package Busy:" + wrap.m_Package->packageName());
        m_CheckRefused = true;
        OnPackageUpdateCheckResult();
    }
}

void ResUpdateMgr::OnPackageUpdateCheckResult() {
    ++m_CheckFinishCount;
    if (m_UpdatePackageList && m_CheckFinishCount == static_cast<int>(m_UpdatePackageList->size())) FinishCheck();
}

// The flag is cleared and the listener moved out before the call, so the listener may start the
// update at once. A refused check reports false even if another package found something to fetch.
void ResUpdateMgr::FinishCheck() {
    m_IsUpdateing = false;
    Listener listener = std::move(m_OnCheckUpdateListener);
    m_OnCheckUpdateListener = nullptr;
    if (listener) listener(!m_CheckRefused && needUpdate());
}

void ResUpdateMgr::StartUpdate(Listener listener) {
    if (m_IsUpdateing) return;
    m_IsUpdateing = true;
    m_OnUpdateListener = std::move(listener);
    if (!needUpdate()) {
        FinishUpdate();
        return;
    }
    m_UpdateIndex = -1;
    TryStartNextPackage();
}

// The index is raised before it is tested, so -1 leads to package 0. If only package 2 of three
// needs an update, 0 and 1 are skipped and 2 starts; the next call reaches 3, the count, and ends
// the run.
void ResUpdateMgr::TryStartNextPackage() {
    const int count = m_UpdatePackageList ? static_cast<int>(m_UpdatePackageList->size()) : 0;
    while (++m_UpdateIndex < count) {
        ResPackageHandler& handler = (*m_UpdatePackageList)[static_cast<std::size_t>(m_UpdateIndex)]->handler();
        if (!handler.needUpdate()) continue;
        handler.StartUpdate([this](ResPackageHandler&) { OnPackageUpdateResult(); });
        return;
    }
    FinishUpdate();
}

// The package's listener hears of the end before the next package starts. The event carries no
// outcome.
void ResUpdateMgr::OnPackageUpdateResult() {
    if (ResPackageHandler* handler = currentUpdateHandler()) {
        ResPackageWrap& wrap = *(*m_UpdatePackageList)[static_cast<std::size_t>(m_UpdateIndex)];
        if (wrap.m_Listener) wrap.m_Listener(handler->package(), RES_UPDATE_EVENT_FINISH);
    }
    TryStartNextPackage();
}

void ResUpdateMgr::FinishUpdate() {
    m_IsUpdateing = false;
    Listener listener = std::move(m_OnUpdateListener);
    m_OnUpdateListener = nullptr;
    // True here means that something is still left to fetch, so false is the good result.
    if (listener) listener(needUpdate());
}

void ResUpdateMgr::Clear() {
    m_UpdatePackageList.reset();
    m_OnCheckUpdateListener = nullptr;
    m_OnUpdateListener = nullptr;
}

bool ResUpdateMgr::needUpdate() const {
    if (!m_UpdatePackageList) return false;
    for (const auto& wrap : *m_UpdatePackageList)
        if (wrap->m_Handler && wrap->m_Handler->needUpdate()) return true;
    return false;
}

// Null outside a run and while the index is out of range, as it is at -1 or once the walk has
// passed the last package.
ResPackageHandler* ResUpdateMgr::currentUpdateHandler() {
    if (!m_IsUpdateing || !m_UpdatePackageList || m_UpdateIndex < 0 ||
        m_UpdateIndex >= static_cast<int>(m_UpdatePackageList->size()))
        return nullptr;
    return &(*m_UpdatePackageList)[static_cast<std::size_t>(m_UpdateIndex)]->handler();
}

// Adds up one getter over the packages that have a handler; the total starts at zero, which is
// also the answer for no list.
template <typename Value>
Value ResUpdateMgr::Sum(Value (ResPackageHandler::*read)() const) const {
    Value total{};
    if (m_UpdatePackageList)
        for (const auto& wrap : *m_UpdatePackageList)
            if (wrap->m_Handler) total += ((*wrap->m_Handler).*read)();
    return total;
}

float ResUpdateMgr::needUpdateFileSize() const { return Sum(&ResPackageHandler::needUpdateFileSize); }
float ResUpdateMgr::alreadyUpdateFileSize() const { return Sum(&ResPackageHandler::alreadyUpdateFileSize); }
int ResUpdateMgr::needUpdateFileCount() const { return Sum(&ResPackageHandler::needUpdateFileCount); }
int ResUpdateMgr::alreadyUpdateFileCount() const { return Sum(&ResPackageHandler::alreadyUpdateFileCount); }

} // namespace QX
