/*
 * Turns pointer events into hovered and pressed flags and shows them through UpdateVisuals, which
 * runs after each change and picks a tint or a scale from the flags. The free functions below map
 * spans and screen points to fractions along a slide direction.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/types/TypeRegistry.h"
#include "engine/ui/RectTransform.h"

namespace engine {

ENGINE_CLASS(engine::Selectable, engine::Behaviour) {
    c.Field("transition", &Selectable::transition);
    c.Field("pressedScale", &Selectable::pressedScale);
    c.Property("interactable", &Selectable::interactable, &Selectable::set_interactable);
}

void Selectable::set_interactable(bool on) {
    if (on == interactable_) return;
    interactable_ = on;
    // A press does not survive being switched off, so switching on again shows no stale pressed
    // state.
    if (!on) pressed_ = false;
    UpdateVisuals();
}

Graphic* Selectable::targetGraphic() const {
    if (Graphic* set = targetGraphic_.get()) return set;
    return gameObject().GetComponent<Graphic>();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    hovered_ = true;
    UpdateVisuals();
}

void Selectable::OnPointerExit(PointerEventData&) {
    hovered_ = false;
    UpdateVisuals();
}

void Selectable::OnPointerDown(PointerEventData& data) {
    if (data.button != 0 || !IsInteractable()) return;
    pressed_ = true;
    UpdateVisuals();
}

void Selectable::OnPointerUp(PointerEventData& data) {
    // Unlike the press, the release is accepted when the control is not interactable, so the
    // pressed flag cannot stick.
    if (data.button != 0) return;
    pressed_ = false;
    UpdateVisuals();
}

void Selectable::OnDisable() {
    hovered_ = pressed_ = false;
    UpdateVisuals();
}

void Selectable::UpdateVisuals() {
    bool showPressed = pressed_ && IsInteractable();
    if (transition == Transition::ColorTint) {
        if (Graphic* graphic = targetGraphic()) {
            const ColorBlock& c = colors;
            // The first match wins: disabled, then pressed, then hovered, then normal.
            graphic->CrossFadeColor(!interactable_ ? c.disabledColor
                                    : showPressed  ? c.pressedColor
                                    : hovered_     ? c.highlightedColor
                                                   : c.normalColor);
        }
    }
    bool scale = transition == Transition::Scale && showPressed;
    // Acts only when the scaled state flips. Without this, a second update during a press would
    // store the shrunken scale as the normal one and shrink it again, 0.95 to 0.9025.
    if (scale == scaled_) return;
    Transform& t = transform();
    if (scale) {
        unpressedScale_ = t.localScale();
        t.set_localScale(unpressedScale_ * pressedScale);
    } else {
        t.set_localScale(unpressedScale_);
    }
    scaled_ = scale;
}

int SlideAxis(SlideDirection d) { return d == SlideDirection::LeftToRight || d == SlideDirection::RightToLeft ? 0 : 1; }

bool SlideReversed(SlideDirection d) { return d == SlideDirection::RightToLeft || d == SlideDirection::TopToBottom; }

void SetAnchorSpan(RectTransform& rect, SlideDirection d, float from, float to) {
    // Mirrors the span: 0.2 to 0.5 becomes 0.5 to 0.8. The new start is held in f because the new
    // end still needs the old start.
    if (SlideReversed(d)) {
        float f = 1 - to;
        to = 1 - from;
        from = f;
    }
    // The axis across the slide keeps 0 to 1, so the rectangle fills its parent that way.
    Vector2 lo{0, 0}, hi{1, 1};
    if (SlideAxis(d) == 0) {
        lo.x = from;
        hi.x = to;
    } else {
        lo.y = from;
        hi.y = to;
    }
    rect.set_anchorMin(lo);
    rect.set_anchorMax(hi);
}

bool SlideFraction(const RectTransform& area, SlideDirection d, Vector2 screenPoint, const CameraView* camera,
                   float& fraction) {
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(area, screenPoint, camera, local)) return false;
    Rect r = area.rect();
    // An area without length gives 0 here instead of a division by zero. The fraction is not
    // clamped: in an area from -50 and 200 wide, local x 0 gives 0.25, or 0.75 reversed, and a
    // point before its start gives less than 0.
    float f = SlideAxis(d) == 0 ? (r.width > 0 ? (local.x - r.x) / r.width : 0)
                                : (r.height > 0 ? (local.y - r.y) / r.height : 0);
    fraction = SlideReversed(d) ? 1 - f : f;
    return true;
}

} // namespace engine
