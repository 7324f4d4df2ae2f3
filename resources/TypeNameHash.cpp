/*
 * Hashes text one code point at a time, feeding each as one or two UTF-16 units into an unsigned
 * sum, where overflow wraps by rule. The decoder moves the index at least one byte per call, so
 * the loop ends on malformed text too.
 */
#include "resources/TypeNameHash.h"

namespace QX {
namespace {

// The next code point of UTF-8 text; malformed bytes count as U+FFFD, one byte each.
char32_t NextCodePoint(std::string_view text, std::size_t& i) {
    auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    unsigned char lead = byte(i);
    int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    if (length == 1) {
        ++i;
        return lead;
    }
    if (length == 0 || i + length > text.size()) {
        ++i;
        return 0xFFFD;
    }
    // Drops the length bits of the lead: for three bytes, 0x7F >> 3 leaves the low four.
    char32_t code = lead & (0x7F >> length);
    for (int k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) {
            ++i;
            return 0xFFFD;
        }
        code = (code << 6) | (byte(i + k) & 0x3F);
    }
    // Indexed by length: the bytes C0 80 decode to 0, below 0x80, and are refused as overlong.
    static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < kSmallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
        ++i;
        return 0xFFFD;
    }
    i += static_cast<std::size_t>(length);
    return code;
}

} // namespace

std::int32_t TypeNameHashValue(std::string_view utf8) {
    std::uint32_t hash = 0;
    auto add = [&hash](std::uint32_t unit) { hash = hash * 31u + unit; };
    for (std::size_t i = 0; i < utf8.size();) {
        char32_t code = NextCodePoint(utf8, i);
        if (code >= 0x10000) {
            // Surrogate pair: 0x1F600 gives 0xD83D, then 0xDE00.
            code -= 0x10000;
            add(0xD800 + (code >> 10));
            add(0xDC00 + (code & 0x3FF));
        } else {
            add(code);
        }
    }
    return static_cast<std::int32_t>(hash);
}

std::string TypeNameHash(std::string_view utf8) { return std::to_string(TypeNameHashValue(utf8)); }

} // namespace QX
