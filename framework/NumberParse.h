#pragma once
// Strict number parses in the C locale, whatever the user's locale: blanks around the text
// and a leading sign are allowed; anything else, or a value out of range, gives no value.
#include <cstdint>
#include <optional>
#include <string_view>

namespace QX {

std::string_view TrimBlanks(std::string_view text);

std::optional<std::int32_t> TryParseInt32(std::string_view text);
std::optional<std::int64_t> TryParseInt64(std::string_view text);
std::optional<std::uint64_t> TryParseUInt64(std::string_view text);
// Decimal or exponent notation, also "Infinity" and "NaN".
std::optional<float> TryParseFloat(std::string_view text);
std::optional<double> TryParseDouble(std::string_view text);
// "true" or "false" in any letter case.
std::optional<bool> TryParseBool(std::string_view text);

} // namespace QX
