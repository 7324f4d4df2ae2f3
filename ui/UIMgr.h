#pragma once
// The one object through which every panel is opened, found and closed. Nothing is shown or
// hidden at the moment of a call: changes mark the manager dirty, and the next re-sort (each
// frame, and again after the frame's updates) orders, shows, parks and opens the panels.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "framework/EventSystem.h"
#include "framework/ObjectArray.h"
#include "framework/Singleton.h"
#include "ui/PanelInfo.h"
#include "ui/UIDefine.h"

namespace engine {
class Camera;
class Transform;
} // namespace engine

namespace QX {

class AbstractPanel;
class AbstractPage;
class ResLoader;
class UIData;
class UIMgr;
class UIRoot;

template <>
struct TMonoSingletonAttribute<UIMgr> {
    static constexpr std::string_view AbsolutePath = "[Tools]/UIMgr";
};

class IPanelEventLogger {
public:
    virtual ~IPanelEventLogger() = default;
    virtual void LogPanelOpen(const std::string& panelName, PanelEventLogType type) = 0;
    virtual void LogPanelClose(const std::string& panelName, PanelEventLogType type) = 0;
};

using PanelCloseFilter = std::function<bool(std::int32_t panelID, std::int32_t uiID)>;

class UIMgr : public TMonoSingleton<UIMgr> {
public:
    // The sorting-order step between the nested canvases of a panel.
    static constexpr std::int32_t CANVAS_OFFSET = 10;
    static constexpr std::int32_t kRecordPoolSize = 10;
    static constexpr std::int32_t kOpenParamPoolSize = 20;

    // The live manager, never made by this call.
    static UIMgr* Existing() { return s_Live.get(); }
    // The live manager's UI camera; none without a manager or root.
    static engine::Camera* ExistingUICamera();

    void OnSingletonInit() override;

    EventSystem* uiEventSystem() const { return m_UIEventSystem.get(); }
    UIRoot* uiRoot() const;
    // For a root that is placed in the scene before the manager is made.
    void set_uiRoot(UIRoot* root);

    // Opening.
    template <UIIdKey T>
    void OpenPanel(T uiID, PanelType panelType, const PanelListener& listener, const ObjectArray& args = {}) {
        OpenPanelById(ToUIID(uiID), panelType, listener, args);
    }
    template <UIIdKey T>
    void OpenPanel(T uiID, const PanelListener& callBack, const ObjectArray& args) {
        OpenPanelById(ToUIID(uiID), PanelType::Auto, callBack, args);
    }
    template <UIIdKey T>
    void OpenPanel(T uiID, const ObjectArray& args = {}) {
        OpenPanelById(ToUIID(uiID), PanelType::Auto, nullptr, args);
    }
    template <UIIdKey T>
    void OpenTopPanel(T uiID, const PanelListener& callBack, const ObjectArray& args = {}) {
        OpenPanelById(ToUIID(uiID), PanelType::Top, callBack, args);
    }
    template <UIIdKey T>
    void OpenBottomPanel(T uiID, const PanelListener& callBack, const ObjectArray& args = {}) {
        OpenPanelById(ToUIID(uiID), PanelType::Bottom, callBack, args);
    }
    template <UIIdKey T>
    void OpenDependPanel(std::int32_t panelID, T uiID, const PanelListener& callBack, std::int32_t sortIndexOffset,
                         const ObjectArray& args = {}) {
        OpenDependPanelById(panelID, ToUIID(uiID), callBack, sortIndexOffset, args);
    }
    template <UIIdKey T>
    void OpenDependPanel(std::int32_t panelID, T uiID, const PanelListener& callBack, const ObjectArray& args = {}) {
        OpenDependPanelById(panelID, ToUIID(uiID), callBack, 1, args);
    }

