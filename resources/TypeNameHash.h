#pragma once
// The signed 32-bit text hash that names save files and cached images: h = h * 31 + u over
// the UTF-16 code units of the text, wrapping, written in decimal ("abc" -> "96354").
#include <cstdint>
#include <string>
#include <string_view>

namespace QX {

std::int32_t TypeNameHashValue(std::string_view utf8);
std::string TypeNameHash(std::string_view utf8);

} // namespace QX
