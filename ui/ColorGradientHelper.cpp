#include "ui/ColorGradientHelper.h"

#include <algorithm>

#include "ui/CommonPalette.h"

namespace QX {

namespace {

// The segment that holds the position, with the position's fraction through it; the last
// index (and a fraction of 0) past the end or for a single entry.
struct Segment {
    std::size_t index = 0;
    float t = 0;
};

Segment SegmentAt(std::size_t count, float precent) {
    const std::size_t last = count - 1;
    if (last == 0 || precent >= 1) return {last, 0};
    // Below 0 the truncated index would point before the list.
    precent = std::max(precent, 0.f);
    const float width = 1.f / static_cast<float>(last);
    const auto index = static_cast<std::size_t>(precent / width);
    if (index >= last) return {last, 0};
    return {index, (precent - width * static_cast<float>(index)) / width};
}

} // namespace

engine::Color ColorGradientHelper::CalcualteColor(const std::vector<engine::Color>& colors, float precent) {
    if (colors.empty()) return {0, 0, 0, 0};
    const Segment at = SegmentAt(colors.size(), precent);
    if (at.index + 1 >= colors.size()) return colors.back();
    const engine::Color& from = colors[at.index];
    const engine::Color& to = colors[at.index + 1];
    const float t = at.t;
    return {(1 - t) * from.r + t * to.r, (1 - t) * from.g + t * to.g, (1 - t) * from.b + t * to.b,
            (1 - t) * from.a + t * to.a};
}

engine::Color ColorGradientHelper::CalcualteColor(const std::vector<std::string>& colors, float precent) {
    if (colors.empty()) return {0, 0, 0, 0};
    return CommonPalette::StringToColor(colors[SegmentAt(colors.size(), precent).index]);
}

} // namespace QX
