/*
 * Carries a page from Awake through open and close to destruction. Awake registers the page on the
 * panel manager's bus under its root panel's id, and the view events arriving there drive
 * OpenPage, ClosePage and the hooks. Game event registrations and globally loaded sprites are held
 * through helpers created on first need; the first go at close, the second at destruction or on
 * request. Calls about dependent panels and attached pages are passed to the manager under the
 * root panel's id.
 */
#include "ui/AbstractPage.h"

#include "engine/types/TypeRegistry.h"
#include "framework/ERunner.h"
#include "framework/Singleton.h"
#include "resources/ResLoader.h"
#include "ui/SpritesData.h"
#include "ui/UIData.h"
#include "ui/UIMgr.h"

ENGINE_CLASS(QX::AbstractUIElement, engine::MonoBehaviour) {}
ENGINE_CLASS(QX::AbstractPage, QX::AbstractUIElement) {
    c.Field("m_SpritesData", &QX::AbstractPage::m_SpritesData);
    c.Field("m_PanelEventLogType", &QX::AbstractPage::m_PanelEventLogType);
}

namespace QX {

AbstractPage::AbstractPage() = default;
AbstractPage::~AbstractPage() = default;

std::string AbstractPage::uiName() const {
    if (m_UIID < 0) return {};
    UIData* data = UIDataTable::Get(m_UIID);
    return data ? data->shortName() : std::string();
}

std::int32_t AbstractPage::GetParentPanelID() const {
    // Climbs to the page without a parent; an attached page's own m_PanelID is ignored.
    const AbstractPage* page = this;
    while (AbstractPage* parent = page->parentPage()) page = parent;
    return page->m_PanelID;
}

void AbstractPage::SendViewEvent(ViewEvent e, const ObjectArray& args) {
    UIMgr* mgr = UIMgr::Existing();
    if (!mgr || !mgr->uiEventSystem()) return;
    // The arguments travel as one nested item, so OnViewEvent receives a list of one element that
    // holds them, even when they are empty.
    mgr->uiEventSystem()->Send(GetParentPanelID(), ObjectArray{e, args});
}

void AbstractPage::Awake() {
    if (m_HasInitUI) return;
    m_HasInitUI = true;
    // The key is fixed here, so the parent page and panel id must be set before Awake; with the
    // default id of -1 the page registers for nothing.
    const std::int32_t key = GetParentPanelID();
    UIMgr* mgr = UIMgr::Existing();
    if (key > 0 && mgr && mgr->uiEventSystem()) {
        if (mgr->uiEventSystem()->Register(key, OnEvent(this, &AbstractPage::OnParentPanelEvent))) m_ListenKey = key;
    }
    ERunner::Run([this] { OnUIInit(); });
}

void AbstractPage::OnParentPanelEvent(std::int32_t, const ObjectArray& args) {
    if (args.empty()) return;
    const auto* e = std::any_cast<ViewEvent>(&args[0]);
    if (!e) return;
    // The page's own reaction comes first; OnViewEvent then gets every event, including those
    // handled here.
    switch (*e) {
    case ViewEvent::OnPanelOpen: OpenPage(); break;
    case ViewEvent::OnPanelClose: ClosePage(); break;
    case ViewEvent::OnParamUpdate: ERunner::Run([this] { OnParamUpdate(); }); break;
    case ViewEvent::OnSortingLayerUpdate: ERunner::Run([this] { OnSortingLayerUpdate(); }); break;
    default: break;
    }
    const ObjectArray rest(args.begin() + 1, args.end());
    const ViewEvent event = *e;
    ERunner::Run([&] { OnViewEvent(event, rest); });
}

void AbstractPage::OnViewEvent(ViewEvent, const ObjectArray&) {}

void AbstractPage::OpenPage() {
    // A panel opened again while open sends the event again, but OnOpen runs once until the next
    // close.
    if (m_HasOpen) return;
    m_HasOpen = true;
    ERunner::Run([this] { OnOpen(); });
    if (isTopLevel())
        if (UIMgr* mgr = UIMgr::Existing()) mgr->LogPanelOpen(uiName(), m_PanelEventLogType);
}

void AbstractPage::ClosePage() {
    if (!m_HasOpen) return;
    // Cleared before the hook runs, so a ClosePage called from inside OnClose returns at once.
    m_HasOpen = false;
    if (m_EventRegisterHelper) {
        // The pool resets what it takes back or refuses, which drops every registration.
        ObjectPool<EventRegisterHelper>::S().Recycle(m_EventRegisterHelper);
        m_EventRegisterHelper.reset();
    }
    ERunner::Run([this] { OnClose(); });
    if (isTopLevel())
        if (UIMgr* mgr = UIMgr::Existing()) mgr->LogPanelClose(uiName(), m_PanelEventLogType);
}

void AbstractPage::OnDestroy() {
    // At application quit nothing is undone: no close hook, no unregistering, no release.
    if (MonoSingleton::isApplicationQuit()) return;
    ClosePage();
    if (m_ListenKey > 0) {
        UIMgr* mgr = UIMgr::Existing();
        if (mgr && mgr->uiEventSystem())
            mgr->uiEventSystem()->UnRegister(m_ListenKey, OnEvent(this, &AbstractPage::OnParentPanelEvent));
        m_ListenKey = -1;
    }
    // Runs while the parent link is still set, because the panel override asks isTopLevel; with
    // the link dropped first, an attached panel would pass for a top-level one.
    BeforDestroy();
    ReleaseAllGlobalRes();
    m_ParentPage.reset();
}

EventRegisterHelper* AbstractPage::RequireEventRegisterHelper() {
    if (!m_EventRegisterHelper) {
        // The pool may give none, in which case a helper is made directly; either way it must get
        // the global bus before its first Register.
        m_EventRegisterHelper = ObjectPool<EventRegisterHelper>::S().Allocate();
        if (!m_EventRegisterHelper) m_EventRegisterHelper = std::make_shared<EventRegisterHelper>();
        m_EventRegisterHelper->SetEventSystem(&EventSystem::S());
    }
    return m_EventRegisterHelper.get();
}

std::shared_ptr<engine::Sprite> AbstractPage::FindSprite(const std::string& spriteName, bool global) {
    std::shared_ptr<engine::Sprite> sprite;
    if (!m_SpritesData.empty()) {
        if (!m_SpritesHandler) {
            m_SpritesHandler = std::make_unique<SpritesHandler>();
            m_SpritesHandler->SetData(m_SpritesData);
        }
        sprite = m_SpritesHandler->FindSprite(spriteName);
    }
    // The parent gets the global flag too, so its load comes before this page's. For page A inside
    // panel B the order is A's collections, B's collections, B's load, A's load, and the loader
    // that succeeds belongs to that page.
    if (!sprite)
        if (AbstractPage* parent = parentPage()) sprite = parent->FindSprite(spriteName, global);
    if (!sprite && global) {
        if (!m_GlobalResLoader) m_GlobalResLoader = ResLoader::Allocate("AbstractPage");
        std::any loaded = m_GlobalResLoader->LoadSync(spriteName);
        // The pointer form of the cast gives null for another type, so a resource that isn't a
        // sprite counts as not found.
        if (const auto* found = std::any_cast<std::shared_ptr<engine::Sprite>>(&loaded)) sprite = *found;
    }
    if (!sprite) Log::w("Not Find Sprite:" + spriteName);
    return sprite;
}

void AbstractPage::ReleaseAllGlobalRes() {
    if (!m_GlobalResLoader) return;
    // The next global lookup allocates a new loader.
    m_GlobalResLoader->Recycle2Cache();
    m_GlobalResLoader.reset();
}

void AbstractPage::OpenDependPanelById(std::int32_t uiID, std::int32_t sortIndexOffset, const ObjectArray& args) {
    // Under the root's id, a panel opened from an attached page depends on the whole panel, not on
    // that page.
    if (UIMgr* mgr = UIMgr::Existing()) mgr->OpenDependPanel(GetParentPanelID(), uiID, nullptr, sortIndexOffset, args);
}

void AbstractPage::CloseDependPanelById(std::int32_t uiID) {
    if (UIMgr* mgr = UIMgr::Existing()) mgr->CloseDependPanel(GetParentPanelID(), uiID);
}

void AbstractPage::AttachPageById(std::int32_t uiID, engine::Transform* parent, const PageListener& listener,
                                  bool singleton) {
    if (UIMgr* mgr = UIMgr::Existing()) mgr->AttachPage(GetParentPanelID(), uiID, parent, listener, singleton);
}

AbstractPage* AbstractPage::GetPageById(std::int32_t uiID) const {
    UIMgr* mgr = UIMgr::Existing();
    return mgr ? mgr->FindPanelPage(GetParentPanelID(), uiID) : nullptr;
}

} // namespace QX
