#pragma once
// The inline emoji of texts: one square atlas of equal cells and its tag file, a header line
// then one tab-separated row per emoji (number, tag, name, cell x, cell y, cell size, in
// texture coordinates from the lower left).
#include <string>

namespace spritegen {

// Writes "<folder>/emoji.png" and "<folder>/emoji.txt"; false when a file cannot be written.
bool WriteEmojiSheet(const std::string& folder);

} // namespace spritegen
