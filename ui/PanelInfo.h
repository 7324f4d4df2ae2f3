#pragma once
// The panel manager's record of one open (or parked) panel: ids, masters with their open
// arguments, sort index, show state and the loader that holds the panel's template.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "framework/ObjectArray.h"
#include "framework/ObjectPool.h"
#include "framework/Run.h"
#include "ui/UIDefine.h"

namespace engine {
class Template;
}

namespace QX {

class AbstractPage;
class AbstractPanel;
class ResLoader;
class UIMgr;

using PanelListener = Run<AbstractPanel*>;
using PageListener = Run<AbstractPage*>;

enum class ePanelState : std::uint8_t {
    UnInit = 0,
    Loading = 1,
    Ready = 2,
    UnVisible = 3,
    OnlyVisible = 4,
    Interactive = 5
};

class PanelInfo : public ICacheAble {
public:
    // One master's entry: its panel id, the open arguments it gave and the sort offset.
    class OpenParam : public ICacheAble {
    public:
        std::int32_t MasterID = -1;
        ObjectArray Args;
        std::int32_t SortIndexOffset = 0;
        void Set(std::int32_t masterID, std::int32_t sortIndexOffset, ObjectArray args);
        void OnCacheReset() override;
    };

    // A page attached as single: loaded once per panel, later requests wait for it.
    class PageWrap {
    public:
        explicit PageWrap(std::int32_t uiID) : m_UIID(uiID) {}
        std::int32_t uiID() const { return m_UIID; }
        AbstractPage* page() const;
        // Stores the page and calls the waiting listeners once.
        void set_page(AbstractPage* page);
        void AddListener(const PageListener& listener);

    private:
        std::int32_t m_UIID;
        engine::Ref<AbstractPage> m_Page;
        PageListener m_Listeners;
    };

    PanelInfo();

    void Set(std::int32_t uiID, std::int32_t panelID);
    void SetManager(UIMgr* mgr) { m_Mgr = mgr; }

    AbstractPanel* abstractPanel() const;
    // Also gives the panel its ids and notes its position as the shown position.
    void set_abstractPanel(AbstractPanel* panel);
    std::int32_t panelID() const { return m_PanelID; }
    std::int32_t uiID() const { return m_UIID; }
    std::int32_t nextMaster() const { return m_NextMaster; }
    std::int32_t currentMaster() const { return m_CurrentMaster; }
    bool isReady() const { return abstractPanel() != nullptr; }
    ePanelState panelState() const { return m_PanelState; }
    // The panel's own fixed index when above 0, else the one worked out from the masters.
    std::int32_t sortIndex() const;
    void set_sortIndex(std::int32_t index) { m_SortIndex = index; }
    PanelHideMask hideMask() const;
    std::int32_t maxSortingOrder() const;
    bool customVisibleFlag() const { return m_CustomVisibleFlag; }
    void set_customVisibleFlag(bool visible);
    engine::Vector3 defaultPos() const { return m_DefaultPos; }
    void SetStateDirty() { m_IsStateDirty = true; }

    // Masters.
    void AddMaster(std::int32_t master, std::int32_t sortIndexOffset, ObjectArray args);
    void RemoveMaster(std::int32_t panelID);
    OpenParam* GetOpenInfo(std::int32_t master) const;
    std::size_t masterCount() const { return m_OpenInfoList.size(); }

    void AddOpenListener(const PanelListener& listener);
    // Loads the template once (from UnInit); the result arrives before this returns.
    void LoadPanelResAsync();
    // The loader named "PanelInfo", made on first use.
    ResLoader& RequireLoader();

    // Show state (parked, shown, shown and touchable).
    void SetActive(bool visible, bool interactive);
    // The open step, when the chosen master changed since the last one.
    void OpenPanel();
    // The panel's close step; with destroy its object goes, else it is parked.
    void ClosePanel(bool destroy);

    std::vector<std::unique_ptr<PageWrap>>& pageWraps() { return m_PageWrapList; }
    PageWrap* FindPageWrap(std::int32_t uiID) const;

    void OnCacheReset() override;

private:
    void SelectNextMaster();
    void OnPanelResLoadSuccess(const std::shared_ptr<const engine::Template>& panelTemplate, bool isTemplate);
    void RemoveEntry(std::int32_t master);

    UIMgr* m_Mgr = nullptr;
    engine::Ref<AbstractPanel> m_Panel;
    std::int32_t m_PanelID = -1;
    std::int32_t m_UIID = -1;
    std::int32_t m_NextMaster = -1;
    std::int32_t m_CurrentMaster = -1;
    std::vector<std::shared_ptr<OpenParam>> m_OpenInfoList;
    std::int32_t m_SortIndex = -1;
    engine::Vector3 m_DefaultPos;
    ePanelState m_PanelState = ePanelState::UnInit;
    bool m_IsStateDirty = false;
    bool m_CustomVisibleFlag = true;
    std::shared_ptr<ResLoader> m_ResLoader;
    PanelListener m_OpenListeners;
    std::vector<std::unique_ptr<PageWrap>> m_PageWrapList;
};

} // namespace QX
