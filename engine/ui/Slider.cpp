/*
 * Turns pointer positions and numbers set from code into a bounded value, shown by moving the
 * anchors of a fill or handle. Each control's value changes only in its Set, which limits, stores
 * and redraws it before listeners run. Pointer input first becomes a fraction of the area the part
 * slides in. The scrollbar also subtracts the grab offset that OnBeginDrag records for OnDrag.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/types/TypeRegistry.h"
#include "engine/ui/RectTransform.h"

namespace engine {

ENGINE_CLASS(engine::Slider, engine::Selectable) {
    c.Field("direction", &Slider::direction);
    c.Field("fillRect", &Slider::fillRect);
    c.Field("handleRect", &Slider::handleRect);
    // Fields are written in name order, so the range is in place before the value it bounds.
    c.Property("minValue", &Slider::minValue, &Slider::set_minValue);
    c.Property("maxValue", &Slider::maxValue, &Slider::set_maxValue);
    c.Property("wholeNumbers", &Slider::wholeNumbers, &Slider::set_wholeNumbers);
    c.Property("value", &Slider::value, &Slider::SetValueWithoutNotify);
}
ENGINE_CLASS(engine::Scrollbar, engine::Selectable) {
    c.Field("direction", &Scrollbar::direction);
    c.Field("handleRect", &Scrollbar::handleRect);
    c.Property("size", &Scrollbar::size, &Scrollbar::set_size);
    c.Property("value", &Scrollbar::value, &Scrollbar::SetValueWithoutNotify);
}

namespace {

// The rectangle a part slides in: its parent's, else the control's own.
RectTransform* SlideArea(const RectTransform* part, const Component& control) {
    if (part)
        if (RectTransform* parent = part->parentRectTransform()) return parent;
    return RectOf(control.gameObject());
}

} // namespace

void Slider::SetRange(float minValue, float maxValue) {
    minValue_ = minValue;
    maxValue_ = maxValue;
    Set(value_, true);
}

float Slider::normalizedValue() const { return maxValue_ == minValue_ ? 0 : InverseLerp(minValue_, maxValue_, value_); }

void Slider::Set(float v, bool notify) {
    // A reversed range is allowed, but std::clamp needs its bounds in order.
    float lo = std::min(minValue_, maxValue_), hi = std::max(minValue_, maxValue_);
    v = std::clamp(v, lo, hi);
    if (wholeNumbers_) v = std::round(v);
    bool changed = v != value_;
    value_ = v;
    // Runs even when the value is unchanged, because a new range moves the handle: 5 sits at 0.5
    // of 0..10 but at 0.25 of 0..20.
    UpdateVisuals();
    if (changed && notify) onValueChanged.Invoke(value_);
}

void Slider::UpdateVisuals() {
    float n = normalizedValue();
    if (RectTransform* fill = fillRect.get()) SetAnchorSpan(*fill, direction, 0, n);
    if (RectTransform* handle = handleRect.get()) SetAnchorSpan(*handle, direction, n, n);
}

void Slider::FollowPointer(const PointerEventData& data) {
    if (data.button != 0 || !IsInteractable()) return;
    RectTransform* area = SlideArea(fillRect ? fillRect.get() : handleRect.get(), *this);
    float fraction = 0;
    if (area && SlideFraction(*area, direction, data.position, data.pressEventCamera(), fraction))
        set_normalizedValue(fraction);
}

void Slider::OnPointerDown(PointerEventData& data) {
    Selectable::OnPointerDown(data);
    FollowPointer(data);
}

void Slider::OnDrag(PointerEventData& data) { FollowPointer(data); }

void Scrollbar::Set(float v, bool notify) {
    v = Clamp01(v);
    bool changed = v != value_;
    value_ = v;
    UpdateVisuals();
    if (changed && notify) onValueChanged.Invoke(value_);
}

void Scrollbar::UpdateVisuals() {
    if (RectTransform* handle = handleRect.get()) {
        // The handle travels only the part of the track its size leaves over, so its end stays
        // within 1. Value 0.5 with size 0.2 spans 0.4 to 0.6.
        float start = value_ * (1 - size_);
        SetAnchorSpan(*handle, direction, start, start + size_);
    }
}

RectTransform* Scrollbar::track() const { return SlideArea(handleRect.get(), *this); }

void Scrollbar::OnBeginDrag(PointerEventData& data) {
    grabOffset_ = 0;
    float fraction = 0;
    RectTransform* area = track();
    // Measures from the press position, as the pointer may have moved before the drag began. With
    // value 0.5 and size 0.2 the handle's centre is 0.5, so a press at 0.55 records 0.05; dragging
    // to 0.75 then gives (0.75 - 0.05 - 0.1) / 0.8 = 0.75.
    if (data.button == 0 && area &&
        SlideFraction(*area, direction, data.pressPosition, data.pressEventCamera(), fraction))
        grabOffset_ = fraction - (value_ * (1 - size_) + size_ / 2);
}

void Scrollbar::OnDrag(PointerEventData& data) {
    if (data.button != 0 || !IsInteractable()) return;
    RectTransform* area = track();
    float fraction = 0;
    if (!area || !SlideFraction(*area, direction, data.position, data.pressEventCamera(), fraction)) return;
    // A handle that fills the track has nowhere to go, and dividing by its free length would
    // divide by zero.
    float free = 1 - size_;
    if (free > 0) set_value((fraction - grabOffset_ - size_ / 2) / free);
}

} // namespace engine
