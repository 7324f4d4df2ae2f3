#pragma once
// The snap of a scroll rect of equal cells to the nearest cell boundary, shared by the
// recycling list view and the plain scroll-rect helper.
#include "engine/anim/Tween.h"
#include "engine/ui/ScrollRect.h"
#include "ui/IUListView.h"

namespace QX {

// The normalised position on the layout's axis.
float ScrollAxisPosition(const engine::ScrollRect& scroll, Layout layout);
// Cell k = clamp(precent, 0, 1) x (count - 1), to the nearest (halves to even), tweened to
// k x cellPrecent over 0.25 s.
engine::Tween SnapScroll(engine::ScrollRect& scroll, Layout layout, float precent, int count, float cellPrecent);

} // namespace QX
