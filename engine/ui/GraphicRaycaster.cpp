/*
 * Registers enabled raycasters in the shared registry, from which EventSystem runs them, and tests
 * one canvas's hit targets against a screen point. Hits are appended unsorted to the caller's
 * list, so several raycasters can fill the same one.
 */
#include "engine/ui/GraphicRaycaster.h"

#include <algorithm>

#include "engine/core/ComponentList.h"
#include "engine/types/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasPass.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIRegistry.h"

namespace engine {

ENGINE_CLASS(engine::GraphicRaycaster, engine::Behaviour) {}

GraphicRaycaster::~GraphicRaycaster() {
    // Looks the registry up without creating it, since it may not exist when this runs.
    if (UIRegistry* registry = UIRegistry::Find()) RemoveFrom(registry->raycasters, this);
}

void GraphicRaycaster::OnEnable() { AddOnce(UIRegistry::Get().raycasters, this); }

void GraphicRaycaster::OnDisable() {
    if (UIRegistry* registry = UIRegistry::Find()) RemoveFrom(registry->raycasters, this);
}

const std::vector<GraphicRaycaster*>& GraphicRaycaster::all() {
    // Gives callers a valid empty list to refer to when there is no registry.
    static const std::vector<GraphicRaycaster*> none;
    UIRegistry* registry = UIRegistry::Find();
    return registry ? registry->raycasters : none;
}

void GraphicRaycaster::Raycast(Vector2 screenPoint, std::vector<RaycastResult>& results) const {
    Canvas* canvas = gameObject().GetComponent<Canvas>();
    if (!canvas || !canvas->enabled()) return;
    std::optional<CameraView> view;
    if (Camera* camera = canvas->rootCanvas().renderCamera()) view = camera->View();
    // Points into the local view, which therefore has to outlive the loop; null when the canvas
    // has no render camera.
    const CameraView* eventCamera = view ? &*view : nullptr;
    for (const Ref<Graphic>& handle : CanvasPass::RaycastTargetsOf(*canvas)) {
        Graphic* graphic = handle.get();
        // The target list holds handles that may have gone stale or been switched off since it was
        // built, so each is checked again.
        if (!graphic || !graphic->isActiveAndEnabled() || !graphic->raycastTarget() || graphic->depth() < 0) continue;
        if (!RectTransformUtility::RectangleContainsScreenPoint(graphic->rectTransform(), screenPoint, eventCamera))
            continue;
        if (!graphic->Raycast(screenPoint, eventCamera)) continue;
        results.push_back(
            {&graphic->gameObject(), graphic, graphic->depth(), canvas->sortingOrder(), screenPoint, view});
    }
}

} // namespace engine
