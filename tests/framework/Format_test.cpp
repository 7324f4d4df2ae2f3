/*
 * Pins down the text Format produces, the placeholders it rejects and its independence from the C
 * locale. A parameterised suite sends one table row per test through Format and compares the whole
 * string; separate tests cover malformed formats, field widths and the locale.
 */
#include "framework/Format.h"

#include <gtest/gtest.h>

namespace QX {
namespace {

struct FormatCase {
    const char* format;
    FormatArgs args;
    const char* expected;
};

// GoogleTest finds this overload through the argument's namespace, so a failing row prints as its
// format and expected text instead of raw bytes.
void PrintTo(const FormatCase& c, std::ostream* os) { *os << c.format << " -> " << c.expected; }

class FormatTable : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatTable, WritesTheExpectedText) {
    const FormatCase& c = GetParam();
    EXPECT_EQ(Format(c.format, c.args), c.expected);
}

// Ties round to even: 2.5 under F0 gives "2" and 1.25f under 0.0 gives "1.2". D3 counts digits
// without the sign, so -7 becomes "-007", and negative hex shows the 32-bit two's complement.
INSTANTIATE_TEST_SUITE_P(Placeholders, FormatTable,
                         ::testing::Values(FormatCase{"Init[{0}]", {"AppConfig"}, "Init[AppConfig]"},
                                           FormatCase{"{1}-{0}-{1}", {1, "b"}, "b-1-b"},
                                           FormatCase{"{0:D2}:{1:D2}", {5, 12}, "05:12"},
                                           FormatCase{"{0:D3}", {-7}, "-007"}, FormatCase{"{0:X}", {255}, "FF"},
                                           FormatCase{"{0:x4}", {255}, "00ff"}, FormatCase{"{0:X}", {-1}, "FFFFFFFF"},
                                           FormatCase{"{0:F2}", {3.14159}, "3.14"}, FormatCase{"{0:F0}", {2.5}, "2"},
                                           FormatCase{"{0:N0}", {1234567}, "1,234,567"},
                                           FormatCase{"{0:0.0}", {1.25f}, "1.2"}, FormatCase{"{0:00}", {7}, "07"},
                                           FormatCase{"{0}", {0.1}, "0.1"}, FormatCase{"{0}", {1.0}, "1"},
                                           FormatCase{"{0}", {1e20}, "1E+20"}, FormatCase{"{0}", {0.0001f}, "0.0001"},
                                           FormatCase{"{0}", {true}, "True"}, FormatCase{"{{{0}}}", {3}, "{3}"},
                                           FormatCase{"[{0,4}|{1,-3}]", {7, "a"}, "[   7|a  ]"}));

TEST(Format, RejectsPlaceholdersWithoutArguments) {
    EXPECT_THROW(Format("{1}", FormatArgs{1}), FormatError);
    EXPECT_THROW(Format("{0", FormatArgs{1}), FormatError);
    EXPECT_THROW(Format("a}b", FormatArgs{}), FormatError);
}

TEST(Format, WidthsPastTheLimitAreFormatErrors) {
    // A width of 500 is the largest accepted in either direction. The extreme values must end as
    // FormatError too, including -2147483648, whose magnitude does not fit a 32-bit int.
    for (const char* format : {"{0,1100000000}", "{0,-2147483648}", "{0,501}", "{0,-501}", "{0,99999999999}", "{0,x}"})
        EXPECT_THROW(Format(format, FormatArgs{1}), FormatError) << format;
    EXPECT_EQ(Format("{0,500}", FormatArgs{1}).size(), 500u);
    EXPECT_EQ(Format("{0,-500}", FormatArgs{1}).size(), 500u);
}

TEST(Format, IgnoresTheUserLocale) {
    // setlocale acts on the whole process, so "C" is put back below for the tests that follow.
    std::setlocale(LC_ALL, "de_DE.UTF-8");
    EXPECT_EQ(Format("{0:F1}", 2.25), "2.2");
    std::setlocale(LC_ALL, "C");
}

} // namespace
} // namespace QX
