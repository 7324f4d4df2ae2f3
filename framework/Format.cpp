/*
 * Turns numbers, booleans and strings into text and fills templates with brace items such as
 * {0,8:F2}. Format copies the plain characters and asks the indexed argument for the text of each
 * item; ToString then picks the formatter by the type held. Integers keep exact digits in the
 * plain, D and X forms and pass through double for the others. Digits come from std::to_chars, so
 * the result does not depend on the locale. A malformed template or specifier throws FormatError,
 * and no partial text is returned.
 */
#include "framework/Format.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace QX {
namespace {

// Far wider than any line a screen shows; a text cell cannot make one item take gigabytes.
constexpr int kMaxWidth = 500;

// A number split into sign, digits and scale: 123.45 is "12345" with exponent 3, and 0.05 is "5"
// with exponent -1.
struct Digits {
    bool negative = false;
    std::string digits; // significant digits, no leading zeros ("0" for zero)
    int exponent = 0;   // value = 0.d1d2d3... * 10^exponent
};

// Shortest round-trip digits of a floating value.
template <typename T>
Digits ShortestDigits(T value) {
    char buffer[64];
    // Without a precision argument to_chars writes the fewest digits that read back as the same T.
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    std::string text(buffer, result.ptr);
    Digits d;
    std::size_t pos = 0;
    if (text[0] == '-') {
        d.negative = true;
        pos = 1;
    }
    std::size_t e = text.find('e');
    for (std::size_t i = pos; i < e; ++i) {
        if (text[i] != '.') d.digits += text[i];
    }
    // The text after 'e' is a signed exponent of the form d.ddd, hence the + 1 below for the form
    // 0.ddd: 1.2345e+02 becomes exponent 3.
    int exp10 = std::atoi(text.c_str() + e + 1);
    while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
    d.exponent = d.digits == "0" ? 1 : exp10 + 1;
    return d;
}

// A template so that a float gets its own shortest digits: 0.1f prints "0.1", whereas the same
// value widened to double would need 0.10000000149011612.
template <typename T>
std::string ShortestText(T value) {
    // NaN and the infinities must leave here, since their to_chars text has no exponent for
    // ShortestDigits to find.
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-\xE2\x88\x9E" : "\xE2\x88\x9E";
    Digits d = ShortestDigits(value);
    std::string out = d.negative ? "-" : "";
    int scientificExponent = d.exponent - 1;
    if (d.digits == "0") return out + "0";
    // Exponent notation starts at 1E+15 and below 0.00001: 0.00001 is still written out, 0.0000015
    // becomes "1.5E-06".
    if (scientificExponent >= 15 || scientificExponent < -5) {
        out += d.digits[0];
        if (d.digits.size() > 1) out += "." + d.digits.substr(1);
        char exponent[16];
        std::snprintf(exponent, sizeof exponent, "E%c%02d", scientificExponent < 0 ? '-' : '+',
                      std::abs(scientificExponent));
        return out + exponent;
    }
    // The value is below 0.1 or has no whole part: 0.05 has exponent -1, so one zero goes between
    // "0." and "5".
    if (d.exponent <= 0) {
        return out + "0." + std::string(-d.exponent, '0') + d.digits;
    }
    // No fraction is left: 1200 is "12" with exponent 4 and gets two zeros back.
    if (static_cast<int>(d.digits.size()) <= d.exponent) {
        return out + d.digits + std::string(d.exponent - d.digits.size(), '0');
    }
    return out + d.digits.substr(0, d.exponent) + "." + d.digits.substr(d.exponent);
}

// Reads the number after the specifier's letter: "F3" gives 3, a lone "F" gives the fallback. The
// whole rest must be a number from 0 to 99, so "F2x" and "F100" throw.
int SpecPrecision(std::string_view spec, int fallback) {
    if (spec.size() <= 1) return fallback;
    int value = 0;
    auto result = std::from_chars(spec.data() + 1, spec.data() + spec.size(), value);
    if (result.ec != std::errc() || result.ptr != spec.data() + spec.size() || value < 0 || value > 99) {
        throw FormatError("Format specifier was invalid: " + std::string(spec));
    }
    return value;
}

std::string Fixed(double value, int decimals) {
    // Holds the widest double at 99 decimals: 309 whole digits, a sign, a point and the decimals.
    // A custom pattern can ask for more decimals; if the text does not fit, the shortest form is
    // returned instead.
    char buffer[512];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    if (result.ec != std::errc()) return ShortestText(value);
    std::string text(buffer, result.ptr);
    // "-0.00" prints as "0.00", as the original runtime does for a value that rounds to zero.
    if (text[0] == '-' && text.find_first_not_of("-0.") == std::string::npos) text.erase(0, 1);
    return text;
}

// Puts commas into the whole part of text made by Fixed, counting the digits left before the
// point: "-1234567.50" becomes "-1,234,567.50". The sign is skipped, so no comma can follow it
// directly.
std::string Group(const std::string& fixed) {
    std::size_t start = fixed[0] == '-' ? 1 : 0;
    std::size_t end = fixed.find('.');
    if (end == std::string::npos) end = fixed.size();
    std::string out = fixed.substr(0, start);
    for (std::size_t i = start; i < end; ++i) {
        out += fixed[i];
        std::size_t left = end - i - 1;
        if (left > 0 && left % 3 == 0) out += ',';
    }
    return out + fixed.substr(end);
}

std::string Scientific(double value, int decimals, bool upper) {
    char buffer[512];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, decimals);
    std::string text(buffer, result.ptr);
    std::size_t e = text.find('e');
    int exponent = std::atoi(text.c_str() + e + 1);
    char tail[16];
    // to_chars writes at least two exponent digits; this form has at least three, so 1234.5 with 2
    // decimals gives "1.23E+003".
    std::snprintf(tail, sizeof tail, "%c%c%03d", upper ? 'E' : 'e', exponent < 0 ? '-' : '+', std::abs(exponent));
    return text.substr(0, e) + tail;
}

