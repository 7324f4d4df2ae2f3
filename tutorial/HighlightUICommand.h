#pragma once
// Lifts one UI node above a dimming mask: the node gets a canvas of its own, sorted one
// above the mask panel's, and a raycaster, so it alone takes input; both go again when the
// command ends, a canvas the node had before keeping its own order.
#include <cstdint>
#include <memory>

#include "engine/core/Object.h"
#include "framework/Run.h"
#include "tutorial/AbstractGuideCommand.h"
#include "ui/AbstractPanel.h"

namespace engine {
class Canvas;
class GraphicRaycaster;
class RectTransform;
} // namespace engine

namespace QX {

class IUINodeFinder;

class HighlightUICommand : public AbstractGuideCommand {
public:
    // 0: a node finder; 1 (optional): whether the mask closes when the step ends normally.
    void SetParam(const ObjectArray& pv) override;

    std::shared_ptr<IUINodeFinder> m_Finder;
    bool m_NeedClose = true;
    engine::Ref<engine::Canvas> m_Canvas;
    std::int32_t m_CanvasPreSortingOrder = -1;
    // The command added the canvas (an order of its own may be negative, so it cannot tell).
    bool m_IsCreateCanvas = false;
    engine::Ref<engine::GraphicRaycaster> m_GraphicRaycaster;
    bool m_IsCreateGraphicRaycaster = false;
    std::int32_t m_PanelOrder = 0;

protected:
    void OnStart() override;
    void OnFinish(bool forceClean) override;

private:
    void OnSortingOrderUpdate(std::int32_t panelOrder);
    // Puts the node back above the mask and comes again 0.1 s later while the canvas is held.
    void OnTimeReach();
    void RaiseCanvas();

    int m_ReapplyTimer = -1;
};

// The dimming panel below the highlighted node. It tells its opener each sorting order it
// gets.
class HighlightMaskPanel : public AbstractPanel {
public:
    // 0: a Run<int> that hears the panel's sorting orders.
    void OnPanelOpen(const ObjectArray& args) override;
    void OnSortingLayerUpdate() override;

    Run<std::int32_t> m_OnSortingLayerUpdateListener;

private:
    void Report();
};

} // namespace QX