    // Closing.
    void ClosePanel(AbstractPanel* panel);
    template <UIIdKey T>
    void ClosePanelAsUIID(T uiID) {
        ClosePanelAsUIIDById(ToUIID(uiID));
    }
    template <UIIdKey T>
    void CloseDependPanel(std::int32_t master, T uiID) {
        CloseDependPanelById(master, ToUIID(uiID));
    }
    void CloseParentPanel(AbstractPanel* panel, bool allParent);
    void DestroyAllPanel(const PanelCloseFilter& filter = nullptr);
    // A top-level panel whose object is being destroyed.
    void OnPanelForceDestroy(AbstractPanel* panel);

    // Finding.
    template <UIIdKey T>
    AbstractPanel* FindPanel(T uiID) const {
        return FindPanelById(ToUIID(uiID));
    }
    // The UI id of the top-most open record in (white) or not in (black) the filter; without
    // a filter the top-most one's; -1 for none.
    template <UIIdKey T>
    std::int32_t FindTopPanel(const std::vector<T>& filter, bool white) const {
        std::vector<std::int32_t> ids;
        for (T id : filter) ids.push_back(ToUIID(id));
        return FindTopPanelById(&ids, white);
    }
    std::int32_t FindTopPanel() const { return FindTopPanelById(nullptr, true); }
    template <UIIdKey T>
    AbstractPage* FindPanelPage(std::int32_t panelID, T uiID) const {
        return FindPanelPageById(panelID, ToUIID(uiID));
    }
    template <UIIdKey T>
    void AttachPage(std::int32_t panelID, T uiID, engine::Transform* parent, const PageListener& listener,
                    bool singleton) {
        AttachPageById(panelID, ToUIID(uiID), parent, listener, singleton);
    }

    // Sorting and visibility.
    PanelHideMask topPanelHideMask() const { return m_TopPanelHideMask; }
    void set_topPanelHideMask(PanelHideMask mask);
    void SetPanelSortingOrderDirty() { m_PanelSortingOrderDirty = true; }
    void SetPanelStateDirtyByPanelId(std::int32_t panelId);
    void SetPanelVisible(AbstractPanel* panel, bool visible);
    template <UIIdKey T>
    void SetPanelVisible(T uiID, bool visible) {
        SetPanelVisibleById(ToUIID(uiID), visible);
    }

    // A temporary raise of an id's cache count, and its undoing.
    template <UIIdKey T>
    void ShortCachePanel(T uiID) {
        ShortCachePanelById(ToUIID(uiID));
    }
    template <UIIdKey T>
    void UnShortCachePanel(T uiID, bool clean) {
        UnShortCachePanelById(ToUIID(uiID), clean);
    }

    IPanelEventLogger* panelEventLogger() const { return m_PanelEventLogger; }
    void set_panelEventLogger(IPanelEventLogger* logger) { m_PanelEventLogger = logger; }
    void LogPanelOpen(const std::string& panelName, PanelEventLogType type);
    void LogPanelClose(const std::string& panelName, PanelEventLogType type);

    // A page class's list of assets to load with its template, given the open arguments.
    using DynamicResourceProvider = std::function<std::vector<std::string>(const ObjectArray& args)>;
    // Registered by the page class under its registry name ("PrepareDynamicResource").
    static void RegisterDynamicResource(const std::string& className, DynamicResourceProvider provider);
    // Adds the assets the record's page class asks for; an exception is logged and ignored.
    static void CollectDynamicResource(const UIData* data, ResLoader& loader, const ObjectArray& args);
    std::int32_t nextPanelID() { return ++m_NextPanelID; }

