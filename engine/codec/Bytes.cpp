/*
 * Converts bytes to and from hexadecimal and Base64 text. The encoders accept any input, while the
 * decoders give up with nullopt at the first malformed character and never return a partial
 * result. Base64 decoding looks characters up in a table built at compile time from the encoder's
 * own alphabet, so the two directions cannot disagree.
 */
#include "engine/codec/Bytes.h"

#include <array>

namespace engine {
namespace {

constexpr std::string_view kHexDigits = "0123456789ABCDEF";
constexpr std::string_view kBase64Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr std::array<int, 256> Base64Values() {
    std::array<int, 256> values{};
    // -1 marks a character outside the alphabet. That includes "=", which Base64Decode therefore
    // handles before the lookup.
    for (auto& v : values) v = -1;
    for (std::size_t i = 0; i < kBase64Alphabet.size(); ++i)
        values[static_cast<unsigned char>(kBase64Alphabet[i])] = static_cast<int>(i);
    return values;
}
constexpr auto kBase64Values = Base64Values();

} // namespace

int HexDigitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::string HexEncode(ByteView bytes) {
    std::string text;
    text.reserve(bytes.size() * 2);
    for (auto b : bytes) {
        text += kHexDigits[b >> 4];
        text += kHexDigits[b & 0x0F];
    }
    return text;
}

std::optional<Bytes> HexDecode(std::string_view text) {
    std::string digits;
    // Spaces go before the digits are paired, so they may stand even inside a pair: "0A F F" gives
    // 0A FF.
    for (char c : text)
        if (c != ' ') digits += c;
    if (digits.size() % 2 != 0) return std::nullopt;
    Bytes bytes;
    bytes.reserve(digits.size() / 2);
    for (std::size_t i = 0; i < digits.size(); i += 2) {
        int high = HexDigitValue(digits[i]), low = HexDigitValue(digits[i + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        bytes.push_back(static_cast<std::uint8_t>(high * 16 + low));
    }
    return bytes;
}

std::string Base64Encode(ByteView bytes) {
    std::string text;
    // Rounds up to whole groups of three: 4 bytes need 8 characters.
    text.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        // Three bytes form 24 bits, cut into four 6-bit indexes: 01 02 03 gives 0, 16, 8, 3, which
        // is "AQID".
        std::uint32_t n = (bytes[i] << 16) | (bytes[i + 1] << 8) | bytes[i + 2];
        text += kBase64Alphabet[(n >> 18) & 63];
        text += kBase64Alphabet[(n >> 12) & 63];
        text += kBase64Alphabet[(n >> 6) & 63];
        text += kBase64Alphabet[n & 63];
    }
    std::size_t rest = bytes.size() - i;
    if (rest > 0) {
        // The absent bytes count as zero bits: a lone FF gives indexes 63 and 48, then two padding
        // signs, "/w==".
        std::uint32_t n = bytes[i] << 16;
        if (rest == 2) n |= bytes[i + 1] << 8;
        text += kBase64Alphabet[(n >> 18) & 63];
        text += kBase64Alphabet[(n >> 12) & 63];
        text += rest == 2 ? kBase64Alphabet[(n >> 6) & 63] : '=';
        text += '=';
    }
    return text;
}

std::optional<Bytes> Base64Decode(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    Bytes bytes;
    bytes.reserve(text.size() / 4 * 3);
    for (std::size_t i = 0; i < text.size(); i += 4) {
        bool last = i + 4 == text.size();
        int padding = 0;
        std::uint32_t n = 0;
        for (std::size_t k = 0; k < 4; ++k) {
            char c = text[i + k];
            int value;
            // Padding counts only in the last two places of the final group; anywhere else "="
            // fails the lookup.
            if (c == '=' && last && k >= 2) {
                ++padding;
                value = 0;
            } else {
                // Nothing may follow padding inside the group, so "AA=A" is refused.
                if (padding > 0) return std::nullopt;
                value = kBase64Values[static_cast<unsigned char>(c)];
                if (value < 0) return std::nullopt;
            }
            n = (n << 6) | static_cast<std::uint32_t>(value);
        }
        bytes.push_back(static_cast<std::uint8_t>(n >> 16));
        // Each padding sign takes one byte off the group: "/w==" yields just FF.
        if (padding < 2) bytes.push_back(static_cast<std::uint8_t>(n >> 8));
        if (padding < 1) bytes.push_back(static_cast<std::uint8_t>(n));
    }
    return bytes;
}

} // namespace engine
