#pragma once
// The UI root: the transforms panels live under, the UI camera and root canvas, the sort
// index counters of the bands and the counter of off-screen parking positions.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "ui/UIDefine.h"

namespace QX {

class UIRoot : public engine::MonoBehaviour {
public:
    static constexpr std::int32_t TOP_PANEL_INDEX = 10000000;
    static constexpr std::int32_t GM_PANEL_INDEX = 20000000;
    static constexpr std::int32_t FLOAT_PANEL_INDEX = 20000001;
    static constexpr std::int32_t kBandStep = 10;
    static constexpr float kParkStep = 1000;

    // Bottom: 0; Auto and Top: the band's next index.
    std::int32_t RequireNextPanelSortingOrder(PanelType panelType);
    // Only the index handed out last in a band is given back.
    void ReleasePanelSortingOrder(std::int32_t sortingIndex);
    engine::Vector3 RequireNextFreePos();
    // Only the position handed out last is given back.
    void ReleaseFreePos(engine::Vector3 position);

    engine::Transform* panelRoot() const { return m_PanelRoot.get(); }
    engine::Transform* hideRoot() const { return m_HideRoot.get(); }
    engine::Camera* uiCamera() const { return m_UICamera.get(); }
    engine::Canvas* rootCanvas() const { return m_RootCanvas.get(); }

    engine::Ref<engine::Transform> m_PanelRoot;
    engine::Ref<engine::Transform> m_HideRoot;
    engine::Ref<engine::Camera> m_UICamera;
    engine::Ref<engine::Canvas> m_RootCanvas;

private:
    std::int32_t m_AutoPanelOrder = 10;
    std::int32_t m_TopPanelOrder = TOP_PANEL_INDEX;
    engine::Vector3 m_NextFreePos{5000, 5000, 0};
};

} // namespace QX
