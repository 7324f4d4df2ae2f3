/*
 * Scrolls by changing the content's anchored position. A drag places the content from the
 * pointer's total travel since it began, while the wheel and the normalised setters move it from
 * where it is. LateUpdate then springs it back or lets it coast, tracks velocity during a drag,
 * and passes a changed normalised position to the scrollbars and then the listeners. The limits
 * come from Measure, which puts view and content in the view's local space, and from
 * CalculateOffset, which turns them into a correction.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/types/TypeRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollMotion.h"
#include "engine/ui/Slider.h"

namespace engine {

ENGINE_CLASS(engine::ScrollRect, engine::MonoBehaviour) {
    c.Field("content", &ScrollRect::content);
    c.Field("viewport", &ScrollRect::viewport);
    c.Field("horizontal", &ScrollRect::horizontal);
    c.Field("vertical", &ScrollRect::vertical);
    c.Field("movementType", &ScrollRect::movementType);
    c.Field("elasticity", &ScrollRect::elasticity);
    c.Field("inertia", &ScrollRect::inertia);
    c.Field("decelerationRate", &ScrollRect::decelerationRate);
    c.Field("scrollSensitivity", &ScrollRect::scrollSensitivity);
}

namespace {

float& At(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float At(const Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }

} // namespace

RectTransform* ScrollRect::viewRect() const {
    if (RectTransform* v = viewport.get()) return v;
    return RectOf(gameObject());
}

bool ScrollRect::Measure(Bounds2& view, Bounds2& contentBounds) const {
    RectTransform* v = viewRect();
    RectTransform* c = content.get();
    if (!v || !c) return false;
    Rect r = v->rect();
    view = {{r.xMin(), r.yMin()}, {r.xMax(), r.yMax()}};
    Rect b = RectTransformUtility::CalculateRelativeRectBounds(*v, *c);
    contentBounds = {{b.xMin(), b.yMin()}, {b.xMax(), b.yMax()}};
    // Content smaller than the view counts as view-sized, placed by its pivot.
    for (int axis = 0; axis < 2; ++axis) {
        // A view of 300 and content of 100 leave 200 missing. With pivot 1 the bounds grow by 200
        // at the low end and by nothing at the high end, so small content rests against the top or
        // right.
        float missing = At(view.size(), axis) - At(contentBounds.size(), axis);
        if (missing <= 0) continue;
        float pivot = At(c->pivot(), axis);
        At(contentBounds.min, axis) -= missing * pivot;
        At(contentBounds.max, axis) += missing * (1 - pivot);
    }
    return true;
}

Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    Bounds2 view, c;
    // A zero offset means nothing to correct, so unrestricted content is neither clamped nor
    // sprung back.
    if (movementType == MovementType::Unrestricted || !Measure(view, c)) return offset;
    bool allowed[2] = {horizontal, vertical};
    for (int axis = 0; axis < 2; ++axis) {
        if (!allowed[axis]) continue;
        float lo = At(c.min, axis) + At(delta, axis), hi = At(c.max, axis) + At(delta, axis);
        // Measure makes the content at least view-sized, so a gap can open at one end only. For a
        // view from 0 to 100, content at 10 to 210 gives -10, and content at -110 to 90 gives +10.
        if (lo > At(view.min, axis)) At(offset, axis) = At(view.min, axis) - lo;
        else if (hi < At(view.max, axis)) At(offset, axis) = At(view.max, axis) - hi;
    }
    return offset;
}

float ScrollRect::NormalizedPosition(int axis) const {
    Bounds2 view, c;
    if (!Measure(view, c)) return 0;
    float hidden = At(c.size(), axis) - At(view.size(), axis);
    // With nothing hidden the ratio below would divide by about zero, so the answer is 1 or 0 by
    // whether the content begins before the view.
    if (hidden <= 0.001f) return At(view.min, axis) > At(c.min, axis) + 0.001f ? 1.f : 0.f;
    // A view from 0 to 100 over content from -50 to 250 hides 200, and 50 / 200 gives 0.25.
    return (At(view.min, axis) - At(c.min, axis)) / hidden;
}

void ScrollRect::SetNormalizedPosition(float value, int axis) {
    Bounds2 view, c;
    RectTransform* target = content.get();
    if (!target || !Measure(view, c)) return;
    float hidden = At(c.size(), axis) - At(view.size(), axis);
    // The inverse of NormalizedPosition: with the view from 0 to 100 and content from -50 to 250,
    // a value of 0.5 wants the content's low edge at -100, a move of -50.
    float move = At(view.min, axis) - value * hidden - At(c.min, axis);
    // Tiny moves are dropped before the velocity is cleared, so setting the present position does
    // not stop a coasting view.
    if (std::fabs(move) <= 0.01f) return;
    Vector2 position = target->anchoredPosition();
    At(position, axis) += move;
    target->set_anchoredPosition(position);
    At(velocity_, axis) = 0;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* target = content.get();
    if (!target) return;
    Vector2 now = target->anchoredPosition();
    // An axis that may not scroll keeps its present value, whatever the caller worked out for it.
    if (!horizontal) position.x = now.x;
    if (!vertical) position.y = now.y;
    if (position != now) target->set_anchoredPosition(position);
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& data) {
    if (data.button == 0) velocity_ = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& data) {
    RectTransform* v = viewRect();
    if (data.button != 0 || !isActiveAndEnabled() || !content || !v) return;
    // The start is taken in the view's space, not the content's, because the content moves during
    // the drag and would shift the measure with it.
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*v, data.position, data.pressEventCamera(),
                                                                  pointerStartLocal_))
        return;
    contentStartPosition_ = content->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& data) {
    RectTransform* v = viewRect();
    Vector2 local;
    if (!dragging_ || data.button != 0 || !content || !v ||
        !RectTransformUtility::ScreenPointToLocalPointInRectangle(*v, data.position, data.pressEventCamera(), local))
        return;
    // Working from the start of the drag, not from the last event, keeps the content under the
    // pointer again once it returns from beyond an edge.
    Vector2 position = contentStartPosition_ + (local - pointerStartLocal_);
    // CalculateOffset measures the content where it stands now, so it needs the step from there
    // and not the total travel.
    Vector2 offset = CalculateOffset(position - content->anchoredPosition());
    position += offset;
    // The offset has put the content exactly at the edge; the elastic type gives part of the
    // overshoot back. Pulled 100 past the edge of a view 200 wide, the content shows about 43 past
    // it.
    if (movementType == MovementType::Elastic) {
        Rect r = v->rect();
        if (offset.x != 0) position.x -= RubberDelta(offset.x, r.width);
        if (offset.y != 0) position.y -= RubberDelta(offset.y, r.height);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& data) {
    if (data.button == 0) dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& data) {
    if (!isActiveAndEnabled() || !content) return;
    Vector2 delta = data.scrollDelta;
    // The wheel scrolls along the only axis there is.
    if (vertical && !horizontal && std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
    if (horizontal && !vertical && std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
    Vector2 position = content->anchoredPosition();
    position.x += delta.x * scrollSensitivity;
    // Subtracted because local y points up: a positive wheel delta lowers the content and brings
    // its upper part into view.
    position.y -= delta.y * scrollSensitivity;
    // Only the clamped type is corrected here; an elastic overshoot is left for LateUpdate to pull
    // back.
    if (movementType == MovementType::Clamped) position += CalculateOffset(position - content->anchoredPosition());
    SetContentAnchoredPosition(position);
}

void ScrollRect::LateUpdate() {
    RectTransform* target = content.get();
    if (!target) return;
    float dt = Time::unscaledDeltaTime();
    Vector2 offset = CalculateOffset({});
    if (!dragging_ && dt > 0 && (offset != Vector2() || velocity_ != Vector2())) {
        Vector2 position = target->anchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            float& v = At(velocity_, axis);
            // Each axis is handled alone, so one can spring back from an edge while the other
            // still coasts.
            if (movementType == MovementType::Elastic && At(offset, axis) != 0) {
                float& p = At(position, axis);
                // The target is the edge itself, found anew each frame as the position plus what
                // is still missing; the velocity carries over in v.
                p = SmoothDamp(p, p + At(offset, axis), v, elasticity, dt);
                if (std::fabs(v) < 1) v = 0;
            } else if (inertia) {
                Coast(At(position, axis), v, decelerationRate, dt);
            } else {
                v = 0;
            }
        }
        // Coasting can cross an edge within one step, so the new position is corrected before it
        // is written.
        if (movementType == MovementType::Clamped) position += CalculateOffset(position - target->anchoredPosition());
        SetContentAnchoredPosition(position);
    }
    Vector2 now = target->anchoredPosition();
    // Blends towards the latest speed so that one uneven frame does not decide the release. At dt
    // 0.02 the weight is 0.2: a move of 10 units is 500 per second and lifts a velocity of 0 to
    // 100.
    if (dragging_ && inertia && dt > 0) velocity_ = Vector2::Lerp(velocity_, (now - previousPosition_) / dt, dt * 10);
    // Recorded on frames without a drag too, so the first dragged frame measures one frame's
    // movement and not an older distance.
    previousPosition_ = now;
    Vector2 normalized = normalizedPosition();
    // The stored value starts at (-1, -1), so the first pass normally reports a position even if
    // nothing has moved.
    if (normalized != previousNormalized_) {
        previousNormalized_ = normalized;
        UpdateScrollbars();
        onValueChanged.Invoke(normalized);
    }
}

void ScrollRect::OnDisable() {
    dragging_ = false;
    velocity_ = {};
}

void ScrollRect::SetScrollbar(int axis, Scrollbar* scrollbar) {
    axis = axis == 0 ? 0 : 1;
    // The old scrollbar must lose its listener first, or it would go on moving the content along
    // this axis.
    if (Scrollbar* old = scrollbars_[axis].get()) old->onValueChanged.RemoveListener(scrollbarListeners_[axis]);
    scrollbars_[axis] = scrollbar;
    if (!scrollbar) return;
    // The listener holds a Ref instead of this and checks it on each call, since the scrollbar may
    // outlast the scroll rect.
    Ref<ScrollRect> self(this);
    scrollbarListeners_[axis] = scrollbar->onValueChanged.AddListener([self, axis](float value) {
        if (ScrollRect* rect = self.get()) rect->SetNormalizedPosition(value, axis);
    });
    UpdateScrollbars();
}

void ScrollRect::UpdateScrollbars() {
    Bounds2 view, c;
    if (!Measure(view, c)) return;
    for (int axis = 0; axis < 2; ++axis) {
        Scrollbar* bar = scrollbars_[axis].get();
        if (!bar) continue;
        float contentSize = At(c.size(), axis);
        // The handle's size is the visible share: a view of 100 over content of 400 gives 0.25.
        bar->set_size(contentSize > 0 ? Clamp01(At(view.size(), axis) / contentSize) : 1);
        // Set without notifying, because the listener added in SetScrollbar would otherwise write
        // the position back and clear the velocity.
        bar->SetValueWithoutNotify(NormalizedPosition(axis));
    }
}

} // namespace engine
