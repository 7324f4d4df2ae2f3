#pragma once
// Where the cells of a single-line list sit across the list.
#include "engine/types/Enums.h"
#include "ui/IUListView.h"

namespace QX {

enum class Alignment : int { Left = 0, Mid = 1, Right = 2, Top = 3, Bottom = 4 };

// The offset of a cell's centre from the content's centre across the list's axis, for a
// content and a cell of the given extents along that cross axis (y grows upwards). Top puts
// the cells against the top edge and Bottom against the bottom one, as the names say.
inline float AlignedOffset(Alignment alignment, Layout layout, float contentExtent, float cellExtent) {
    const float edge = (contentExtent - cellExtent) / 2;
    if (layout == Layout::Vertical)
        return alignment == Alignment::Left ? -edge : alignment == Alignment::Right ? edge : 0;
    return alignment == Alignment::Top ? edge : alignment == Alignment::Bottom ? -edge : 0;
}

} // namespace QX

ENGINE_ENUM(QX::Alignment, ENGINE_ENUM_VALUE(QX::Alignment, Left), ENGINE_ENUM_VALUE(QX::Alignment, Mid),
            ENGINE_ENUM_VALUE(QX::Alignment, Right), ENGINE_ENUM_VALUE(QX::Alignment, Top),
            ENGINE_ENUM_VALUE(QX::Alignment, Bottom));