    // Records, for the records' own steps and for tests.
    PanelInfo* FindOpenPanelInfo(std::int32_t panelID) const;
    const std::vector<std::shared_ptr<PanelInfo>>& activePanelInfoList() const { return m_ActivePanelInfoList; }
    const std::vector<std::shared_ptr<PanelInfo>>& cachedPanelInfoList() const { return m_CachedPanelList; }
    // Template load, binding and parking helpers for the records.
    bool OnPanelLoaded(PanelInfo& info, engine::GameObject& clone);
    engine::GameObject* CloneUnderPanel(const engine::Template& pageTemplate, engine::Transform* parent) const;

protected:
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void OpenPanelById(std::int32_t uiID, PanelType panelType, const PanelListener& listener, const ObjectArray& args);
    void OpenDependPanelById(std::int32_t panelID, std::int32_t uiID, const PanelListener& callBack,
                             std::int32_t sortIndexOffset, const ObjectArray& args);
    void OpenDependPanelWithParent(PanelInfo* parent, std::int32_t uiID, const PanelListener& callBack,
                                   std::int32_t sortIndexOffset, const ObjectArray& args);
    void ClosePanelAsUIIDById(std::int32_t uiID);
    void CloseDependPanelById(std::int32_t master, std::int32_t uiID);
    AbstractPanel* FindPanelById(std::int32_t uiID) const;
    std::int32_t FindTopPanelById(const std::vector<std::int32_t>* filter, bool white) const;
    AbstractPage* FindPanelPageById(std::int32_t panelID, std::int32_t uiID) const;
    void AttachPageById(std::int32_t panelID, std::int32_t uiID, engine::Transform* parent,
                        const PageListener& listener, bool singleton);
    void OnPageLoaded(std::int32_t panelID, std::int32_t uiID,
                      const std::shared_ptr<const engine::Template>& pageTemplate, engine::Transform* parent,
                      const PageListener& listener, bool singleton);
    AbstractPage* ProcessAttachPage(std::int32_t panelID, std::int32_t uiID, engine::GameObject* clone);
    void SetPanelVisibleById(std::int32_t uiID, bool visible);
    void ShortCachePanelById(std::int32_t uiID);
    void UnShortCachePanelById(std::int32_t uiID, bool clean);

    std::shared_ptr<PanelInfo> LoadPanelInfo(std::int32_t uiID);
    bool AddPanelInfo(const std::shared_ptr<PanelInfo>& info);
    bool RemovePanelInfo(const PanelInfo& info);
    void ClosePanelInfo(const std::shared_ptr<PanelInfo>& info);
    void RemoveMaster(std::int32_t master);
    void CheckNeedClosePanel(std::int32_t panelID);
    void CloseNoted(const std::vector<std::int32_t>& noted);
    void RecycleRecord(const std::shared_ptr<PanelInfo>& info);
    void DestroyParked(const std::shared_ptr<PanelInfo>& info);
    std::shared_ptr<PanelInfo> SharedOpenRecord(std::int32_t panelID) const;
    int CountRecordsOf(std::int32_t uiID) const;

    void OnBackKeyDownEvent(std::int32_t key, const ObjectArray& args);
    // A reloaded language table: the texts on screen are written again.
    void OnLanguageTableSwitchFinish(std::int32_t key, const ObjectArray& args);
    void ReSortPanel();
    void SortPanels();
    void UpdateVisibility();

    static std::unordered_map<std::string, DynamicResourceProvider>& DynamicResourceProviders();

    static inline engine::Ref<UIMgr> s_Live;

    std::shared_ptr<EventSystem> m_UIEventSystem;
    engine::Ref<UIRoot> m_UIRoot;
    std::int32_t m_NextPanelID = 0;
    std::vector<std::shared_ptr<PanelInfo>> m_ActivePanelInfoList;
    std::unordered_map<std::int32_t, std::shared_ptr<PanelInfo>> m_ActivePanelInfoMap;
    std::vector<std::shared_ptr<PanelInfo>> m_CachedPanelList;
    bool m_PanelSortingOrderDirty = false;
    bool m_IsPanelInfoListChange = false;
    PanelHideMask m_TopPanelHideMask = PanelHideMask::None;
    IPanelEventLogger* m_PanelEventLogger = nullptr;
    // Listening for the back key and for language reloads.
    bool m_Listening = false;
};

} // namespace QX
