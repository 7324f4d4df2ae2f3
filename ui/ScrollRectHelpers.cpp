/*
 * Snaps a scroll view to evenly spaced cells after a drag or a step, and separately keeps a scroll
 * view inside its range. EnableAutoAdjust must set the cell count first, as the step size comes
 * from it.
 */
#include "ui/ScrollRectHelpers.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/types/TypeRegistry.h"
#include "ui/ScrollSnap.h"

ENGINE_CLASS(QX::ScrollRectAutoAdjustPosition, engine::MonoBehaviour) {
    c.Field("m_Layout", &QX::ScrollRectAutoAdjustPosition::m_Layout);
    c.Field("m_ScrollRect", &QX::ScrollRectAutoAdjustPosition::m_ScrollRect);
}
ENGINE_CLASS(QX::ScrollRectProtect, engine::MonoBehaviour) { c.Field("m_Rect", &QX::ScrollRectProtect::m_Rect); }

namespace QX {

namespace {
// Pixels of drag per whole scroll range: 500 across, 1000 up and down.
constexpr float kHorizontalDragScale = 0.002f;
constexpr float kVerticalDragScale = 0.001f;
} // namespace

void ScrollRectAutoAdjustPosition::EnableAutoAdjust(int count) {
    m_Count = count;
    // Five cells have four gaps, so the step is 0.25; with one cell or none it is 0, which also
    // avoids dividing by zero.
    m_CellPrecent = count >= 2 ? 1.f / static_cast<float>(count - 1) : 0;
}

float ScrollRectAutoAdjustPosition::AxisPosition() const {
    const engine::ScrollRect* scroll = m_ScrollRect.get();
    return scroll ? ScrollAxisPosition(*scroll, m_Layout) : 0;
}

void ScrollRectAutoAdjustPosition::Move2Target(float precent) {
    engine::ScrollRect* scroll = m_ScrollRect.get();
    if (!scroll) return;
    m_AdjustTween = SnapScroll(*scroll, m_Layout, precent, std::max(m_Count, 1), m_CellPrecent);
}

void ScrollRectAutoAdjustPosition::Move2Next() { Move2Target(AxisPosition() + m_CellPrecent); }
void ScrollRectAutoAdjustPosition::Move2Pre() { Move2Target(AxisPosition() - m_CellPrecent); }

void ScrollRectAutoAdjustPosition::OnBeginDrag(engine::PointerEventData& eventData) {
    // Stops a running snap, which would otherwise pull against the finger.
    m_AdjustTween.Kill(false);
    m_AdjustTween = {};
    m_BeginPosition = eventData.position;
}

// Dragging left moves forward: from x 400 to 150 adds 250 * 0.002 = 0.5 to the position before
// snapping.
void ScrollRectAutoAdjustPosition::OnEndDrag(engine::PointerEventData& eventData) {
    const engine::Vector2 end = eventData.position;
    if (m_Layout == Layout::Horizontal)
        Move2Target(AxisPosition() + (m_BeginPosition.x - end.x) * kHorizontalDragScale);
    else Move2Target(AxisPosition() + (m_BeginPosition.y - end.y) * kVerticalDragScale);
}

void ScrollRectProtect::Awake() {
    // A scroll view that is already assigned takes precedence over the one on this object.
    if (!m_Rect) m_Rect = gameObject().GetComponent<engine::ScrollRect>();
}

void ScrollRectProtect::Update() {
    engine::ScrollRect* scroll = m_Rect.get();
    if (!scroll) return;
    const engine::Vector2 p = scroll->normalizedPosition();
    // Writes only when out of range, so normal scrolling is left untouched.
    if (p.x >= 0 && p.x <= 1 && p.y >= 0 && p.y <= 1) return;
    scroll->set_normalizedPosition({std::clamp(p.x, 0.f, 1.f), std::clamp(p.y, 0.f, 1.f)});
}

} // namespace QX
