/*
 * Turns text into numbers and booleans by trimming blanks, taking the sign off by hand and leaving
 * the digits to std::from_chars, which ignores the locale. Two templates do the number work, one
 * for integers and one for floating point, and the exported functions only choose the type. A
 * number counts only when from_chars has consumed all the remaining text, so "12x" gives no value
 * rather than 12.
 */
#include "framework/NumberParse.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <type_traits>

namespace QX {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

// Only text is folded to lower case, and only its ASCII letters, so word must be passed in lower
// case: "TRUE" matches "true", but nothing with letters would match "TRUE".
bool EqualsIgnoringCase(std::string_view text, std::string_view word) {
    if (text.size() != word.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != word[i]) return false;
    }
    return true;
}

template <typename T>
std::optional<T> ParseInteger(std::string_view text) {
    text = TrimBlanks(text);
    bool negative = false;
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) return std::nullopt;
    // The digits are read as an unsigned 64-bit value for every T. That refuses a second sign,
    // since from_chars takes no minus for unsigned types ("+-5" fails), and leaves room for the
    // magnitude of the smallest std::int64_t.
    std::uint64_t magnitude = 0;
    auto result = std::from_chars(text.data(), text.data() + text.size(), magnitude);
    if (result.ec != std::errc() || result.ptr != text.data() + text.size()) return std::nullopt;
    if constexpr (std::is_signed_v<T>) {
        constexpr auto max = static_cast<std::uint64_t>(std::numeric_limits<T>::max());
        // The negative side reaches one further than the positive: for 32 bits "-2147483648"
        // passes while "2147483648" gives no value.
        if (magnitude > max + (negative ? 1 : 0)) return std::nullopt;
        // The negation happens in unsigned arithmetic, where it wraps: 5 becomes 2^64 - 5, which
        // the cast turns into -5. Negating after the cast would overflow for the smallest value of
        // T.
        return negative ? static_cast<T>(0 - magnitude) : static_cast<T>(magnitude);
    } else {
        // For unsigned types "-0" is still a valid zero, while "-1" gives no value.
        if (negative && magnitude != 0) return std::nullopt;
        if (magnitude > std::numeric_limits<T>::max()) return std::nullopt;
        return static_cast<T>(magnitude);
    }
}

template <typename T>
std::optional<T> ParseFloating(std::string_view text) {
    text = TrimBlanks(text);
    bool negative = false;
    std::string_view body = text;
    if (!body.empty() && (body[0] == '+' || body[0] == '-')) {
        negative = body[0] == '-';
        body.remove_prefix(1);
    }
    if (body.empty()) return std::nullopt;
    if (EqualsIgnoringCase(body, "infinity"))
        return negative ? -std::numeric_limits<T>::infinity() : std::numeric_limits<T>::infinity();
    // The sign is dropped here, so "-nan" gives the same quiet NaN as "nan".
    if (EqualsIgnoringCase(body, "nan")) return std::numeric_limits<T>::quiet_NaN();
    // Only digits, one point and an exponent: from_chars alone would take "inf" or "1e".
    if (!((body[0] >= '0' && body[0] <= '9') || body[0] == '.')) return std::nullopt;
    T value{};
    auto result = std::from_chars(body.data(), body.data() + body.size(), value, std::chars_format::general);
    // Checked before the error code because from_chars moves ptr past the number even when it is
    // out of range, so "1e999x" is refused and not taken for infinity.
    if (result.ptr != body.data() + body.size()) return std::nullopt;
    if (result.ec == std::errc::result_out_of_range) {
        // Too large overflows to infinity; too small underflows to zero.
        bool tiny = body.find("e-") != std::string_view::npos || body.find("E-") != std::string_view::npos;
        // "1e999" becomes infinity and "1e-999" becomes zero. The sign is put back at the return,
        // so "-1e999" ends as minus infinity.
        value = tiny ? T(0) : std::numeric_limits<T>::infinity();
    } else if (result.ec != std::errc()) {
        return std::nullopt;
    }
    return negative ? -value : value;
}

} // namespace

// The result is a view into the caller's characters and lives no longer than they do. Text made
// only of blanks gives an empty view.
std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

std::optional<std::int32_t> TryParseInt32(std::string_view text) { return ParseInteger<std::int32_t>(text); }
std::optional<std::int64_t> TryParseInt64(std::string_view text) { return ParseInteger<std::int64_t>(text); }
std::optional<std::uint64_t> TryParseUInt64(std::string_view text) { return ParseInteger<std::uint64_t>(text); }
std::optional<float> TryParseFloat(std::string_view text) { return ParseFloating<float>(text); }
std::optional<double> TryParseDouble(std::string_view text) { return ParseFloating<double>(text); }

std::optional<bool> TryParseBool(std::string_view text) {
    text = TrimBlanks(text);
    if (EqualsIgnoringCase(text, "true")) return true;
    if (EqualsIgnoringCase(text, "false")) return false;
    return std::nullopt;
}

} // namespace QX
