/*
 * Adds to a page what the manager needs of a panel: open and close steps, sorting orders and
 * visibility. Changes to the hide mask or visible flag mark the manager's ordering dirty;
 * SetSiblingIndexAndSortingOrder takes the resulting order and spreads it over the nested
 * canvases. Only a panel without a parent page talks to the manager about itself.
 */
#include "ui/AbstractPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/types/TypeRegistry.h"
#include "engine/ui/Canvas.h"
#include "framework/ERunner.h"
#include "ui/SortingOrderObserver.h"
#include "ui/UIMgr.h"

ENGINE_CLASS(QX::AbstractPanel, QX::AbstractPage) { c.Field("m_HideMask", &QX::AbstractPanel::m_HideMask); }

namespace QX {

void AbstractPanel::OnPanelOpen(bool, const ObjectArray& args) {
    m_LastOpenFrame = engine::Time::frameCount();
    // Pages open before the arguments arrive, so OnPanelOpen(args) can rely on OnOpen having run.
    SendViewEvent(ViewEvent::OnPanelOpen);
    ERunner::Run([&] { OnPanelOpen(args); });
    SendViewEvent(ViewEvent::OnParamUpdate);
}

void AbstractPanel::OnPanelClose(bool) { SendViewEvent(ViewEvent::OnPanelClose); }

void AbstractPanel::SetSiblingIndexAndSortingOrder(std::int32_t siblingIndex, std::int32_t sortingOrder) {
    // An unchanged order is skipped, along with the sibling index, unless the panel is marked
    // dirty.
    if (!m_IsOrderDirty && sortingOrder == m_SortingOrder) return;
    m_SortingOrder = sortingOrder;
    transform().SetSiblingIndex(siblingIndex);
    UpdateCanvasSortingOrder();
}

void AbstractPanel::UpdateCanvasSortingOrder() {
    m_MaxSortingOrder = m_SortingOrder;
    std::int32_t index = 0;
    for (engine::Canvas* canvas : gameObject().GetComponentsInChildren<engine::Canvas>(true)) {
        canvas->overrideSorting = true;
        canvas->set_sortingOrder(m_SortingOrder + index * UIMgr::CANVAS_OFFSET);
        ++index;
    }
    // One step past the last canvas: with order 100 and three canvases, they get 100 plus 0, 1 and
    // 2 offsets, and the maximum is 100 plus 3.
    m_MaxSortingOrder = m_SortingOrder + index * UIMgr::CANVAS_OFFSET;
    // Sent after all orders are set, so listeners read final values.
    SendViewEvent(ViewEvent::OnSortingLayerUpdate);
    for (SortingOrderObserver* observer : gameObject().GetComponentsInChildren<SortingOrderObserver>(false))
        observer->OnSortingOrderUpdate();
    m_IsOrderDirty = false;
}

void AbstractPanel::set_hideMask(PanelHideMask mask) {
    if (mask == m_HideMask) return;
    m_HideMask = mask;
    if (isTopLevel())
        if (UIMgr* mgr = UIMgr::Existing()) mgr->SetPanelSortingOrderDirty();
}

void AbstractPanel::set_customVisibleFlag(bool visible) {
    if (visible == m_CustomVisibleFlag) return;
    m_CustomVisibleFlag = visible;
    if (!isTopLevel()) return;
    if (UIMgr* mgr = UIMgr::Existing()) {
        mgr->SetPanelVisible(this, visible);
        mgr->SetPanelSortingOrderDirty();
    }
}

void AbstractPanel::Start() {
    if (!isTopLevel()) return;
    // Makes the next ordering pass reach the canvases even if the order is the same.
    m_IsOrderDirty = true;
    if (UIMgr* mgr = UIMgr::Existing()) mgr->SetPanelSortingOrderDirty();
}

void AbstractPanel::BeforDestroy() {
    if (!isTopLevel()) return;
    if (UIMgr* mgr = UIMgr::Existing()) mgr->OnPanelForceDestroy(this);
}

void AbstractPanel::OnViewEvent(ViewEvent e, const ObjectArray& args) {
    // Actions reach every page listening under the root's id; the isTopLevel checks let the root
    // panel alone act on them.
    switch (e) {
    case ViewEvent::Action_ClosePanel:
        if (isTopLevel())
            if (UIMgr* mgr = UIMgr::Existing()) mgr->ClosePanel(this);
        break;
    case ViewEvent::Action_HidePanel:
        if (isTopLevel()) set_customVisibleFlag(false);
        break;
    case ViewEvent::Action_ShowPanel:
        if (isTopLevel()) set_customVisibleFlag(true);
        break;
    default: AbstractPage::OnViewEvent(e, args); break;
    }
}

} // namespace QX
