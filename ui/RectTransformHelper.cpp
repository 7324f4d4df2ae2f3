/*
 * Projects two opposite corners of a UI rectangle through the existing UI camera.
 */
#include "ui/RectTransformHelper.h"

#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "ui/UIMgr.h"

namespace QX {

std::array<engine::Vector2, 2> RectTransformHelper::GetRectTransformViewPort(const engine::RectTransform* target) {
    engine::Camera* camera = UIMgr::ExistingUICamera();
    if (!target || !camera) return {};
    // Corners bottom left, top left, top right, bottom right.
    const std::array<engine::Vector3, 4> corners = target->GetWorldCorners();
    // Depth is dropped. A rectangle over the left half of the view gives (0, 0) and (0.5, 1).
    const engine::Vector3 bottomLeft = camera->WorldToViewportPoint(corners[0]);
    const engine::Vector3 topRight = camera->WorldToViewportPoint(corners[2]);
    return {engine::Vector2{bottomLeft.x, bottomLeft.y}, engine::Vector2{topRight.x, topRight.y}};
}

} // namespace QX
