/*
 * Checks conversion between UTF-8 and UTF-16 and cutting a UTF-8 string by UTF-16 positions, on
 * mixed-width and on malformed text.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Utf.h"

namespace engine {
namespace {

// "a", "é" (2 bytes), "中" (3 bytes), "😀" (4 bytes, two UTF-16 units).
const std::string kMixed = "a\xC3\xA9\xE4\xB8\xAD\xF0\x9F\x98\x80z";

TEST(Utf, CountsUtf16Units) {
    EXPECT_EQ(Utf16Length(""), 0u);
    // The units are 1 + 1 + 1 + 2 + 1 = 6, for 11 bytes of UTF-8.
    EXPECT_EQ(Utf16Length(kMixed), 6u);
    EXPECT_EQ(ToUtf16(kMixed).size(), 6u);
    EXPECT_EQ(ToUtf8(ToUtf16(kMixed)), kMixed);
}

TEST(Utf, CutsNeverSplitACharacter) {
    // Start and count are in UTF-16 units. The emoji takes units 3 and 4 and "z" is unit 5, so a
    // cut at 4 drops the half pair.
    struct Case {
        std::size_t start, count;
        std::string expected;
    };
    const Case cases[] = {
        {0, 1, "a"},
        {0, 3, "a\xC3\xA9\xE4\xB8\xAD"},
        {0, 4, "a\xC3\xA9\xE4\xB8\xAD"}, // would end inside the emoji's pair
        {0, 5, "a\xC3\xA9\xE4\xB8\xAD\xF0\x9F\x98\x80"},
        {4, 2, "z"}, // would start inside the pair
        {5, std::string::npos, "z"},
        {9, 3, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Utf16Substring(kMixed, c.start, c.count), c.expected) << c.start << "+" << c.count;
}

TEST(Utf, MalformedBytesReadAsReplacementCharacters) {
    const std::string replacement = "\xEF\xBF\xBD";
    // Some literals are split before "a" because a hex escape swallows every hex digit after it.
    struct Case {
        std::string input;
        std::string expected;
    };
    const Case cases[] = {
        {"\xFF"
         "a",
         replacement + "a"},
        {"\xC3", replacement},         // cut short
        {"\xC0\xAF", replacement},     // overlong "/"
        {"\xED\xA0\x80", replacement}, // a lone surrogate
        {"\xE4\xB8"
         "a",
         replacement + "a"},
    };
    for (const Case& c : cases) EXPECT_EQ(ToUtf8(ToUtf16(c.input)), c.expected);
    EXPECT_EQ(ToUtf8(std::u16string(1, char16_t(0xD800))), replacement);
}

} // namespace
} // namespace engine