// Custom patterns such as "0.00", "00", "#,##0", "#.##".
std::string CustomPattern(double value, std::string_view pattern) {
    // The span from the first to the last placeholder describes the number; what lies outside it
    // is copied as it stands.
    std::size_t first = pattern.find_first_of("0#");
    if (first == std::string_view::npos) return std::string(pattern);
    std::size_t last = pattern.find_last_of("0#");
    std::string_view prefix = pattern.substr(0, first);
    std::string_view body = pattern.substr(first, last - first + 1);
    std::string_view suffix = pattern.substr(last + 1);
    std::size_t dot = body.find('.');
    std::string_view whole = body.substr(0, dot);
    std::string_view fraction = dot == std::string_view::npos ? std::string_view() : body.substr(dot + 1);
    // Each '0' left of the point demands a digit, so 7 with "00" gives "07".
    int minWhole = 0;
    for (char c : whole) minWhole += c == '0';
    int maxDecimals = 0, minDecimals = 0;
    for (char c : fraction) {
        // The last '0' sets the minimum, whatever stands before it: "0.0#" needs 1 decimal and
        // allows 2, "0.#0" needs 2.
        if (c == '0') minDecimals = maxDecimals + 1;
        if (c == '0' || c == '#') ++maxDecimals;
    }
    bool grouped = whole.find(',') != std::string_view::npos;
    // Rounded to the most decimals allowed first; optional zeros are cut afterwards. With "0.0##",
    // 2.5 goes from "2.500" to "2.5".
    std::string text = Fixed(value, maxDecimals);
    // The sign is set aside so that padding and grouping see digits only. It returns after the
    // prefix: -5 with "$00" gives "$-05".
    bool negative = text[0] == '-';
    if (negative) text.erase(0, 1);
    std::size_t point = text.find('.');
    std::string integral = text.substr(0, point);
    std::string decimals = point == std::string::npos ? "" : text.substr(point + 1);
    while (static_cast<int>(decimals.size()) > minDecimals && decimals.back() == '0') decimals.pop_back();
    // Without a '0' left of the point a zero whole part vanishes: 0.5 with "#.##" gives ".5".
    if (integral == "0" && minWhole == 0) integral.clear();
    while (static_cast<int>(integral.size()) < minWhole) integral.insert(0, "0");
    // Grouping follows padding so that added zeros are counted too: 12 with "0,000" gives "0,012".
    if (grouped && !integral.empty()) integral = Group(integral);
    std::string number = integral + (decimals.empty() ? "" : "." + decimals);
    // Zero with "#.##" has lost both parts by now and still has to print something.
    if (number.empty()) number = "0";
    return std::string(prefix) + (negative ? "-" : "") + number + std::string(suffix);
}

