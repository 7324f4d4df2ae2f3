#pragma once
// A page that the panel manager opens by UI id: it adds the hide mask, the custom visible
// flag, the sorting orders of its nested canvases, the back-key hook and the show and hide
// hooks the manager calls.
#include <cstdint>

#include "ui/AbstractPage.h"

namespace QX {

class AbstractPanel : public AbstractPage {
public:
    // Above 0: the panel sorts by this value instead of the index the manager gave it.
    virtual std::int32_t sortIndex() const { return -1; }
    virtual void OnBecomeHide() {}
    virtual void OnBecomeVisible() {}
    virtual BackKeyCodeResult OnBackKeyDown() { return BackKeyCodeResult::NONE; }
    virtual void OnTransitionFinish(std::int32_t) {}
    // The open arguments, delivered at every open step.
    virtual void OnPanelOpen(const ObjectArray& args) { (void)args; }

    // The open step: pages open, then OnPanelOpen(args), then OnParamUpdate.
    void OnPanelOpen(bool firstOpen, const ObjectArray& args);
    // The close step: every page closes.
    void OnPanelClose(bool destroy);

    void SetSortingOrderDirty() { m_IsOrderDirty = true; }
    void SetSiblingIndexAndSortingOrder(std::int32_t siblingIndex, std::int32_t sortingOrder);
    void UpdateCanvasSortingOrder();

    PanelHideMask hideMask() const { return m_HideMask; }
    void set_hideMask(PanelHideMask mask);
    bool customVisibleFlag() const { return m_CustomVisibleFlag; }
    void set_customVisibleFlag(bool visible);
    std::int32_t maxSortingOrder() const { return m_MaxSortingOrder; }
    void set_maxSortingOrder(std::int32_t order) { m_MaxSortingOrder = order; }
    std::int32_t sortingOrder() const { return m_SortingOrder; }
    std::int32_t lastOpenFrame() const { return m_LastOpenFrame; }
    bool isOrderDirty() const { return m_IsOrderDirty; }

    void BeforDestroy() override;
    void OnViewEvent(ViewEvent e, const ObjectArray& args) override;

    PanelHideMask m_HideMask = PanelHideMask::None;

protected:
    void Start() override;

private:
    bool m_CustomVisibleFlag = true;
    std::int32_t m_SortingOrder = -1;
    std::int32_t m_MaxSortingOrder = -1;
    bool m_IsOrderDirty = false;
    std::int32_t m_LastOpenFrame = -1;
};

} // namespace QX
