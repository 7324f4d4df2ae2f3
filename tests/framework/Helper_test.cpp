/*
 * Exercises the general helpers for parsing, text, colours, logging, paths, files, argument lists
 * and call-chain names. Most tests walk a table of inputs and add the input to the failure
 * message. The behaviour they hold in place is mostly lenient: bad input gives a default value or
 * an empty result, and in some helpers a log line as well. Tests that expect such a line create a
 * CapturedLog before making the calls.
 */
#include "framework/Helper.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "tests/support/CapturedLog.h"

namespace QX {
namespace {

TEST(HelperTest, NumberParsesNeverFail) {
    struct Case {
        const char* text;
        std::int32_t asInt;
        std::int64_t asInt64;
        float asFloat;
        bool asBool;
    };
    // An integer parse accepts surrounding spaces and a sign but no fraction, exponent or trailing
    // letters, and out-of-range values give 0 instead of a clamped number. 2147483648 is one past
    // the 32-bit range, and 9223372036854775808 is one past the 64-bit range. A bool is true for
    // the word or for a positive 32-bit integer, so "2147483648" is false.
    const std::vector<Case> cases = {
        {"12", 12, 12, 12.0f, true},
        {" -7 ", -7, -7, -7.0f, false},
        {"+3", 3, 3, 3.0f, true},
        {"0", 0, 0, 0.0f, false},
        {"-1", -1, -1, -1.0f, false},
        {"1.5", 0, 0, 1.5f, false},
        {"2e3", 0, 0, 2000.0f, false},
        {"2147483648", 0, 2147483648LL, 2147483648.0f, false},
        {"9223372036854775808", 0, 0, 9223372036854775808.0f, false},
        {"true", 0, 0, 0.0f, true},
        {"FALSE", 0, 0, 0.0f, false},
        {"yes", 0, 0, 0.0f, false},
        {"12a", 0, 0, 0.0f, false},
        {"1,5", 0, 0, 0.0f, false},
        {"", 0, 0, 0.0f, false},
        {"-", 0, 0, 0.0f, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Helper::String2Int(c.text), c.asInt) << c.text;
        EXPECT_EQ(Helper::String2Int64(c.text), c.asInt64) << c.text;
        EXPECT_EQ(Helper::String2Float(c.text), c.asFloat) << c.text;
        EXPECT_EQ(Helper::String2Bool(c.text), c.asBool) << c.text;
    }
    EXPECT_EQ(Helper::String2Double("0.1"), 0.1);
}

TEST(HelperTest, Vectors) {
    struct Case {
        const char* text;
        char split;
        engine::Vector3 expected;
    };
    // Components are parsed one at a time: a missing or unreadable one becomes 0 without
    // disturbing its neighbours, and a fourth is ignored.
    const std::vector<Case> cases = {
        {"1,2", ',', {1, 2, 0}}, {"a,2,3", ',', {0, 2, 3}}, {"", ',', {0, 0, 0}}, {"1.5|-2|4|9", '|', {1.5f, -2, 4}},
        {"7", ',', {7, 0, 0}},   {",,", ',', {0, 0, 0}},
    };
    for (const Case& c : cases) {
        engine::Vector3 v = Helper::String2Vector3(c.text, c.split);
        EXPECT_EQ(v.x, c.expected.x) << c.text;
        EXPECT_EQ(v.y, c.expected.y) << c.text;
        EXPECT_EQ(v.z, c.expected.z) << c.text;
    }
    // Without a separator argument the text is split at commas.
    engine::Vector2 v2 = Helper::String2Vector2("3,4,5");
    EXPECT_EQ(v2.x, 3);
    EXPECT_EQ(v2.y, 4);
}

TEST(HelperTest, ConfigStringValidity) {
    // Matching is exact, with no trimming and no general case folding, so "nULL" and " null" in
    // the next list count as valid.
    for (const char* invalid : {"", "-1", "null", "Null", "NULL"})
        EXPECT_FALSE(Helper::IsConfigStringValid(invalid)) << invalid;
    for (const char* valid : {"nULL", "0", "-2", " null", "x"})
        EXPECT_TRUE(Helper::IsConfigStringValid(valid)) << valid;
}

TEST(HelperTest, Lists) {
    // The separator is not matched as a whole string: ";x" still splits at the semicolon. Empty
    // pieces between separators are kept.
    EXPECT_EQ(Helper::String2ListString("a;;b", ";x"), (std::vector<std::string>{"a", "", "b"}));
    EXPECT_TRUE(Helper::String2ListString("", ";").empty());
    EXPECT_TRUE(Helper::String2ListString("a;b", "").empty());
    // An unreadable entry becomes 0 and keeps its place, so later entries do not shift.
    EXPECT_EQ(Helper::String2ListInt("1,x,-3", ","), (std::vector<std::int32_t>{1, 0, -3}));
    EXPECT_EQ(Helper::String2ListFloat("0.5|2", "|"), (std::vector<float>{0.5f, 2.0f}));
    EXPECT_EQ(Helper::String2ListBool("1,0,True", ","), (std::vector<bool>{true, false, true}));
    // Unlike String2ListString, the array form turns empty text into one element, the 0 parsed
    // from "".
    EXPECT_EQ(Helper::String2IntArray("", ","), std::vector<std::int32_t>{0});
    EXPECT_EQ(Helper::String2IntArray("4,5", ","), (std::vector<std::int32_t>{4, 5}));
    EXPECT_EQ(Helper::ListInt2String({1, -2, 3}, '_'), "1_-2_3");
    EXPECT_EQ(Helper::ListInt2String({}, '_'), "");
    ObjectArray parts = Helper::String2ObjectArray("x,y", ",");
    ASSERT_EQ(parts.size(), 2u);
    // The elements are stored as std::string, and any_cast needs exactly that type.
    EXPECT_EQ(std::any_cast<std::string>(parts[1]), "y");
}

TEST(HelperTest, Colours) {
    // The capture has to exist before the table, because the colour calls run while the table is
    // being built.
    testing_support::CapturedLog log;
    struct Case {
        engine::Color actual, expected;
    };
    // Decimal channels are divided by 255, so 51 gives 0.2; absent colour channels become 0 and
    // absent alpha becomes 1. Hex is read in pairs from the left without the short web form: "00F"
    // is red 00, then a lone F as green 15, and no blue. Empty text gives white silently, while
    // invalid hex gives white and an error line.
    const std::vector<Case> cases = {
        {Helper::String2Color("", ','), engine::Color::white()},
        {Helper::String2Color("255,0,51", ','), {1, 0, 0.2f, 1}},
        {Helper::String2Color("0;255;0;0", ';'), {0, 1, 0, 0}},
        {Helper::String2Color("255", ','), {1, 0, 0, 1}},
        {Helper::String2ColorHex(""), engine::Color::white()},
        {Helper::String2ColorHex("FF0033"), {1, 0, 0.2f, 1}},
        {Helper::String2ColorHex("ff000000"), {1, 0, 0, 0}},
        {Helper::String2ColorHex("00F"), {0, 15 / 255.0f, 0, 1}},
        {Helper::String2ColorHex("GG0000"), engine::Color::white()},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(cases[i].actual, cases[i].expected) << "case " << i;
    EXPECT_EQ(log.Lines(engine::LogChannel::Error), std::vector<std::string>{"Not A Hex Colour:GG0000"});
}

TEST(HelperTest, SafeFormatFallsBackToTheFormat) {
    testing_support::CapturedLog log;
    EXPECT_EQ(Helper::SafeFormat("{0}-{1}", FormatArgs{1, "b"}), "1-b");
    // A single string argument is split at semicolons to form the format arguments.
    EXPECT_EQ(Helper::SafeFormat("{0}/{1}", "a;b"), "a/b");
    // Index 2 has no argument, so the format comes back unchanged and the failure is logged once
    // as an exception.
    EXPECT_EQ(Helper::SafeFormat("{2}", "a;b"), "{2}");
    EXPECT_EQ(log.Lines(engine::LogChannel::Exception).size(), 1u);
}

TEST(HelperTest, AmountsAndSmallTexts) {
    struct Case {
        std::int64_t count;
        const char* text;
    };
    // Amounts from 10000 up are cut to whole thousands, not rounded: 25999 becomes "25K". Negative
    // amounts stay as they are, even large ones.
    for (Case c : {Case{9999, "9999"}, Case{10000, "10K"}, Case{10001, "10K"}, Case{25999, "25K"},
                   Case{-20000, "-20000"}, Case{0, "0"}}) {
        EXPECT_EQ(Helper::FormatAmount(c.count), c.text) << c.count;
    }
    EXPECT_TRUE(Helper::StringStartWith("Panel_Home", "Panel"));
    EXPECT_FALSE(Helper::StringStartWith("Pan", "Panel"));
    EXPECT_EQ(Helper::StringClone("abc"), "abc");
    // The part from "_#" up to the next dot is removed. A name without that marker gives an empty
    // string, not the name itself.
    EXPECT_EQ(Helper::GetClassName("Guide_#3.Step"), "Guide.Step");
    EXPECT_EQ(Helper::GetClassName("Guide_#3"), "Guide");
    EXPECT_EQ(Helper::GetClassName("Guide.Step"), "");
    EXPECT_EQ(Helper::GetCharacterCount("ab"), 2);
    // ASCII counts one and other UTF-16 units count two, so this is 1 + 2 + 2. The emoji below
    // needs a surrogate pair and therefore counts four.
    EXPECT_EQ(Helper::GetCharacterCount("a\xC3\xA9\xE4\xB8\xAD"), 5); // a, é, 中
    EXPECT_EQ(Helper::GetCharacterCount("\xF0\x9F\x98\x80"), 4);      // one emoji, two units
}

TEST(HelperTest, LogExcerptsEscapeControlCharactersAndCutBetweenCharacters) {
    struct Case {
        std::string text;
        std::size_t maxBytes;
        std::string excerpt;
    };
    // The limit applies to the bytes of the input before escaping. If it falls inside a character,
    // the cut moves forward to finish it: with a limit of 3, the four bytes of a, b and é are
    // kept. The text with a NUL is built with an explicit length, since a plain literal would end
    // at the NUL.
    const Case cases[] = {
        {"plain reply", 200, "plain reply"},
        {"a\nb\rc\td\x1b[0m\x7f\\e", 200, "a\\nb\\rc\\td\\x1B[0m\\x7F\\\\e"},
        {std::string("nul\0end", 7), 200, "nul\\x00end"},
        {"abcdefghij", 4, "abcd... (10 bytes in all)"},
        {"ab\xC3\xA9\xE4\xB8\xAD", 3, "ab\xC3\xA9... (7 bytes in all)"}, // a, b, é whole; 中 left out
        {"", 4, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(Helper::LogExcerpt(c.text, c.maxBytes), c.excerpt) << c.text;
    // Escaping turns a newline into two characters, so the default limit has to leave room for
    // that growth and for the note on total size.
    EXPECT_LE(Helper::LogExcerpt(std::string(1 << 20, '\n')).size(), 240u) << "a megabyte stays a short line";
}

TEST(HelperTest, UrlParameters) {
    testing_support::CapturedLog log;
    // A piece needs exactly one equals sign, so "bad" and "c=3=4" are dropped without a warning. A
    // repeated key keeps its first value and is reported, and an empty key is allowed.
    auto parameters = Helper::GetUrlParmDict("a=1&bad&b=2&c=3=4&a=9&=5");
    EXPECT_EQ(parameters, (std::map<std::string, std::string>{{"a", "1"}, {"b", "2"}, {"", "5"}}));
    EXPECT_EQ(log.Lines(engine::LogChannel::Warning), std::vector<std::string>{"Repeated Url Parameter:a"});
}

TEST(HelperTest, Paths) {
    testing_support::CapturedLog log;
    EXPECT_EQ(Helper::GetFileNameFromPath("C:\\data\\save.bin"), "save");
    EXPECT_EQ(Helper::GetFileNameFromPath("a/b/archive.tar.gz"), "archive.tar");
    // A last segment without an extension gives an empty name, and a dot in a folder name does not
    // count as one. With several dots, just the last suffix is removed.
    EXPECT_EQ(Helper::GetFileNameFromPath("a/b/noext"), "");
    EXPECT_EQ(Helper::GetFileNameFromPath("a.d/noext"), "");
    // Backslashes are turned into forward slashes, and the result has no trailing slash, unlike
    // GetFolderPath below.
    EXPECT_EQ(Helper::GetDirFromPath("a\\b/c.txt"), "a/b");
    EXPECT_EQ(Helper::GetDirFromPath("c.txt"), "");
    EXPECT_EQ(log.Lines(engine::LogChannel::Warning), std::vector<std::string>{"No Folder In Path:c.txt"});
    EXPECT_EQ(Helper::BackDir("a/b/c/d", 2), "a/b");
    EXPECT_EQ(Helper::BackDir("a/b", 0), "a/b");
    // Going up stops at the first segment, so too large a count does not produce an empty path.
    EXPECT_EQ(Helper::BackDir("a/b", 5), "a");

    // Here the folders stay in the result, and a leading dot is not taken for the start of a
    // suffix.
    EXPECT_EQ(PathHelper::FileNameWithoutSuffix("UI/Home.json"), "UI/Home");
    EXPECT_EQ(PathHelper::FileNameWithoutSuffix(".hidden"), ".hidden");
    EXPECT_EQ(PathHelper::FileNameWithoutSuffix("plain"), "plain");
    for (const char* path : {"UI/Panels/Home.json", "UI/Panels/Home.prefab", "UI/Panels/Home", "Home"}) {
        EXPECT_EQ(PathHelper::FullAssetPath2Name(path), "Home") << path;
    }
    EXPECT_EQ(PathHelper::GetFolderPath("/tmp/x/file.txt"), "/tmp/x/");
}

TEST(HelperTest, LoadDataFromFile) {
    testing_support::CapturedLog log;
    std::filesystem::path path = std::filesystem::temp_directory_path() / "helper_test_bytes.bin";
    {
        // The stream lives in its own block so that it is flushed and closed before the file is
        // read back. Binary mode and the explicit length of 3 keep the zero byte and prevent
        // newline translation.
        std::ofstream file(path, std::ios::binary);
        file.write("\x00\x01\xFF", 3);
    }
    EXPECT_EQ(Helper::LoadDataFromFile(path.string()), (std::vector<std::uint8_t>{0, 1, 255}));
    std::filesystem::remove(path);
    EXPECT_TRUE(Helper::LoadDataFromFile(path.string()).empty());
    EXPECT_EQ(log.Lines(engine::LogChannel::Error), std::vector<std::string>{"Load File Failed:" + path.string()});
}

TEST(HelperTest, ArgumentQueries) {
    ObjectArray args{std::int32_t{5}, std::string("12"), true, 2.5f, std::string("x"), 3.0};
    struct Case {
        std::int32_t index;
        std::int32_t asInt;
        bool asBool;
        float asFloat;
    };
    // Values are not converted between types: a bool is not an int, and the double 3.0 is not a
    // float. The one exception is text holding an integer, so "12" at index 1 gives 12. A wrong
    // type or an index outside the list gives 0 or false.
    for (Case c : {Case{0, 5, false, 0}, Case{1, 12, false, 0}, Case{2, 0, true, 0}, Case{3, 0, false, 2.5f},
                   Case{4, 0, false, 0}, Case{5, 0, false, 0}, Case{6, 0, false, 0}, Case{-1, 0, false, 0}}) {
        EXPECT_EQ(Helper::QueryIntArgs(args, c.index), c.asInt) << c.index;
        EXPECT_EQ(Helper::QueryBoolArgs(args, c.index), c.asBool) << c.index;
        EXPECT_EQ(Helper::QueryFloatArgs(args, c.index), c.asFloat) << c.index;
    }
    // The new list runs from the given index to the end, so index 4 of six leaves two elements. An
    // index outside the list gives an empty one.
    EXPECT_EQ(Helper::NewArgList(args, 4).size(), 2u);
    EXPECT_TRUE(Helper::NewArgList(args, 6).empty());
    EXPECT_TRUE(Helper::NewArgList(args, -1).empty());
    EXPECT_EQ(Helper::NewStringList({"a", "b", "c"}, 1), (std::vector<std::string>{"b", "c"}));
}

TEST(HelperTest, FunctionTexts) {
    // Spaces are removed throughout the name, including inside it, and the name ends at the
    // opening bracket.
    EXPECT_EQ(Helper::GetFuncName(" Show Hand (1, 2)"), "ShowHand");
    EXPECT_EQ(Helper::GetFuncName("Plain"), "Plain");
    EXPECT_EQ(Helper::GetFuncName(""), "");
    EXPECT_EQ(Helper::GetFuncParams("Show( 1 , b ,3 )"), (std::vector<std::string>{"1", "b", "3"}));
    // A missing closing bracket is tolerated, and the last parameter is still returned.
    EXPECT_EQ(Helper::GetFuncParams("Show(1, 2"), (std::vector<std::string>{"1", "2"}));
    EXPECT_TRUE(Helper::GetFuncParams("Show()").empty());
    EXPECT_TRUE(Helper::GetFuncParams("Show").empty());
    EXPECT_TRUE(Helper::GetFuncParams("").empty());
}

TEST(HelperTest, StackTraceModelNames) {
    const std::vector<std::string> innermostFirst = {
        "QX::UIMgr::ResponseWrite(int)",
        "QX::Panel::Open(std::vector<int> const&)",
        "QX::Net::ResponseWriteError()",
        "QX::detail::Game::Start()",
        "main",
    };
    // The chain is written outermost first, the reverse of the input. Both frames containing
    // "ResponseWrite" are left out, parameters are reduced to empty brackets, and just the last
    // two parts of a qualified name remain, so QX::detail::Game::Start() becomes Game::Start().
    EXPECT_EQ(Helper::StackTraceModelName(innermostFirst), "main()->Game::Start()->Panel::Open()");
    EXPECT_EQ(Helper::StackTraceModelName({}), "");
    // Whatever the executable exports, the chain never ends in an arrow.
    std::string live = Helper::GetStackTraceModelName();
    EXPECT_FALSE(live.ends_with("-") || live.ends_with(">")) << live;
}

} // namespace
} // namespace QX