// The first letter decides before a custom pattern is considered. Precision defaults to 2 decimals
// for F, N and P and 6 for E; P multiplies by 100, so 0.256 with "P1" gives "25.6 %".
std::string FormatDouble(double value, std::string_view spec) {
    if (spec.empty() || spec == "G" || spec == "g" || spec == "R" || spec == "r") return ShortestText(value);
    char kind = spec[0];
    switch (kind) {
    case 'F':
    case 'f': return Fixed(value, SpecPrecision(spec, 2));
    case 'N':
    case 'n': return Group(Fixed(value, SpecPrecision(spec, 2)));
    case 'P':
    case 'p': return Group(Fixed(value * 100.0, SpecPrecision(spec, 2))) + " %";
    case 'E':
    case 'e': return Scientific(value, SpecPrecision(spec, 6), kind == 'E');
    default: break;
    }
    if (spec.find_first_of("0#") != std::string_view::npos) return CustomPattern(value, spec);
    throw FormatError("Format specifier was invalid: " + std::string(spec));
}

// The case of the letter picks the case of the digits. The number after it is a minimum width and
// never cuts: 255 gives "00FF" with "X4" and "FF" with "X1".
std::string Hex(std::uint64_t bits, std::string_view spec) {
    static const char* lower = "0123456789abcdef";
    static const char* upper = "0123456789ABCDEF";
    const char* table = spec[0] == 'x' ? lower : upper;
    std::string out;
    // Runs at least once, so zero yields "0".
    do {
        out.insert(out.begin(), table[bits & 15]);
        bits >>= 4;
    } while (bits != 0);
    int width = SpecPrecision(spec, 0);
    while (static_cast<int>(out.size()) < width) out.insert(0, "0");
    return out;
}

// Only one of the two values counts: unsignedValue when isUnsigned is set, value otherwise.
std::string FormatInteger(std::int64_t value, bool isUnsigned, std::uint64_t unsignedValue, std::string_view spec) {
    if (spec.empty() || spec == "G" || spec == "g") {
        return isUnsigned ? std::to_string(unsignedValue) : std::to_string(value);
    }
    char kind = spec[0];
    if (kind == 'D' || kind == 'd') {
        // The magnitude is negated as unsigned, because the lowest int64 has no positive
        // counterpart. The width counts digits without the sign: -5 with "D3" gives "-005".
        std::string digits = isUnsigned ? std::to_string(unsignedValue)
                                        : std::to_string(value < 0 ? -static_cast<std::uint64_t>(value)
                                                                   : static_cast<std::uint64_t>(value));
        int width = SpecPrecision(spec, 0);
        while (static_cast<int>(digits.size()) < width) digits.insert(0, "0");
        return (!isUnsigned && value < 0 ? "-" : "") + digits;
    }
    if (kind == 'X' || kind == 'x') {
        // Negative values print as the two's complement of a 32-bit integer when they fit.
        std::uint64_t bits = isUnsigned ? unsignedValue : static_cast<std::uint64_t>(value);
        // -1 prints as FFFFFFFF; a value below the 32-bit range keeps all 16 digits.
        if (!isUnsigned && value < 0 && value >= INT32_MIN) bits &= 0xFFFFFFFFull;
        return Hex(bits, spec);
    }
    // The remaining forms share the floating-point code; a double holds every integer up to 2^53
    // exactly.
    double asDouble = isUnsigned ? static_cast<double>(unsignedValue) : static_cast<double>(value);
    if (kind == 'N' || kind == 'n' || kind == 'F' || kind == 'f' || kind == 'P' || kind == 'p' || kind == 'E' ||
        kind == 'e' || spec.find_first_of("0#") != std::string_view::npos) {
        return FormatDouble(asDouble, spec);
    }
    throw FormatError("Format specifier was invalid: " + std::string(spec));
}

} // namespace

