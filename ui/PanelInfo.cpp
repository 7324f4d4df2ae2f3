/*
 * Tracks one panel from request to recycling. Masters added to the record decide whether it shows
 * and at which sort index; loading then clones the template and hands the clone to the manager.
 * The load needs a chosen master, since a result that arrives without one is dropped. SetActive
 * must have activated the object before OpenPanel can run the open hook, which it does only while
 * m_NextMaster differs from m_CurrentMaster. Failed loads fall back to UnInit, the one state from
 * which a load starts.
 */
#include "ui/PanelInfo.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "framework/ERunner.h"
#include "framework/Format.h"
#include "framework/LayerDefine.h"
#include "framework/Log.h"
#include "resources/ResLoader.h"
#include "ui/AbstractPanel.h"
#include "ui/UIData.h"
#include "ui/UIMgr.h"
#include "ui/UIRoot.h"
#include "ui/UITemplateAsset.h"
#include "ui/UITools.h"

namespace QX {

void PanelInfo::OpenParam::Set(std::int32_t masterID, std::int32_t sortIndexOffset, ObjectArray args) {
    MasterID = masterID;
    SortIndexOffset = sortIndexOffset;
    Args = std::move(args);
}

// Drops the arguments, so a pooled entry keeps nothing of its last master alive; -1 matches no
// master, because AddMaster takes only ids above 0.
void PanelInfo::OpenParam::OnCacheReset() {
    MasterID = -1;
    SortIndexOffset = 0;
    Args.clear();
}

void PanelInfo::PageWrap::set_page(AbstractPage* page) {
    m_Page = page;
    // The list is emptied before it runs and the page is already stored, so a listener that calls
    // AddListener from its callback is answered at once and nothing runs twice. A null page also
    // uses up the waiting listeners.
    PageListener listeners = std::move(m_Listeners);
    m_Listeners = nullptr;
    if (listeners) ERunner::Run(listeners, page);
}

void PanelInfo::PageWrap::AddListener(const PageListener& listener) {
    if (!listener) return;
    if (AbstractPage* loaded = page()) ERunner::Run(listener, loaded);
    else m_Listeners += listener;
}

PanelInfo::PanelInfo() = default;

AbstractPanel* PanelInfo::abstractPanel() const { return m_Panel.get(); }

AbstractPage* PanelInfo::PageWrap::page() const { return m_Page.get(); }

void PanelInfo::Set(std::int32_t uiID, std::int32_t panelID) {
    m_UIID = uiID;
    m_PanelID = panelID;
}

// Needs Set to have run, as the ids are copied from the record. The position is noted here, before
// SetActive can move the panel to a parking place. Null only detaches and leaves the noted
// position.
void PanelInfo::set_abstractPanel(AbstractPanel* panel) {
    m_Panel = panel;
    if (!panel) return;
    panel->set_panelID(m_PanelID);
    panel->set_uiID(m_UIID);
    m_DefaultPos = panel->transform().localPosition();
}

std::int32_t PanelInfo::sortIndex() const {
    if (AbstractPanel* panel = abstractPanel()) {
        const std::int32_t own = panel->sortIndex();
        if (own > 0) return own;
    }
    return m_SortIndex;
}

// A panel switched off by its custom flag hides nothing beneath it.
PanelHideMask PanelInfo::hideMask() const {
    AbstractPanel* panel = abstractPanel();
    if (!panel || !m_CustomVisibleFlag) return PanelHideMask::None;
    return panel->hideMask();
}

std::int32_t PanelInfo::maxSortingOrder() const {
    AbstractPanel* panel = abstractPanel();
    return panel ? panel->maxSortingOrder() : -1;
}

void PanelInfo::set_customVisibleFlag(bool visible) {
    m_CustomVisibleFlag = visible;
    if (AbstractPanel* panel = abstractPanel()) panel->set_customVisibleFlag(visible);
}

void PanelInfo::RemoveEntry(std::int32_t master) {
    for (auto it = m_OpenInfoList.rbegin(); it != m_OpenInfoList.rend(); ++it) {
        if ((*it)->MasterID != master) continue;
        std::shared_ptr<OpenParam> entry = *it;
        // A reverse iterator's base() lies one element further on, so the next one's base() is the
        // match itself: with three entries and a match on the newest, this erases index 2. The
        // copy above keeps the entry alive until it is recycled.
        m_OpenInfoList.erase(std::next(it).base());
        ObjectPool<OpenParam>::S().Recycle(entry);
        return;
    }
}

// Adding a master again replaces its arguments and offset and moves it to the end of the list,
// where it wins ties in SelectNextMaster. Ids of 0 or below are ignored.
void PanelInfo::AddMaster(std::int32_t master, std::int32_t sortIndexOffset, ObjectArray args) {
    if (master <= 0) return;
    RemoveEntry(master);
    std::shared_ptr<OpenParam> entry = ObjectPool<OpenParam>::S().Allocate();
    if (!entry) entry = std::make_shared<OpenParam>();
    entry->Set(master, sortIndexOffset, std::move(args));
    m_OpenInfoList.push_back(std::move(entry));
    SelectNextMaster();
}

// Takes either a master's id or this record's own. With record 7 showing under master 3,
// RemoveMaster(7) drops the entry of 3 and that of 7, then chooses among the rest. Removing a
// master that was not chosen leaves the choice and the sort index alone.
void PanelInfo::RemoveMaster(std::int32_t panelID) {
    if (panelID <= 0) return;
    const bool chosen = panelID == m_NextMaster;
    // Closing a record that shows under another master drops that master's entry.
    if (panelID == m_PanelID && m_NextMaster > 0 && m_NextMaster != m_PanelID) RemoveEntry(m_NextMaster);
    RemoveEntry(panelID);
    if (chosen || panelID == m_PanelID) SelectNextMaster();
}

// The pointer is good only while the entry stays in the list; recycling resets its contents.
PanelInfo::OpenParam* PanelInfo::GetOpenInfo(std::int32_t master) const {
    for (auto it = m_OpenInfoList.rbegin(); it != m_OpenInfoList.rend(); ++it)
        if ((*it)->MasterID == master) return it->get();
    return nullptr;
}

// Chooses the open master with the highest sort index and drops entries whose master is no longer
// open. Without a manager each entry counts as such, so SetManager has to come before AddMaster.
// Clearing m_CurrentMaster makes the next OpenPanel run the open step again even if the same
// master wins.
void PanelInfo::SelectNextMaster() {
    m_NextMaster = -1;
    m_CurrentMaster = -1;
    std::int32_t best = -1;
    OpenParam* chosen = nullptr;
    // Walking from the back lets an entry be erased without skipping another, and the strict
    // comparison below gives equal indices to the newest entry.
    for (std::size_t i = m_OpenInfoList.size(); i-- > 0;) {
        const std::shared_ptr<OpenParam> entry = m_OpenInfoList[i];
        PanelInfo* master = m_Mgr ? m_Mgr->FindOpenPanelInfo(entry->MasterID) : nullptr;
        if (!master) {
            m_OpenInfoList.erase(m_OpenInfoList.begin() + static_cast<std::ptrdiff_t>(i));
            ObjectPool<OpenParam>::S().Recycle(entry);
            continue;
        }
        const std::int32_t index = master->sortIndex();
        if (index > best) {
            best = index;
            chosen = entry.get();
        }
    }
    std::int32_t sortIndex = -1;
    if (chosen) {
        m_NextMaster = chosen->MasterID;
        // A master at 10 with offset -1 gives 9. A record that is its own master keeps its index
        // without the offset, which would otherwise be added again at each new choice.
        sortIndex = chosen->MasterID == m_PanelID ? best : best + chosen->SortIndexOffset;
    }
    // Written last, because a record that is its own master reads the old value through
    // sortIndex() in the loop.
    m_SortIndex = sortIndex;
}

// Listeners wait for the next completed open step, which runs them once and forgets them.
void PanelInfo::AddOpenListener(const PanelListener& listener) {
    if (listener) m_OpenListeners += listener;
}

ResLoader& PanelInfo::RequireLoader() {
    if (!m_ResLoader) m_ResLoader = ResLoader::Allocate("PanelInfo");
    return *m_ResLoader;
}

void PanelInfo::LoadPanelResAsync() {
    if (m_PanelState != ePanelState::UnInit) return;
    m_PanelState = ePanelState::Loading;
    const UIData* data = UIDataTable::Get(m_UIID);
    if (!data) return;
    ResLoader& loader = RequireLoader();
    const OpenParam* param = GetOpenInfo(m_NextMaster);
    UIMgr::CollectDynamicResource(data, loader, param ? param->Args : ObjectArray{});
    const std::string path = data->fullPath();
    // Shared with the callback, so the flag outlives this call if the callback is kept longer.
    auto answered = std::make_shared<bool>(false);
    loader.Add2Load(path, ResListener{this, [this, path, answered](bool ok, AbstractRes& res) {
                                          *answered = true;
                                          if (!ok) {
                                              // Back to UnInit, so that the next open of this
                                              // record tries the template again.
                                              Log::e(Format("Failed to Load UI Template:{0} Path:{1}", m_UIID, path));
                                              m_PanelState = ePanelState::UnInit;
                                              return;
                                          }
                                          auto parsed = TemplateFromAsset(res.asset(), path);
                                          OnPanelResLoadSuccess(parsed, parsed != nullptr);
                                      }});
    loader.LoadSync();
    // Covers a load that ended without calling back: left at Loading, the record would refuse each
    // later attempt at the first check.
    if (!*answered && m_PanelState == ePanelState::Loading) {
        Log::e(Format("Failed to Load UI Template:{0} Path:{1}", m_UIID, path));
        m_PanelState = ePanelState::UnInit;
    }
    // A template that did not give a panel is let go, so the next try loads it afresh.
    if (m_PanelState == ePanelState::UnInit) loader.ReleaseRes(path);
}

void PanelInfo::OnPanelResLoadSuccess(const std::shared_ptr<const engine::Template>& panelTemplate, bool isTemplate) {
    // The last master may have gone while the template loaded; no clone is made then.
    if (m_NextMaster <= 0) {
        Log::i("PanelInfo Already Close，But Still Call OnPanelResLoadSuccess");
        m_PanelState = ePanelState::UnInit;
        return;
    }
    const UIData* data = UIDataTable::Get(m_UIID);
    // Has to come before the clone, since the template pointer is null in this case.
    if (!isTemplate) {
        Log::e(Format("Failed to Load UI Prefab:{0} Path:{1}", m_UIID, data ? data->fullPath() : std::string()));
        m_PanelState = ePanelState::UnInit;
        return;
    }
    UIRoot* root = m_Mgr ? m_Mgr->uiRoot() : nullptr;
    if (!root) {
        Log::e("Error:UIRoot Is Null.");
        m_PanelState = ePanelState::UnInit;
        return;
    }
    // Set before the hand-over, so that a state OnPanelLoaded brings about through SetActive is
    // not overwritten afterwards.
    m_PanelState = ePanelState::Ready;
    engine::GameObject* clone = m_Mgr->CloneUnderPanel(*panelTemplate, root->panelRoot());
    if (!clone || !m_Mgr->OnPanelLoaded(*this, *clone)) m_PanelState = ePanelState::UnInit;
}

// Parks or shows the panel. A panel whose custom flag is off ends as UnVisible whatever the
// arguments; otherwise visible without interactive gives OnlyVisible. Parking keeps the object
// active and only changes its layer and position.
void PanelInfo::SetActive(bool visible, bool interactive) {
    AbstractPanel* panel = abstractPanel();
    if (!panel) return;
    const bool shown = visible && panel->customVisibleFlag();
    const ePanelState state = !shown        ? ePanelState::UnVisible
                              : interactive ? ePanelState::Interactive
                                            : ePanelState::OnlyVisible;
    // An unchanged state costs nothing unless SetStateDirty asked for it to be applied again.
    if (state == m_PanelState && !m_IsStateDirty) return;
    m_PanelState = state;
    m_IsStateDirty = false;
    engine::GameObject& object = panel->gameObject();
    UIRoot* root = m_Mgr ? m_Mgr->uiRoot() : nullptr;
    if (shown) {
        if (!object.activeSelf()) object.SetActive(true);
        // The hooks run on activation may have destroyed the panel.
        if (!abstractPanel()) return;
        UITools::SetGameObjectLayer(&object, LayerDefine::LAYER_UI);
        UITools::SetGraphicRaycasterState(&object, interactive);
        // The parking place is given back by its position, so this must precede the move to the
        // default position.
        if (root) root->ReleaseFreePos(object.transform().localPosition());
        object.transform().set_localPosition(m_DefaultPos);
        ERunner::Run([panel] { panel->OnBecomeVisible(); });
        return;
    }
    // An inactive object takes no parking place and gets no hide hook.
    if (!object.activeSelf()) return;
    UITools::SetGameObjectLayer(&object, LayerDefine::LAYER_HIDE_UI);
    if (root) object.transform().set_localPosition(root->RequireNextFreePos());
    ERunner::Run([panel] { panel->OnBecomeHide(); });
}

void PanelInfo::OpenPanel() {
    if (m_NextMaster == m_CurrentMaster) return;
    if (m_NextMaster < 0) {
        m_CurrentMaster = m_NextMaster;
        return;
    }
    AbstractPanel* panel = abstractPanel();
    // m_CurrentMaster is still the old one here, so a later call, once the panel is loaded and
    // active, makes up for the open step.
    if (!panel || !panel->gameObject().activeSelf()) return;
    // Noted before the hook runs, so a nested OpenPanel for the same master returns at the first
    // check.
    m_CurrentMaster = m_NextMaster;
    const OpenParam* param = GetOpenInfo(m_NextMaster);
    if (!param) {
        m_NextMaster = -1;
        m_CurrentMaster = -1;
        return;
    }
    // The arguments are copied: the hook may replace this record's entries.
    const ObjectArray args = param->Args;
    engine::Ref<AbstractPanel> alive(panel);
    ERunner::Run([&] { panel->OnPanelOpen(true, args); });
    // Taken after the hook, so listeners added during it are called too; they are skipped if the
    // hook destroyed the panel.
    PanelListener listeners = std::move(m_OpenListeners);
    m_OpenListeners = nullptr;
    if (listeners && alive) ERunner::Run(listeners, alive.get());
}

void PanelInfo::ClosePanel(bool destroy) {
    AbstractPanel* panel = abstractPanel();
    if (!panel) return;
    ERunner::Run([&] { panel->OnPanelClose(destroy); });
    if (destroy) {
        // Looked up again because the close hook may already have destroyed the panel.
        if (AbstractPanel* still = abstractPanel()) engine::Object::Destroy(&still->gameObject());
        m_Panel.reset();
        return;
    }
    SetActive(false, false);
}

PanelInfo::PageWrap* PanelInfo::FindPageWrap(std::int32_t uiID) const {
    for (const auto& wrap : m_PageWrapList)
        if (wrap->uiID() == uiID) return wrap.get();
    return nullptr;
}

// Returns the record to its unused state for the pool. The panel is only let go, not destroyed,
// and listeners still waiting for a page are dropped uncalled. The default position stays until
// the next panel is attached.
void PanelInfo::OnCacheReset() {
    m_Panel.reset();
    m_PanelState = ePanelState::UnInit;
    m_IsStateDirty = false;
    m_UIID = -1;
    m_NextMaster = -1;
    m_CurrentMaster = -1;
    m_PanelID = -1;
    m_SortIndex = -1;
    m_OpenListeners = nullptr;
    m_CustomVisibleFlag = true;
    if (m_ResLoader) {
        m_ResLoader->Recycle2Cache();
        m_ResLoader.reset();
    }
    m_PageWrapList.clear();
    for (const auto& entry : m_OpenInfoList) ObjectPool<OpenParam>::S().Recycle(entry);
    m_OpenInfoList.clear();
    m_Mgr = nullptr;
}

} // namespace QX
