#pragma once
// Every piece of UI the panel manager opens is a page: a component on the root of a UI
// template. A page opened by UI id is a panel; a page loaded into a slot of an open panel is
// an attached page. Pages hear their root panel's view events on the panel manager's private
// bus under the root panel's id, and register game events that are dropped when they close.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "framework/EventSystem.h"
#include "framework/ObjectArray.h"
#include "framework/Run.h"
#include "ui/UIDefine.h"

namespace engine {
class Transform;
}

namespace QX {

class AbstractPage;
class ResLoader;
class SpritesData;
class SpritesHandler;

using PageListener = Run<AbstractPage*>;

class AbstractUIElement : public engine::MonoBehaviour {};

class AbstractPage : public AbstractUIElement {
public:
    AbstractPage();
    ~AbstractPage() override;

    std::int32_t uiID() const { return m_UIID; }
    void set_uiID(std::int32_t uiID) { m_UIID = uiID; }
    bool hasOpen() const { return m_HasOpen; }
    AbstractPage* parentPage() const { return m_ParentPage.get(); }
    void set_parentPage(AbstractPage* page) { m_ParentPage = page; }
    // The panel id of the root page.
    std::int32_t panelID() const { return GetParentPanelID(); }
    void set_panelID(std::int32_t panelID) { m_PanelID = panelID; }
    // The registry's short name of this page's UI id, or the empty text.
    std::string uiName() const;

    // Sends {e, args} on the panel manager's bus under the root panel's id.
    void SendViewEvent(ViewEvent e, const ObjectArray& args = {});
    void CloseSelfPanel() { SendViewEvent(ViewEvent::Action_ClosePanel); }
    void HideSelfPanel() { SendViewEvent(ViewEvent::Action_HidePanel); }
    void ShowSelfPanel() { SendViewEvent(ViewEvent::Action_ShowPanel); }
    std::int32_t GetParentPanelID() const;

    // Registers on the global bus; every such registration is dropped when the page closes.
    template <EventKey K>
    void RegisterEvent(K key, const OnEvent& callback) {
        if (EventRegisterHelper* helper = RequireEventRegisterHelper()) helper->Register(key, callback);
    }
    template <EventKey K>
    void SendEvent(K key, const ObjectArray& args = {}) {
        EventSystem::S().Send(key, args);
    }

    // Own collections, then the parent page's, then (global) a load by name.
    std::shared_ptr<engine::Sprite> FindSprite(const std::string& spriteName, bool global);
    void ReleaseAllGlobalRes();

    // Panels that depend on this page's root panel, opened with no callback.
    template <UIIdKey T>
    void OpenDependPanel(T uiID, std::int32_t sortIndexOffset, const ObjectArray& args = {}) {
        OpenDependPanelById(ToUIID(uiID), sortIndexOffset, args);
    }
    template <UIIdKey T>
    void OpenDependPanel(T uiID, const ObjectArray& args = {}) {
        OpenDependPanelById(ToUIID(uiID), 1, args);
    }
    template <UIIdKey T>
    void CloseDependPanel(T uiID) {
        CloseDependPanelById(ToUIID(uiID));
    }
    template <UIIdKey T>
    void AttachPage(T uiID, engine::Transform* parent, const PageListener& listener, bool singleton) {
        AttachPageById(ToUIID(uiID), parent, listener, singleton);
    }
    template <UIIdKey T>
    AbstractPage* GetPage(T uiID) const {
        return GetPageById(ToUIID(uiID));
    }

    // The page's open and close, driven by its root panel's view events.
    void OpenPage();
    void ClosePage();

    // Hooks, all empty here; every one but BeforDestroy runs guarded.
    virtual void BeforDestroy() {}
    virtual void OnUIInit() {}
    virtual void OnOpen() {}
    virtual void OnClose() {}
    virtual void OnSortingLayerUpdate() {}
    virtual void OnParamUpdate() {}
    virtual void OnViewEvent(ViewEvent e, const ObjectArray& args);

    // The sprite collections this page searches first.
    std::vector<std::shared_ptr<SpritesData>> m_SpritesData;
    PanelEventLogType m_PanelEventLogType = PanelEventLogType::None;

protected:
    void Awake() override;
    void OnDestroy() override;
    bool isTopLevel() const { return !m_ParentPage; }

private:
    void OnParentPanelEvent(std::int32_t key, const ObjectArray& args);
    EventRegisterHelper* RequireEventRegisterHelper();
    void OpenDependPanelById(std::int32_t uiID, std::int32_t sortIndexOffset, const ObjectArray& args);
    void CloseDependPanelById(std::int32_t uiID);
    void AttachPageById(std::int32_t uiID, engine::Transform* parent, const PageListener& listener, bool singleton);
    AbstractPage* GetPageById(std::int32_t uiID) const;

    engine::Ref<AbstractPage> m_ParentPage;
    std::int32_t m_PanelID = -1;
    std::int32_t m_UIID = -1;
    bool m_HasInitUI = false;
    bool m_HasOpen = false;
    // The key this page listens under, kept so it unregisters from the same key.
    std::int32_t m_ListenKey = -1;
    std::shared_ptr<EventRegisterHelper> m_EventRegisterHelper;
    std::unique_ptr<SpritesHandler> m_SpritesHandler;
    std::shared_ptr<ResLoader> m_GlobalResLoader;
};

} // namespace QX
