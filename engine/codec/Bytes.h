#pragma once
// Byte buffers and their text forms: UTF-8 views, hexadecimal and Base64.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

inline ByteView AsBytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}
inline Bytes ToBytes(std::string_view text) {
    auto view = AsBytes(text);
    return {view.begin(), view.end()};
}
inline std::string ToText(ByteView bytes) { return {reinterpret_cast<const char*>(bytes.data()), bytes.size()}; }

// The value of one hexadecimal digit in either case; -1 for any other character.
int HexDigitValue(char c);
// Two digits per byte, upper case ("0AFF").
std::string HexEncode(ByteView bytes);
// Two digits per byte in either case; spaces are ignored. Odd length or a non-digit: none.
std::optional<Bytes> HexDecode(std::string_view text);

// Standard alphabet, "=" padding, no line breaks.
std::string Base64Encode(ByteView bytes);
// Strict: the length must be a multiple of 4 and padding only at the end.
std::optional<Bytes> Base64Decode(std::string_view text);

} // namespace engine
