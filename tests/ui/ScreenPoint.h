#pragma once
// Where a finger presses a UI object: the screen point at its centre, through the UI camera.
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "ui/UIMgr.h"
#include "ui/UIRoot.h"

namespace QX::testpanels {

inline engine::Vector2 ScreenCentreOf(engine::GameObject& object) {
    engine::Canvas::ForceUpdateCanvases();
    auto* rect = object.GetComponent<engine::RectTransform>();
    if (!rect) throw std::runtime_error("not a UI object");
    const auto corners = rect->GetWorldCorners();
    const engine::CameraView view = UIMgr::Existing()->uiRoot()->uiCamera()->View();
    return engine::RectTransformUtility::WorldToScreenPoint(&view, (corners[0] + corners[2]) * 0.5f);
}

} // namespace QX::testpanels
