/*
 * Opens, sorts, shows and closes panels through shared records, each with a panelID and masters
 * that keep it open. An open call gets a record from LoadPanelInfo, gives it a master and starts
 * the load; OnPanelLoaded ties the clone to it, and the next ReSortPanel pass orders, shows and
 * opens it. Open records sit in a list and a map that must hold the same entries; closed ones may
 * be parked in m_CachedPanelList. Changes set dirty flags, which Update and LateUpdate turn into
 * passes. Closing a record also closes those left without a master.
 */
#include "ui/UIMgr.h"

#include <algorithm>

#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/types/TypeRegistry.h"
#include "engine/ui/RectTransform.h"
#include "framework/ERunner.h"
#include "framework/EngineEventID.h"
#include "framework/Format.h"
#include "framework/KeyCodeTracker.h"
#include "framework/Log.h"
#include "resources/ProjectPathConfig.h"
#include "resources/ResLoader.h"
#include "ui/AbstractPanel.h"
#include "ui/AutoTranslation.h"
#include "ui/UIData.h"
#include "ui/UIRoot.h"
#include "ui/UITemplateAsset.h"

ENGINE_CLASS(QX::UIMgr, engine::MonoBehaviour) {}

namespace QX {

namespace {

// A pass that keeps being marked dirty by its own hooks is cut off here and resumed at the
// next frame callback, so that a hook that always re-marks cannot hang the frame.
constexpr int kMaxSortPasses = 64;

} // namespace

UIRoot* UIMgr::uiRoot() const { return m_UIRoot.get(); }

// Gives null when the manager, its root or the camera is missing, so callers have to test the
// result.
engine::Camera* UIMgr::ExistingUICamera() {
    UIMgr* mgr = Existing();
    UIRoot* root = mgr ? mgr->uiRoot() : nullptr;
    return root ? root->uiCamera() : nullptr;
}

void UIMgr::set_uiRoot(UIRoot* root) { m_UIRoot = root; }

void UIMgr::OnSingletonInit() {
    s_Live = this;
    if (!m_UIEventSystem) {
        m_UIEventSystem = ObjectPool<EventSystem>::S().Allocate();
        if (!m_UIEventSystem) m_UIEventSystem = std::make_shared<EventSystem>();
    }
    // A root that is already set ends the work here; the pool sizes and listeners below are then
    // left as they are.
    if (m_UIRoot) return;
    // A root already in the scene is preferred; only without one is the template loaded,
    // synchronously, and cloned.
    m_UIRoot = engine::FindObjectOfType<UIRoot>();
    if (!m_UIRoot) {
        std::shared_ptr<ResLoader> loader = ResLoader::Allocate("UIMgr");
        const std::string path = ProjectPathConfig::S()->uiRootPath();
        std::any loaded = loader->LoadSync(path);
        if (auto rootTemplate = TemplateFromAsset(loaded, path)) {
            if (engine::GameObject* clone = rootTemplate->Instantiate()) m_UIRoot = clone->GetComponent<UIRoot>();
        }
        // The loader goes back only after the clone is made, so it still holds the template while
        // that is instantiated.
        loader->Recycle2Cache();
    }
    if (!m_UIRoot) Log::e("Error:UIRoot Is Null.");
    ObjectPool<PanelInfo>::S().SetMaxCacheCount(kRecordPoolSize);
    ObjectPool<PanelInfo::OpenParam>::S().SetMaxCacheCount(kOpenParamPoolSize);
    // The flag stops a second init from registering the handlers twice, and tells OnDestroy
    // whether there is anything to take off.
    if (!m_Listening) {
        m_Listening = EventSystem::S().Register(EngineEventID::BackKeyDown, OnEvent(this, &UIMgr::OnBackKeyDownEvent));
        EventSystem::S().Register(EngineEventID::OnLanguageTableSwitchFinish,
                                  OnEvent(this, &UIMgr::OnLanguageTableSwitchFinish));
    }
}

void UIMgr::OnDestroy() {
    if (m_Listening) {
        EventSystem::S().UnRegister(EngineEventID::BackKeyDown, OnEvent(this, &UIMgr::OnBackKeyDownEvent));
        EventSystem::S().UnRegister(EngineEventID::OnLanguageTableSwitchFinish,
                                    OnEvent(this, &UIMgr::OnLanguageTableSwitchFinish));
    }
    m_Listening = false;
    // If another manager has become the live one, it keeps its place.
    if (s_Live.get() == this || !s_Live) s_Live.reset();
}

void UIMgr::Update() {
    if (m_PanelSortingOrderDirty || m_IsPanelInfoListChange) ReSortPanel();
}

// The same check as in Update, for marks set since that ran.
void UIMgr::LateUpdate() {
    if (m_PanelSortingOrderDirty || m_IsPanelInfoListChange) ReSortPanel();
}

// ---- records ----

PanelInfo* UIMgr::FindOpenPanelInfo(std::int32_t panelID) const {
    auto found = m_ActivePanelInfoMap.find(panelID);
    return found == m_ActivePanelInfoMap.end() ? nullptr : found->second.get();
}

// Returns a share in the record, so a caller that closes it can go on using it after both
// containers have let go.
std::shared_ptr<PanelInfo> UIMgr::SharedOpenRecord(std::int32_t panelID) const {
    auto found = m_ActivePanelInfoMap.find(panelID);
    return found == m_ActivePanelInfoMap.end() ? nullptr : found->second;
}

// The list and the map are filled together, and RemovePanelInfo relies on that. The record goes to
// the end of the list and counts as the top one until the next sort puts it by its index.
bool UIMgr::AddPanelInfo(const std::shared_ptr<PanelInfo>& info) {
    if (m_ActivePanelInfoMap.count(info->panelID())) {
        Log::e("Already Add Panel to Mgr.");
        return false;
    }
    m_ActivePanelInfoList.push_back(info);
    m_ActivePanelInfoMap[info->panelID()] = info;
    m_IsPanelInfoListChange = true;
    return true;
}

// Compares the address as well as the id, so a different record under the same id is not removed
// by mistake. The caller must hold its own share, because the two erasures here may drop the last
// ones the manager has.
bool UIMgr::RemovePanelInfo(const PanelInfo& info) {
    auto found = m_ActivePanelInfoMap.find(info.panelID());
    if (found == m_ActivePanelInfoMap.end() || found->second.get() != &info) {
        Log::w("Already Remove Panel:" + std::to_string(info.uiID()));
        return false;
    }
    m_ActivePanelInfoMap.erase(found);
    m_ActivePanelInfoList.erase(std::find_if(m_ActivePanelInfoList.begin(), m_ActivePanelInfoList.end(),
                                             [&](const auto& held) { return held.get() == &info; }));
    m_IsPanelInfoListChange = true;
    return true;
}

// Counts open and parked records together, which is what ClosePanelInfo compares with the cache
// count.
int UIMgr::CountRecordsOf(std::int32_t uiID) const {
    auto same = [uiID](const std::shared_ptr<PanelInfo>& info) { return info->uiID() == uiID; };
    return static_cast<int>(std::count_if(m_ActivePanelInfoList.begin(), m_ActivePanelInfoList.end(), same) +
                            std::count_if(m_CachedPanelList.begin(), m_CachedPanelList.end(), same));
}

void UIMgr::RecycleRecord(const std::shared_ptr<PanelInfo>& info) { ObjectPool<PanelInfo>::S().Recycle(info); }

// Tries three sources in turn: a parked record of this id, then the open one if the id is a
// singleton, then a new record. A parked or already open record keeps its panelID; only a new one
// is given the next number. Null means the id is not registered or the record could not be added.
std::shared_ptr<PanelInfo> UIMgr::LoadPanelInfo(std::int32_t uiID) {
    UIData* data = UIDataTable::Get(uiID);
    if (!data) {
        Log::e("Failed to OpenPanel, Not Find UIData for UIID:" + std::to_string(uiID));
        return nullptr;
    }
    for (auto it = m_CachedPanelList.rbegin(); it != m_CachedPanelList.rend(); ++it) {
        if ((*it)->uiID() != uiID) continue;
        std::shared_ptr<PanelInfo> parked = *it;
        // A reverse iterator's base lies one past its element, so next(it).base() points at the
        // element itself: for the last of three, it.base() is index 3 and this is index 2. The
        // erase invalidates the iterator, which is why the record was copied out first and the
        // loop is left at once.
        m_CachedPanelList.erase(std::next(it).base());
        AddPanelInfo(parked);
        return parked;
    }
    if (data->isSingleton()) {
        for (auto it = m_ActivePanelInfoList.rbegin(); it != m_ActivePanelInfoList.rend(); ++it)
            if ((*it)->uiID() == uiID) return *it;
    }
    std::shared_ptr<PanelInfo> info = ObjectPool<PanelInfo>::S().Allocate();
    if (!info) info = std::make_shared<PanelInfo>();
    info->SetManager(this);
    info->Set(uiID, nextPanelID());
    if (!AddPanelInfo(info)) return nullptr;
    return info;
}

// ---- opening ----

void UIMgr::OpenPanelById(std::int32_t uiID, PanelType panelType, const PanelListener& listener,
                          const ObjectArray& args) {
    std::shared_ptr<PanelInfo> info = LoadPanelInfo(uiID);
    if (!info) return;
    // The index is asked for at each open, so a singleton that is already open gets a new one and
    // can move in the order.
    if (m_UIRoot) info->set_sortIndex(m_UIRoot->RequireNextPanelSortingOrder(panelType));
    // A panel opened on its own is its own master. That keeps its nextMaster above 0 until
    // ClosePanelInfo takes this entry away.
    info->AddMaster(info->panelID(), 0, args);
    // A parked record or an open singleton may already have its panel. Then nothing is loaded: the
    // pass is requested and the listener runs right away, before that pass.
    if (AbstractPanel* panel = info->abstractPanel()) {
        SetPanelSortingOrderDirty();
        if (listener) ERunner::Run(listener, panel);
        return;
    }
    // Added before the load starts, so that even a load that ends at once finds it.
    info->AddOpenListener(listener);
    info->LoadPanelResAsync();
}

void UIMgr::OpenDependPanelById(std::int32_t panelID, std::int32_t uiID, const PanelListener& callBack,
                                std::int32_t sortIndexOffset, const ObjectArray& args) {
    PanelInfo* parent = FindOpenPanelInfo(panelID);
    if (!parent) {
        Log::e("OpenDependPanel Not Find PanelID:" + std::to_string(panelID));
        return;
    }
    OpenDependPanelWithParent(parent, uiID, callBack, sortIndexOffset, args);
}

// The new panel hangs on the parent's panelID instead of its own, so closing the parent takes that
// master away and closes the panel too, unless another master holds it. No index is asked of the
// root here; the record gets an offset along with its master.
void UIMgr::OpenDependPanelWithParent(PanelInfo* parent, std::int32_t uiID, const PanelListener& callBack,
                                      std::int32_t sortIndexOffset, const ObjectArray& args) {
    if (!parent) {
        Log::e("DependPanel Can not open with null Parent.");
        return;
    }
    const std::int32_t masterID = parent->panelID();
    std::shared_ptr<PanelInfo> info = LoadPanelInfo(uiID);
    if (!info) return;
    info->AddMaster(masterID, sortIndexOffset, args);
    if (AbstractPanel* panel = info->abstractPanel()) {
        SetPanelSortingOrderDirty();
        if (callBack) ERunner::Run(callBack, panel);
        return;
    }
    info->AddOpenListener(callBack);
    info->LoadPanelResAsync();
}

engine::GameObject* UIMgr::CloneUnderPanel(const engine::Template& pageTemplate, engine::Transform* parent) const {
    if (!m_UIRoot || !parent) return nullptr;
    // The clone is made under the hide root and switched off before it moves, so it stays inactive
    // under the panel until ProcessAttachPage has set it up.
    engine::GameObject* clone = pageTemplate.Instantiate(m_UIRoot->hideRoot());
    if (!clone) return nullptr;
    clone->SetActive(false);
    engine::Vector2 anchoredPosition;
    engine::Vector2 size;
    auto* rect = clone->GetComponent<engine::RectTransform>();
    if (rect) {
        anchoredPosition = rect->anchoredPosition();
        size = rect->sizeDelta();
    }
    const engine::Vector3 scale = clone->transform().localScale();
    const engine::Quaternion rotation = clone->transform().rotation();
    // The layout values read above are put back after the move, as in UIHelper::AttachUI, but a
    // clone without a RectTransform is moved as well.
    clone->transform().SetParent(parent, false);
    if (rect) {
        rect->set_anchoredPosition(anchoredPosition);
        rect->set_sizeDelta(size);
    }
    clone->transform().set_localScale(scale);
    clone->transform().set_rotation(rotation);
    return clone;
}

bool UIMgr::OnPanelLoaded(PanelInfo& info, engine::GameObject& clone) {
    auto* panel = clone.GetComponent<AbstractPanel>();
    if (!panel) {
        // An unmanaged clone would stay on screen for good; it goes, and the next open of
        // the record tries again.
        Log::e("Not Find Panel Class In Prefab For Panel:" + std::to_string(info.uiID()));
        engine::Object::Destroy(&clone);
        return false;
    }
    // Visibility may have been set on the record while the template was still loading, so it is
    // passed on to the panel now.
    panel->set_customVisibleFlag(info.customVisibleFlag());
    const UIData* data = UIDataTable::Get(info.uiID());
    // A class that differs from the registered one is only logged; the panel is used all the same.
    if (data && data->panelClassType() && engine::TypeRegistry::Of(*panel) != data->panelClassType())
        Log::e("The Template's Bound Class Is Not The Defined One:" + data->name());
    info.set_abstractPanel(panel);
    SetPanelSortingOrderDirty();
    return true;
}

// Lets a provider registered for the panel's class name further resources for the loader. A record
// without a class type, or a class without a provider, adds nothing.
void UIMgr::CollectDynamicResource(const UIData* data, ResLoader& loader, const ObjectArray& args) {
    if (!data || !data->panelClassType()) return;
    const auto& providers = DynamicResourceProviders();
    auto found = providers.find(data->panelClassType()->name());
    if (found == providers.end()) return;
    std::vector<std::string> names;
    // When Run reports failure, nothing is queued, not even names gathered so far.
    if (!ERunner::Run([&] { names = found->second(args); })) return;
    loader.Add2Load(names);
}

std::unordered_map<std::string, UIMgr::DynamicResourceProvider>& UIMgr::DynamicResourceProviders() {
    // Built on first use, so providers can be registered from static initialisers in any order.
    static std::unordered_map<std::string, DynamicResourceProvider> providers;
    return providers;
}

void UIMgr::RegisterDynamicResource(const std::string& className, DynamicResourceProvider provider) {
    // A second provider for the same class replaces the first.
    DynamicResourceProviders()[className] = std::move(provider);
}

// ---- closing ----

void UIMgr::ClosePanel(AbstractPanel* panel) {
    if (!panel) return;
    // The id alone is not enough: the record must also hold this very panel.
    if (std::shared_ptr<PanelInfo> info = SharedOpenRecord(panel->panelID()); info && info->abstractPanel() == panel) {
        ClosePanelInfo(info);
        SetPanelSortingOrderDirty();
        return;
    }
    // A parked record of the same UI id is taken to mean that the panel is closed already, so a
    // repeated close does nothing.
    for (const auto& parked : m_CachedPanelList)
        if (parked->uiID() == panel->uiID()) return;
    Log::e("Not Find PanelInfo For Panel:" + panel->gameObject().name());
    // No record matches, so the panel is told to close and destroyed directly, without masters or
    // parking.
    ERunner::Run([panel] { panel->OnPanelClose(true); });
    engine::Object::Destroy(&panel->gameObject());
}

void UIMgr::ClosePanelInfo(const std::shared_ptr<PanelInfo>& info) {
    // Read before the masters change, so the index released below is the one the record held on
    // entry.
    const std::int32_t sortIndex = info->sortIndex();
    info->RemoveMaster(info->panelID());
    // Another panel still needs this one, so it stays open and only its own entry is gone.
    if (info->nextMaster() > 0) return;
    const UIData* data = UIDataTable::Get(info->uiID());
    // Worked out while the record is still in the open list, so the count includes it. With a
    // cache count of 1, a lone panel counts 1 and is parked; with a second record of the same id
    // the count is 2 and this one is destroyed.
    const bool keep = data && data->cacheCount() > 0 && CountRecordsOf(info->uiID()) <= data->cacheCount();
    // Off the open list before the close runs, so code called from the close no longer finds it
    // there.
    RemovePanelInfo(*info);
    if (m_UIRoot) m_UIRoot->ReleasePanelSortingOrder(sortIndex);
    if (!keep) {
        info->ClosePanel(true);
        CheckNeedClosePanel(info->panelID());
        // Recycled last, because the cascade above still reads its panelID.
        RecycleRecord(info);
        return;
    }
    // Parked before it is closed, so an open of the same id made during the close can already find
    // it.
    m_CachedPanelList.push_back(info);
    info->ClosePanel(false);
    CheckNeedClosePanel(info->panelID());
}

void UIMgr::ClosePanelAsUIIDById(std::int32_t uiID) {
    bool met = false;
    for (std::size_t i = m_ActivePanelInfoList.size(); i-- > 0;) {
        // One close can remove several records through the cascade. If closing index 4 of five
        // leaves two, then 3 and 2 are skipped and the walk goes on at 1.
        if (i >= m_ActivePanelInfoList.size()) continue;
        std::shared_ptr<PanelInfo> info = m_ActivePanelInfoList[i];
        if (info->uiID() != uiID) continue;
        met = true;
        ClosePanelInfo(info);
    }
    if (met) SetPanelSortingOrderDirty();
}

void UIMgr::RemoveMaster(std::int32_t master) {
    // Walks a copy, so a change to the open list on the way cannot break the loop.
    const auto records = m_ActivePanelInfoList;
    for (auto it = records.rbegin(); it != records.rend(); ++it) (*it)->RemoveMaster(master);
}

// Takes ids and looks each up again, because closing one panel may already have closed another on
// the list. The ids were noted from the top down, so the reverse walk closes from the bottom up.
void UIMgr::CloseNoted(const std::vector<std::int32_t>& noted) {
    for (auto it = noted.rbegin(); it != noted.rend(); ++it)
        if (std::shared_ptr<PanelInfo> info = SharedOpenRecord(*it)) ClosePanelInfo(info);
}

// Takes a closed panel away as master everywhere, then closes the records left with none. If panel
// 2 hangs on 1 and panel 3 on 2, closing 1 closes 2, whose own close comes back here and closes 3.
// Each level has taken a record off the open list before it goes deeper. The ids are gathered
// first because closing changes that list.
void UIMgr::CheckNeedClosePanel(std::int32_t panelID) {
    RemoveMaster(panelID);
    std::vector<std::int32_t> noted;
    for (auto it = m_ActivePanelInfoList.rbegin(); it != m_ActivePanelInfoList.rend(); ++it)
        if ((*it)->nextMaster() <= 0) noted.push_back((*it)->panelID());
    CloseNoted(noted);
}

void UIMgr::CloseDependPanelById(std::int32_t master, std::int32_t uiID) {
    std::vector<std::int32_t> noted;
    const auto records = m_ActivePanelInfoList;
    for (auto it = records.rbegin(); it != records.rend(); ++it) {
        if ((*it)->uiID() != uiID) continue;
        (*it)->RemoveMaster(master);
        // A panel that still has another master only loses this link and stays open.
        if ((*it)->nextMaster() <= 0) noted.push_back((*it)->panelID());
    }
    CloseNoted(noted);
    SetPanelSortingOrderDirty();
}

// With C opened under B and B under A, a call for C closes B, or A when allParent is set. A panel
// that is its own master, or whose master is no longer open, is closed itself.
void UIMgr::CloseParentPanel(AbstractPanel* panel, bool allParent) {
    if (!panel) return;
    PanelInfo* info = FindOpenPanelInfo(panel->panelID());
    if (!info) return;
    // Bounded by the open records, so that two panels shown under each other cannot loop.
    for (std::size_t steps = 0; steps <= m_ActivePanelInfoList.size() && info->currentMaster() != info->panelID();
         ++steps) {
        PanelInfo* master = FindOpenPanelInfo(info->currentMaster());
        if (allParent && master) {
            info = master;
            continue;
        }
        if (master) info = master;
        break;
    }
    ClosePanel(info->abstractPanel());
}

void UIMgr::DestroyParked(const std::shared_ptr<PanelInfo>& info) {
    // The record had its ClosePanel call when it was parked, so only the object is left to
    // destroy.
    if (AbstractPanel* panel = info->abstractPanel()) engine::Object::Destroy(&panel->gameObject());
    RecycleRecord(info);
}

// Destroys the open records the filter accepts, or all without a filter, whatever their masters or
// cache counts. No cascade runs, so a panel the filter rejects stays even if its master goes. The
// filter is not asked about parked records, which all go.
void UIMgr::DestroyAllPanel(const PanelCloseFilter& filter) {
    for (std::size_t i = m_ActivePanelInfoList.size(); i-- > 0;) {
        if (i >= m_ActivePanelInfoList.size()) continue;
        std::shared_ptr<PanelInfo> info = m_ActivePanelInfoList[i];
        if (filter && !filter(info->panelID(), info->uiID())) continue;
        const std::int32_t sortIndex = info->sortIndex();
        RemovePanelInfo(*info);
        if (m_UIRoot) m_UIRoot->ReleasePanelSortingOrder(sortIndex);
        info->ClosePanel(true);
        RecycleRecord(info);
    }
    // Moved out first, so that the member list is already empty while the objects are destroyed
    // and nothing can change the one being walked.
    std::vector<std::shared_ptr<PanelInfo>> parked = std::move(m_CachedPanelList);
    m_CachedPanelList.clear();
    for (auto it = parked.rbegin(); it != parked.rend(); ++it) DestroyParked(*it);
}

// For a panel whose object goes without a close through the manager: the record is dropped with no
// ClosePanel call and no parking, but panels that depend on it still close. After a normal close
// the record is off the open list, so the lookup ends the call.
void UIMgr::OnPanelForceDestroy(AbstractPanel* panel) {
    if (!panel) return;
    std::shared_ptr<PanelInfo> info = SharedOpenRecord(panel->panelID());
    if (!info) return;
    RemovePanelInfo(*info);
    CheckNeedClosePanel(info->panelID());
    RecycleRecord(info);
    SetPanelSortingOrderDirty();
}

void UIMgr::ShortCachePanelById(std::int32_t uiID) {
    // Adds to the fixed cache count: an id registered with 0 reaches 1 and can park one panel.
    // Each call needs its own UnShortCachePanelById to undo it.
    if (UIData* data = UIDataTable::Get(uiID)) data->set_shortCacheCount(data->shortCacheCount() + 1);
}

void UIMgr::UnShortCachePanelById(std::int32_t uiID, bool clean) {
    UIData* data = UIDataTable::Get(uiID);
    if (!data) return;
    data->set_shortCacheCount(data->shortCacheCount() - 1);
    if (data->cacheCount() > 0 || !clean) return;
    // Clears every parked record whose id no longer has a cache count above 0, not just those of
    // uiID. Going from the end keeps the remaining indices right after an erase.
    for (std::size_t i = m_CachedPanelList.size(); i-- > 0;) {
        std::shared_ptr<PanelInfo> info = m_CachedPanelList[i];
        const UIData* ofRecord = UIDataTable::Get(info->uiID());
        if (ofRecord && ofRecord->cacheCount() > 0) continue;
        m_CachedPanelList.erase(m_CachedPanelList.begin() + static_cast<std::ptrdiff_t>(i));
        DestroyParked(info);
    }
}

// ---- finding ----

AbstractPanel* UIMgr::FindPanelById(std::int32_t uiID) const {
    // The topmost record of the id decides; while its panel is still loading, the result is null.
    for (auto it = m_ActivePanelInfoList.rbegin(); it != m_ActivePanelInfoList.rend(); ++it)
        if ((*it)->uiID() == uiID) return (*it)->abstractPanel();
    return nullptr;
}

// With 3, 7 and 12 open from bottom to top and a filter of 12, white gives 12 and its opposite
// gives 7. No match gives -1, since 0 is a real id.
std::int32_t UIMgr::FindTopPanelById(const std::vector<std::int32_t>* filter, bool white) const {
    if (m_ActivePanelInfoList.empty()) return -1;
    if (!filter) return m_ActivePanelInfoList.back()->uiID();
    for (auto it = m_ActivePanelInfoList.rbegin(); it != m_ActivePanelInfoList.rend(); ++it) {
        const bool listed = std::find(filter->begin(), filter->end(), (*it)->uiID()) != filter->end();
        if (listed == white) return (*it)->uiID();
    }
    return -1;
}

// ---- sorting and visibility ----

void UIMgr::set_topPanelHideMask(PanelHideMask mask) {
    // An unchanged mask must not cost a new pass.
    if (mask == m_TopPanelHideMask) return;
    m_TopPanelHideMask = mask;
    SetPanelSortingOrderDirty();
}

void UIMgr::SetPanelStateDirtyByPanelId(std::int32_t panelId) {
    if (PanelInfo* info = FindOpenPanelInfo(panelId)) info->SetStateDirty();
}

void UIMgr::SetPanelVisible(AbstractPanel* panel, bool visible) {
    if (!panel) return;
    if (PanelInfo* info = FindOpenPanelInfo(panel->panelID())) info->set_customVisibleFlag(visible);
}

void UIMgr::SetPanelVisibleById(std::int32_t uiID, bool visible) {
    const auto records = m_ActivePanelInfoList;
    for (const auto& info : records)
        if (info->uiID() == uiID) info->set_customVisibleFlag(visible);
}

void UIMgr::SortPanels() {
    // The stable sort leaves records with equal indices in the order they had.
    std::stable_sort(m_ActivePanelInfoList.begin(), m_ActivePanelInfoList.end(),
                     [](const auto& a, const auto& b) { return a->sortIndex() < b->sortIndex(); });
    std::int32_t sibling = 0;
    std::int32_t sortingOrder = 0;
    const auto records = m_ActivePanelInfoList;
    for (const auto& info : records) {
        AbstractPanel* panel = info->abstractPanel();
        if (!panel) continue;
        panel->SetSiblingIndexAndSortingOrder(sibling, sortingOrder);
        // Each panel starts from the highest order the one below reports: if the first starts at 0
        // and reaches 5, the second is given 5. Records still loading take neither a sibling place
        // nor an order.
        sortingOrder = panel->maxSortingOrder();
        ++sibling;
    }
}

// Walks from the top down and gathers what each panel does to those below. If the top panel has
// UnInteractive and the second has Hide, the second is shown without input and the third is
// hidden.
void UIMgr::UpdateVisibility() {
    PanelHideMask mask = m_TopPanelHideMask;
    const auto records = m_ActivePanelInfoList;
    for (auto it = records.rbegin(); it != records.rend(); ++it) {
        PanelInfo& info = **it;
        // A negative index keeps the record inactive, and its own mask does not reach the panels
        // below.
        if (info.sortIndex() < 0) {
            info.SetActive(false, false);
            continue;
        }
        const bool hidden = HasFlag(mask, PanelHideMask::Hide);
        info.SetActive(!hidden, !hidden && !HasFlag(mask, PanelHideMask::UnInteractive));
        // Added after the record's own state is set, so a panel never hides or blocks itself.
        mask = mask | info.hideMask();
    }
}

void UIMgr::ReSortPanel() {
    for (int pass = 0; pass < kMaxSortPasses; ++pass) {
        // Cleared before the work, so a mark found afterwards was made during this pass and calls
        // for another.
        m_PanelSortingOrderDirty = false;
        m_IsPanelInfoListChange = false;
        SortPanels();
        UpdateVisibility();
        bool restart = m_PanelSortingOrderDirty || m_IsPanelInfoListChange;
        for (std::size_t i = 0; !restart && i < m_ActivePanelInfoList.size(); ++i) {
            // The share keeps the record alive if its own open hook closes it. Any new mark ends
            // the loop, because the list may have changed under the index.
            std::shared_ptr<PanelInfo> info = m_ActivePanelInfoList[i];
            info->OpenPanel();
            restart = m_IsPanelInfoListChange || m_PanelSortingOrderDirty;
        }
        if (!restart) {
            // Sent only after a pass that left no new marks, so listeners see a settled order.
            EventSystem::S().Send(EngineEventID::OnPanelUpdate);
            return;
        }
    }
    Log::w("ReSortPanel Still Dirty After Passes:" + std::to_string(kMaxSortPasses));
}

// ---- back key and logging ----

void UIMgr::OnLanguageTableSwitchFinish(std::int32_t, const ObjectArray&) { AutoTranslation::ReTranslationAll(); }

void UIMgr::OnBackKeyDownEvent(std::int32_t, const ObjectArray& args) {
    if (args.empty()) return;
    // The event must carry a KeyCodeEventInfo pointer first. The cast gives null for another type,
    // and the carried pointer can be null as well, so both are tested.
    const auto* info = std::any_cast<KeyCodeEventInfo*>(&args[0]);
    if (!info || !*info) return;
    const auto records = m_ActivePanelInfoList;
    for (auto it = records.rbegin(); it != records.rend(); ++it) {
        AbstractPanel* panel = (*it)->abstractPanel();
        // A handler higher up may have closed this panel since the copy was made; it is then not
        // asked.
        if (!panel || FindOpenPanelInfo((*it)->panelID()) != it->get()) continue;
        BackKeyCodeResult result = BackKeyCodeResult::NONE;
        ERunner::Run([&] { result = panel->OnBackKeyDown(); });
        // The flags act apart: PROCESS marks the key as handled but lets lower panels answer too,
        // while BLOCK stops the walk without marking it.
        if (HasFlag(result, BackKeyCodeResult::PROCESS)) (*info)->Process();
        if (HasFlag(result, BackKeyCodeResult::BLOCK)) break;
    }
}

void UIMgr::LogPanelOpen(const std::string& panelName, PanelEventLogType type) {
    if (type != PanelEventLogType::None && m_PanelEventLogger) m_PanelEventLogger->LogPanelOpen(panelName, type);
}

void UIMgr::LogPanelClose(const std::string& panelName, PanelEventLogType type) {
    if (type != PanelEventLogType::None && m_PanelEventLogger) m_PanelEventLogger->LogPanelClose(panelName, type);
}

// ---- attached pages ----

AbstractPage* UIMgr::FindPanelPageById(std::int32_t panelID, std::int32_t uiID) const {
    PanelInfo* info = FindOpenPanelInfo(panelID);
    if (!info) return nullptr;
    // Only pages attached as singletons have a wrap, and its page stays null until the load has
    // finished.
    PanelInfo::PageWrap* wrap = info->FindPageWrap(uiID);
    return wrap ? wrap->page() : nullptr;
}

void UIMgr::AttachPageById(std::int32_t panelID, std::int32_t uiID, engine::Transform* parent,
                           const PageListener& listener, bool singleton) {
    if (!parent) {
        Log::e("Failed to Open Page, parent is Null.");
        return;
    }
    PanelInfo* info = FindOpenPanelInfo(panelID);
    if (!info) {
        Log::e("Not Find Panel To Attach Page:" + std::to_string(panelID));
        return;
    }
    const UIData* data = UIDataTable::Get(uiID);
    if (!data) {
        Log::e("Failed to load UI, Not Find UIData For:" + std::to_string(uiID));
        return;
    }
    // The wrap is stored before the load, so a second attach of the same page only adds its
    // listener and does not make another clone. A page that is not a singleton gets no wrap and is
    // cloned at every call.
    if (singleton) {
        if (PanelInfo::PageWrap* wrap = info->FindPageWrap(uiID)) {
            wrap->AddListener(listener);
            return;
        }
        auto wrap = std::make_unique<PanelInfo::PageWrap>(uiID);
        wrap->AddListener(listener);
        info->pageWraps().push_back(std::move(wrap));
    }
    ResLoader& loader = info->RequireLoader();
    CollectDynamicResource(data, loader, {});
    const std::string path = data->fullPath();
    // The callback keeps ids, a copy of the path and a Ref instead of raw pointers, because the
    // panel or the parent may be gone when it runs. OnPageLoaded looks the panel up again and
    // turns down a null parent.
    engine::Ref<engine::Transform> slot(parent);
    loader.Add2Load(
        path, ResListener{this, [this, panelID, uiID, path, slot, listener, singleton](bool ok, AbstractRes& res) {
                              if (!ok) return;
                              OnPageLoaded(panelID, uiID, TemplateFromAsset(res.asset(), path), slot.get(), listener,
                                           singleton);
                          }});
    loader.LoadSync();
}

void UIMgr::OnPageLoaded(std::int32_t panelID, std::int32_t uiID,
                         const std::shared_ptr<const engine::Template>& pageTemplate, engine::Transform* parent,
                         const PageListener& listener, bool singleton) {
    PanelInfo* info = FindOpenPanelInfo(panelID);
    // A record without masters is about to close, so it gets no more pages even though it is still
    // in the open list.
    if (!info || info->nextMaster() <= 0) {
        Log::i("PanelInfo Already Close，But Still Call OnPageResLoadSuccess");
        return;
    }
    if (!pageTemplate || !parent) {
        Log::e("Failed to Attach Page!");
        return;
    }
    // This can be null, and the wrap or the listener is then given null.
    AbstractPage* page = ProcessAttachPage(panelID, uiID, CloneUnderPanel(*pageTemplate, parent));
    if (singleton) {
        if (PanelInfo::PageWrap* wrap = info->FindPageWrap(uiID)) wrap->set_page(page);
    } else if (listener) {
        ERunner::Run(listener, page);
    }
}

AbstractPage* UIMgr::ProcessAttachPage(std::int32_t panelID, std::int32_t uiID, engine::GameObject* clone) {
    if (!clone) return nullptr;
    PanelInfo* info = FindOpenPanelInfo(panelID);
    AbstractPanel* panel = info ? info->abstractPanel() : nullptr;
    if (!panel) {
        Log::e("AttachPage Failed To Find Panel:" + std::to_string(panelID));
        return nullptr;
    }
    // The new page adds to what the panel has to order, so the panel's own order is marked here
    // and the manager's pass is requested at the end.
    panel->SetSortingOrderDirty();
    auto* page = clone->GetComponent<AbstractPage>();
    if (!page) {
        Log::e("Failed To Find Page In UI:" + std::to_string(uiID));
        // Without a page component the clone is still shown, but the caller gets null.
        clone->SetActive(true);
        return nullptr;
    }
    const UIData* data = UIDataTable::Get(uiID);
    if (data && data->panelClassType() && engine::TypeRegistry::Of(*page) != data->panelClassType())
        Log::e("The Template's Bound Class Is Not The Defined One:" + data->name());
    // The parent and the id are set before the clone is activated and opened, so code that runs in
    // either step can already read them.
    page->set_parentPage(panel);
    page->set_uiID(uiID);
    clone->SetActive(true);
    page->OpenPage();
    SetPanelSortingOrderDirty();
    return page;
}

} // namespace QX
