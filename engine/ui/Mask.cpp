/*
 * Tests pointer positions against a mask's rectangle and works out the world-space bounds to clip
 * by.
 */
#include "engine/ui/Mask.h"

#include "engine/core/GameObject.h"
#include "engine/types/TypeRegistry.h"
#include "engine/ui/RectTransform.h"

namespace engine {

ENGINE_CLASS(engine::RectMask2D, engine::Behaviour) {}
ENGINE_CLASS(engine::Mask, engine::RectMask2D) {
    c.Property("showMaskGraphic", &Mask::showMaskGraphic, &Mask::set_showMaskGraphic);
}

void Mask::set_showMaskGraphic(bool show) {
    // Setting the same value again skips marking the whole subtree as changed.
    if (show == showMaskGraphic_) return;
    showMaskGraphic_ = show;
    transform().MarkSubtreeChanged();
}

bool RectMask2D::IsRaycastLocationValid(Vector2 screenPoint, const CameraView* camera) const {
    const RectTransform* rect = RectOf(gameObject());
    // Without a RectTransform there is nothing to test against, so every point passes.
    return !rect || RectTransformUtility::RectangleContainsScreenPoint(*rect, screenPoint, camera);
}

Rect RectMask2D::WorldClipRect() const {
    const RectTransform* rect = RectOf(gameObject());
    // A huge rectangle stands for no clipping.
    if (!rect) return Rect(-1e9f, -1e9f, 2e9f, 2e9f);
    // Starts inside out, so the first corner replaces both bounds.
    Vector2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
    // For a rotated mask this gives the upright box around its corners, which is larger than the
    // mask itself.
    for (Vector3 c : rect->GetWorldCorners()) {
        lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
        hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
    }
    return Rect(lo.x, lo.y, hi.x - lo.x, hi.y - lo.y);
}

} // namespace engine
