/*
 * Reads a scroll rect's position and starts the tween that snaps it, with the layout choosing the
 * axis in both.
 */
#include "ui/ScrollSnap.h"

#include <algorithm>
#include <cmath>

#include "ui/GlideExtend.h"

namespace QX {

namespace {
constexpr float kSnapTime = 0.25f;
} // namespace

float ScrollAxisPosition(const engine::ScrollRect& scroll, Layout layout) {
    return layout == Layout::Vertical ? scroll.verticalNormalizedPosition() : scroll.horizontalNormalizedPosition();
}

engine::Tween SnapScroll(engine::ScrollRect& scroll, Layout layout, float precent, int count, float cellPrecent) {
    // With count 5, precent 0.6 and cellPrecent 0.25, 2.4 rounds to cell 2 and the target is 0.5.
    const float cell = std::nearbyint(std::clamp(precent, 0.f, 1.f) * static_cast<float>(count - 1));
    const float target = cell * cellPrecent;
    return layout == Layout::Vertical ? GlideExtend::DoScrollVertical(scroll, target, kSnapTime)
                                      : GlideExtend::DoScrollHorizontal(scroll, target, kSnapTime);
}

} // namespace QX
