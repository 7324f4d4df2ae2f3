#pragma once
// Colours from hexadecimal texts ("FF8000") and packed integers (0xRRGGBB; the top byte is
// ignored, the colour is opaque).
#include <cstdint>
#include <string_view>

#include "engine/core/Math.h"

namespace QX {

class CommonPalette {
public:
    // An empty text is transparent black. Throws std::invalid_argument for a text that is
    // not a plain hexadecimal number (no prefix, sign or spaces) of at most 32 bits.
    static engine::Color StringToColor(std::string_view colorStr);
    static engine::Color IntToColor(std::int32_t colorInt);
};

} // namespace QX
