/*
 * Converts between UTF-8 and UTF-16 one code point at a time. Next decodes and checks UTF-8 and
 * Append writes it; the length and substring functions walk the same way, counting units without
 * building a UTF-16 copy. Malformed input becomes a replacement character, so no conversion fails.
 */
#include "engine/core/Utf.h"

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// The code point at text[i], moving i past it.
char32_t Next(std::string_view text, std::size_t& i) {
    auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    unsigned char lead = byte(i);
    // The lead byte's top bits give the number of bytes to follow; a stray continuation byte or a
    // lead of 0xF8 and above gives -1.
    int extra = lead < 0x80 ? 0 : (lead >> 5) == 0x6 ? 1 : (lead >> 4) == 0xE ? 2 : (lead >> 3) == 0x1E ? 3 : -1;
    if (extra < 0) {
        ++i;
        return kReplacement;
    }
    // The mask keeps the lead's payload bits. For E2 82 AC, the lead gives 0x2, the next byte
    // makes it 0x82 and the last 0x20AC.
    char32_t code = extra == 0 ? lead : lead & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
        if (i + k >= text.size() || (byte(i + k) & 0xC0) != 0x80) {
            // Stops at the byte that broke the sequence, so it is read next as a lead of its own
            // and a valid character there is not lost.
            i += k;
            return kReplacement;
        }
        code = (code << 6) | (byte(i + k) & 0x3F);
    }
    i += extra + 1;
    static constexpr char32_t kLeast[] = {0, 0x80, 0x800, 0x10000};
    // Refuses overlong forms, values past the Unicode range and encoded surrogates: C0 80 decodes
    // to 0, below the least value of 0x80 for two bytes.
    if (code < kLeast[extra] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return kReplacement;
    return code;
}

void Append(std::string& out, char32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

std::size_t Units(char32_t code) { return code >= 0x10000 ? 2 : 1; }

} // namespace

std::u16string ToUtf16(std::string_view utf8) {
    std::u16string out;
    for (std::size_t i = 0; i < utf8.size();) {
        char32_t code = Next(utf8, i);
        if (code >= 0x10000) {
            code -= 0x10000;
            // U+1F600 less 0x10000 is 0xF600, whose upper and lower ten bits give the pair D83D
            // DE00.
            out += static_cast<char16_t>(0xD800 + (code >> 10));
            out += static_cast<char16_t>(0xDC00 + (code & 0x3FF));
        } else {
            out += static_cast<char16_t>(code);
        }
    }
    return out;
}

std::string ToUtf8(std::u16string_view utf16) {
    std::string out;
    for (std::size_t i = 0; i < utf16.size(); ++i) {
        char32_t unit = utf16[i];
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 &&
            utf16[i + 1] <= 0xDFFF) {
            Append(out, 0x10000 + ((unit - 0xD800) << 10) + (utf16[i + 1] - 0xDC00));
            ++i;
        } else if (unit >= 0xD800 && unit <= 0xDFFF) {
            // A surrogate without its partner has no valid UTF-8 form.
            Append(out, kReplacement);
        } else {
            Append(out, unit);
        }
    }
    return out;
}

std::size_t Utf16Length(std::string_view utf8) {
    std::size_t units = 0;
    for (std::size_t i = 0; i < utf8.size();) units += Units(Next(utf8, i));
    return units;
}

std::string Utf16Substring(std::string_view utf8, std::size_t start, std::size_t count) {
    // Kept apart because start + npos would wrap around.
    std::size_t end = count == std::string::npos ? std::string::npos : start + count;
    std::string out;
    std::size_t unit = 0;
    for (std::size_t i = 0; i < utf8.size() && unit < end;) {
        char32_t code = Next(utf8, i);
        std::size_t width = Units(code);
        if (unit >= start && unit + width <= end) Append(out, code);
        unit += width;
    }
    return out;
}

} // namespace engine
