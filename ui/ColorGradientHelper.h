#pragma once
// A position in [0, 1] along a list of colours: blended between neighbours for colours,
// stepped (the colour of the segment) for hexadecimal texts. Positions below 0 read as 0;
// an empty list gives transparent black.
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace QX {

class ColorGradientHelper {
public:
    static engine::Color CalcualteColor(const std::vector<engine::Color>& colors, float precent);
    // Throws std::invalid_argument for a text that is not a hexadecimal colour.
    static engine::Color CalcualteColor(const std::vector<std::string>& colors, float precent);
};

} // namespace QX
