/*
 * Parses a hexadecimal text digit by digit into a 32-bit number, then splits its lower three bytes
 * into colour channels.
 */
#include "ui/CommonPalette.h"

#include <stdexcept>
#include <string>

#include "engine/codec/Bytes.h"

namespace QX {

engine::Color CommonPalette::StringToColor(std::string_view colorStr) {
    if (colorStr.empty()) return {0, 0, 0, 0};
    std::uint64_t value = 0;
    for (char c : colorStr) {
        const int digit = engine::HexDigitValue(c);
        if (digit < 0) throw std::invalid_argument("Not a hexadecimal colour: " + std::string(colorStr));
        value = value * 16 + static_cast<std::uint64_t>(digit);
        // Tested after each digit, so the 64-bit value cannot overflow however long the text is;
        // leading zeros do no harm.
        if (value > 0xFFFFFFFFull) throw std::invalid_argument("Colour value beyond 32 bits: " + std::string(colorStr));
    }
    // "FF8000" arrives as 0x00FF8000 and gives red 1, green 128 / 255 and blue 0.
    return IntToColor(static_cast<std::int32_t>(static_cast<std::uint32_t>(value)));
}

engine::Color CommonPalette::IntToColor(std::int32_t colorInt) {
    const auto bits = static_cast<std::uint32_t>(colorInt);
    return {static_cast<float>((bits >> 16) & 0xFF) / 255.f, static_cast<float>((bits >> 8) & 0xFF) / 255.f,
            static_cast<float>(bits & 0xFF) / 255.f, 1.f};
}

} // namespace QX
