#pragma once
// Controls that pick a value along an axis. Slider: a value between a minimum and a maximum
// shown by a fill and a handle, set by pressing or dragging anywhere on it. Scrollbar: a
// handle of a given size (a fraction of the bar) whose position is the value 0..1.
#include "engine/core/Object.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class RectTransform;

class Slider : public Selectable, public IInitializePotentialDragHandler, public IDragHandler {
public:
    UIEvent<float> onValueChanged;
    SlideDirection direction = SlideDirection::LeftToRight;
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;

    float minValue() const { return minValue_; }
    float maxValue() const { return maxValue_; }
    void SetRange(float minValue, float maxValue);
    void set_minValue(float v) { SetRange(v, maxValue_); }
    void set_maxValue(float v) { SetRange(minValue_, v); }
    bool wholeNumbers() const { return wholeNumbers_; }
    void set_wholeNumbers(bool on) {
        wholeNumbers_ = on;
        Set(value_, true);
    }
    float value() const { return value_; }
    void set_value(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    float normalizedValue() const;
    void set_normalizedValue(float n) { set_value(minValue_ + (maxValue_ - minValue_) * Clamp01(n)); }
    void UpdateVisuals();

    void OnPointerDown(PointerEventData& data) override;
    void OnInitializePotentialDrag(PointerEventData& data) override { data.useDragThreshold = false; }
    void OnDrag(PointerEventData& data) override;

private:
    void Set(float v, bool notify);
    void FollowPointer(const PointerEventData& data);

    float minValue_ = 0, maxValue_ = 1, value_ = 0;
    bool wholeNumbers_ = false;
};

class Scrollbar : public Selectable, public IBeginDragHandler, public IDragHandler {
public:
    UIEvent<float> onValueChanged;
    SlideDirection direction = SlideDirection::LeftToRight;
    Ref<RectTransform> handleRect;

    float value() const { return value_; }
    void set_value(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    float size() const { return size_; }
    void set_size(float s) {
        size_ = Clamp01(s);
        UpdateVisuals();
    }
    void UpdateVisuals();

    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;

private:
    void Set(float v, bool notify);
    RectTransform* track() const;

    float value_ = 0, size_ = 0.2f;
    float grabOffset_ = 0; // where along the handle it was grabbed, as a fraction of the track
};

} // namespace engine
