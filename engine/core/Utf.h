#pragma once
// UTF-8 text measured and cut in UTF-16 code units, where lengths and hashes are defined
// that way. Cuts never split a character; malformed bytes read as U+FFFD.
#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

std::u16string ToUtf16(std::string_view utf8);
std::string ToUtf8(std::u16string_view utf16);
std::size_t Utf16Length(std::string_view utf8);
// Up to count UTF-16 units from unit start; a character that would be split at either end
// is left out.
std::string Utf16Substring(std::string_view utf8, std::size_t start, std::size_t count = std::string::npos);

} // namespace engine