std::string NumberText(double value) { return ShortestText(value); }
std::string NumberText(float value) { return ShortestText(value); }

// Booleans and strings ignore the specifier. A float without one keeps its own shortest digits;
// with one it is widened to double first.
std::string FormatArg::ToString(std::string_view spec) const {
    struct Visitor {
        std::string_view spec;
        std::string operator()(std::int64_t v) const { return FormatInteger(v, false, 0, spec); }
        std::string operator()(std::uint64_t v) const { return FormatInteger(0, true, v, spec); }
        std::string operator()(double v) const { return FormatDouble(v, spec); }
        std::string operator()(float v) const {
            return spec.empty() ? ShortestText(v) : FormatDouble(static_cast<double>(v), spec);
        }
        std::string operator()(bool v) const { return v ? "True" : "False"; }
        std::string operator()(const std::string& v) const { return v; }
    };
    return std::visit(Visitor{spec}, m_Value);
}

std::string Format(std::string_view format, const FormatArgs& args) {
    std::string out;
    out.reserve(format.size() + 16);
    for (std::size_t i = 0; i < format.size(); ++i) {
        char c = format[i];
        // Items are skipped whole below, so a '}' met here lies outside any item: doubled it
        // stands for itself, alone it is an error.
        if (c == '}') {
            if (i + 1 < format.size() && format[i + 1] == '}') {
                out += '}';
                ++i;
                continue;
            }
            throw FormatError("Input string was not in a correct format: " + std::string(format));
        }
        if (c != '{') {
            out += c;
            continue;
        }
        if (i + 1 < format.size() && format[i + 1] == '{') {
            out += '{';
            ++i;
            continue;
        }
        // The first '}' ends the item, so a specifier cannot contain one.
        std::size_t close = format.find('}', i);
        if (close == std::string_view::npos) {
            throw FormatError("Input string was not in a correct format: " + std::string(format));
        }
        std::string_view item = format.substr(i + 1, close - i - 1);
        // The specifier is split off before the comma is sought; otherwise the comma in {0:#,##0}
        // would be taken for the start of a width.
        std::size_t colon = item.find(':');
        std::string_view spec = colon == std::string_view::npos ? std::string_view() : item.substr(colon + 1);
        std::string_view head = item.substr(0, colon);
        std::size_t comma = head.find(',');
        std::string_view indexText = head.substr(0, comma);
        int index = -1, width = 0;
        auto parsed = std::from_chars(indexText.data(), indexText.data() + indexText.size(), index);
        // The index must be digits only and name an argument, so "{}" and "{ 0}" throw as well.
        // This check is what allows args[index] below.
        if (parsed.ec != std::errc() || parsed.ptr != indexText.data() + indexText.size() || index < 0 ||
            index >= static_cast<int>(args.size())) {
            throw FormatError(
                "Index (zero based) must be greater than or equal to zero and less than the size "
                "of the argument list: " +
                std::string(format));
        }
        if (comma != std::string_view::npos) {
            std::string_view widthText = head.substr(comma + 1);
            auto widthParsed = std::from_chars(widthText.data(), widthText.data() + widthText.size(), width);
            if (widthParsed.ec != std::errc() || width < -kMaxWidth || width > kMaxWidth)
                throw FormatError("Input string was not in a correct format: " + std::string(format));
        }
        std::string text = args[index].ToString(spec);
        // The width is a minimum in bytes: longer text is kept whole, and a multi-byte UTF-8
        // character counts more than once.
        std::size_t pad = static_cast<std::size_t>(std::abs(width));
        if (text.size() < pad) {
            // A positive width aligns right, a negative one left: 42 becomes "   42" with 5 and
            // "42   " with -5.
            if (width > 0) text.insert(0, pad - text.size(), ' ');
            else text.append(pad - text.size(), ' ');
        }
        out += text;
        // The loop's increment then steps past the closing brace, which would otherwise be taken
        // for a stray one.
        i = close;
    }
    return out;
}

} // namespace QX
