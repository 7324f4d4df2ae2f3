#pragma once
// A view that moves its content by dragging and the scroll wheel. The content keeps inside
// the viewport: clamped at once, or pulled back elastically after an overshoot; a released
// drag coasts on with inertia. The normalised position is 0 at the left/bottom of the
// content and 1 at its right/top.
#include "engine/core/Component.h"
#include "engine/types/Enums.h"
#include "engine/ui/EventData.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class RectTransform;
class Scrollbar;

enum class MovementType { Unrestricted, Elastic, Clamped };

class ScrollRect : public MonoBehaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    Ref<RectTransform> content;
    Ref<RectTransform> viewport; // none: the scroll rect's own rectangle
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;
    float scrollSensitivity = 1;
    UIEvent<Vector2> onValueChanged;

    Vector2 velocity() const { return velocity_; }
    void set_velocity(Vector2 v) { velocity_ = v; }
    void StopMovement() { velocity_ = {}; }

    Vector2 normalizedPosition() const { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }
    void set_normalizedPosition(Vector2 p) {
        SetNormalizedPosition(p.x, 0);
        SetNormalizedPosition(p.y, 1);
    }
    float horizontalNormalizedPosition() const { return NormalizedPosition(0); }
    void set_horizontalNormalizedPosition(float v) { SetNormalizedPosition(v, 0); }
    float verticalNormalizedPosition() const { return NormalizedPosition(1); }
    void set_verticalNormalizedPosition(float v) { SetNormalizedPosition(v, 1); }

    // A scrollbar that shows and sets the position along that axis.
    void SetScrollbar(int axis, Scrollbar* scrollbar);

    void OnInitializePotentialDrag(PointerEventData& data) override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;
    void OnScroll(PointerEventData& data) override;

protected:
    void LateUpdate() override;
    void OnDisable() override;

private:
    struct Bounds2 {
        Vector2 min, max;
        Vector2 size() const { return max - min; }
    };
    RectTransform* viewRect() const;
    // The view and the content (at least as large as the view) in the view's space.
    bool Measure(Bounds2& view, Bounds2& contentBounds) const;
    // How far the content must move (after moving by delta) to be back within the view.
    Vector2 CalculateOffset(Vector2 delta) const;
    float NormalizedPosition(int axis) const;
    void SetNormalizedPosition(float value, int axis);
    void SetContentAnchoredPosition(Vector2 position);
    void UpdateScrollbars();

    Vector2 velocity_;
    bool dragging_ = false;
    Vector2 pointerStartLocal_;
    Vector2 contentStartPosition_;
    Vector2 previousPosition_;
    Vector2 previousNormalized_{-1, -1};
    Ref<Scrollbar> scrollbars_[2];
    int scrollbarListeners_[2] = {0, 0};
};

} // namespace engine

ENGINE_ENUM(engine::MovementType, ENGINE_ENUM_VALUE(engine::MovementType, Unrestricted),
            ENGINE_ENUM_VALUE(engine::MovementType, Elastic), ENGINE_ENUM_VALUE(engine::MovementType, Clamped));
