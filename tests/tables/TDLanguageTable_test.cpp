/*
 * Covers the text table from parse to lookup, the choice of language number, prefix and file name,
 * and the time texts DateFormatHelper builds from the table's unit words. The table is static and
 * a parse replaces its rows, so lookups see the text parsed last. The date tests therefore load
 * their words again in a fixture before each test.
 */
#include "tables/TDLanguageTable.h"

#include <gtest/gtest.h>

#include "tables/DateFormatHelper.h"
#include "tables/LanguageCodeTable.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/TableTestSupport.h"

namespace QX {
namespace {

// Three header lines come before the first row: captions, cell types and names. Rows appended to
// this text start on the fourth line.
const char* kHeader = "key\ttext\nstring\tstring\nkey\ttext\n";

void ParseLanguage(const std::string& text) {
    const TableBytes bytes = test::Bytes(text);
    TDLanguageTable::Parse(&bytes);
}

TEST(TDLanguageTableTest, GetAndGetFormat) {
    ParseLanguage(std::string(kHeader) + "Hello\tHello {0}\nEmpty\t\nTwoLines\tone\\ntwo\n");
    testing_support::CapturedLog log;
    EXPECT_EQ(TDLanguageTable::Get("Hello"), "Hello {0}");
    EXPECT_EQ(TDLanguageTable::GetFormat("Hello", {"Bob"}), "Hello Bob");
    EXPECT_EQ(TDLanguageTable::GetFormat("Empty", {"Bob"}), "");
    EXPECT_EQ(TDLanguageTable::Get("TwoLines"), "one\ntwo");
    // An empty key and the key NULL give an empty text without counting as a miss, which is why
    // the log is still empty below. An unknown key differs: it comes back as its own text and
    // leaves a log line.
    EXPECT_EQ(TDLanguageTable::Get(""), "");
    EXPECT_EQ(TDLanguageTable::Get("NULL"), "");
    EXPECT_EQ(log.Lines().size(), 0u);
    EXPECT_EQ(TDLanguageTable::Get("Absent"), "Absent");
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{"Can't find key Absent in TDLanguage"}));
    EXPECT_EQ(TDLanguageTable::GetFormat("Hello", {}), "Hello {0}") << "too few values: the text unformatted";
    std::string value;
    EXPECT_FALSE(TDLanguageTable::TryGet("Absent", value));
    EXPECT_TRUE(TDLanguageTable::TryGet("Hello", value));
    // The number after the comma is a field width. One this large is refused instead of padded,
    // and the log line names both the key and the text.
    ParseLanguage(std::string(kHeader) + "Wide\t{0,1100000000}\n");
    EXPECT_EQ(TDLanguageTable::GetFormat("Wide", {"Bob"}), "{0,1100000000}") << "a width of a billion: unformatted";
    EXPECT_EQ(log.CountOf("Bad format in language text Wide: Input string was not in a correct format: {0,1100000000}"),
              1u);
}

TEST(TDLanguageTableTest, RowsReadByPosition) {
    testing_support::CapturedLog log;
    // The header has a single cell, so the second cell of row A is never taken as its text, and
    // row B may lack one without ending the parse.
    ParseLanguage("one\nstring\nanything\nA\tignored\nB\n");
    EXPECT_EQ(TDLanguageTable::count(), 2);
    EXPECT_EQ(TDLanguageTable::Get("A"), "") << "a one-cell caption gives empty texts";
    // The second column supplies the text and the third is passed over. The repeated A is logged
    // and dropped while reading goes on to B.
    ParseLanguage("k\tv\tw\nstring\tstring\tstring\nk\tv\tw\nA\tfirst\tthird\nA\tagain\tx\nB\tsecond\ty\n");
    EXPECT_EQ(TDLanguageTable::Get("A"), "first");
    EXPECT_EQ(TDLanguageTable::Get("B"), "second") << "a third column does not shift later rows";
    EXPECT_EQ(log.CountOf("Invaild,  TDLanguageTable Id already exists A"), 1u);
    EXPECT_EQ(log.CountOf("Parse Success TDLanguage"), 2u);
}

TEST(TDLanguageTableTest, MissingFileAndTrailingEmptyLine) {
    testing_support::CapturedLog log;
    // A null file empties the table and returns quietly, where TDLevelTable throws for the same
    // input.
    TDLanguageTable::Parse(nullptr);
    EXPECT_EQ(TDLanguageTable::count(), 0);
    EXPECT_EQ(log.Lines().size(), 0u) << "no file: no success line";
    // The line break after a row ends that row, but a further one makes an empty row, which
    // throws. Row A was stored before that and stays available; the success line is not reached.
    EXPECT_THROW(ParseLanguage(std::string(kHeader) + "A\ta\n\n"), TableParseError);
    EXPECT_EQ(TDLanguageTable::Get("A"), "a");
    EXPECT_EQ(log.CountOf("Parse Success TDLanguage"), 0u);
}

TEST(LanguageChoiceTest, PreferenceDeviceAndUnknown) {
    struct Case {
        int stored, device;
        int language;
        std::optional<std::string> prefix;
    };
    // A negative stored value counts as no preference, so -1 and -5 both fall through to the
    // device. Device 42 turns into 10, while a stored 50 is kept as the number although it has no
    // prefix.
    const std::vector<Case> cases = {
        {-1, 14, 14, "fr"},         // no preference, French device
        {-1, 40, 40, "zh"},         // simplified Chinese
        {-1, 41, 41, "tw"},         // traditional Chinese
        {-1, 6, 6, "zh"},           // Chinese
        {-1, 42, 10, "en"},         // unknown device language
        {0, 10, 0, "af"},           // stored Afrikaans wins over an English device
        {-5, 13, 13, "fu"},         // Finnish has the code fu
        {50, 10, 50, std::nullopt}, // past the table: no prefix
    };
    for (const Case& c : cases) {
        LanguageChoice choice = LanguageChoice::Choose(c.stored, c.device, std::nullopt);
        EXPECT_EQ(choice.language, c.language) << c.stored << " " << c.device;
        EXPECT_EQ(choice.prefix, c.prefix) << c.stored << " " << c.device;
    }
    // The third argument is the prefix to fall back on when the number has none of its own; in the
    // loop above it is empty, so 50 ends with no prefix.
    EXPECT_EQ(LanguageChoice::Choose(50, 10, "de").prefix, "de") << "a number past the table keeps the prefix";
}

TEST(LanguageMetaDataTest, PrefixFileOrTheDefault) {
    test::MemoryTableFiles files;
    files.Add("config/language_fr.txt", kHeader);
    EXPECT_EQ(TDLanguageTable::GetLanguageMetaData("fr").tableName, "language_fr");
    // The default name is returned without the file being there: only language_fr was added.
    EXPECT_EQ(TDLanguageTable::GetLanguageMetaData("de").tableName, "language");
    EXPECT_EQ(TDLanguageTable::GetLanguageMetaData("").tableName, "language") << "language_ is looked for first";
}

// Each unit word is short and distinct, so an expected text shows which key was used: h comes from
// Hours and hx from HoursEx.
class DateFormatTest : public ::testing::Test {
protected:
    void SetUp() override {
        ParseLanguage(std::string(kHeader) +
                      "Day\td\nHours\th\nHoursEx\thx\nMinute\tm\nSecond\ts\nOne\tone\nTwo\ttwo\nThree\tthree\n"
                      "Ten\tten\nUI_Summon_Today\ttoday\nUI_Summon_Tomorrow\ttomorrow\nUI_Summon_Days\tin {0} days\n");
    }
};

TEST_F(DateFormatTest, ClockAndUnitTexts) {
    struct Case {
        std::string (*format)(std::int64_t);
        std::int64_t seconds;
        std::string expected;
    };
    const std::int64_t dayHourMinute = 86400 + 3600 + 60;
    // The clock form changes with size: 3599 is minutes and seconds, 59:59; 3600 is hours and
    // minutes, 01:00; 86400 is days and hours, 1:00, with the day not padded. Units below the two
    // shown are dropped, so 90060 seconds, one day, one hour and one minute, read 1:01.
    // FormatMaxUnitDayOutTwo keeps a zero minute, 0m42s for 42, whereas FormatRemainTime starts at
    // the largest unit in use, 7s for 7, and then keeps the zeros below it, 1hx0m0s for 3600.
    const std::vector<Case> cases = {
        {DateFormatHelper::FormatMaxUnitTimeOutTwo, 59, "00:59"},
        {DateFormatHelper::FormatMaxUnitTimeOutTwo, 3599, "59:59"},
        {DateFormatHelper::FormatMaxUnitTimeOutTwo, 3600, "01:00"},
        {DateFormatHelper::FormatMaxUnitTimeOutTwo, 86399, "23:59"},
        {DateFormatHelper::FormatMaxUnitTimeOutTwo, 86400, "1:00"},
        {DateFormatHelper::FormatMaxUnitTimeOutTwo, dayHourMinute, "1:01"},
        {DateFormatHelper::FormatMaxUnitTimeOutTwo, -1, "00:-01"},
        {DateFormatHelper::FormatMaxUnitDayOutOne, 3661, "1h"},
        {DateFormatHelper::FormatMaxUnitDayOutOne, 59, "59s"},
        {DateFormatHelper::FormatMaxUnitDayOutTwo, dayHourMinute, "1d1h"},
        {DateFormatHelper::FormatMaxUnitDayOutTwo, 42, "0m42s"},
        {DateFormatHelper::FormatColorMaxUnitDayOutTwo, 3725, "[a1ee3e]1[-]h[a1ee3e]2[-]m"},
        {DateFormatHelper::FormatColorMaxUnitDayOutTwoEx, 3725, "[a1ee3e]1hx2m[-]"},
        {DateFormatHelper::FormatRemainTime, 3600, "1hx0m0s"},
        {DateFormatHelper::FormatRemainTime, dayHourMinute + 5, "1d1hx1m5s"},
        {DateFormatHelper::FormatRemainTime, 7, "7s"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.format(c.seconds), c.expected) << c.seconds;
    EXPECT_EQ(DateFormatHelper::FormatTime(3725), "01:02:05");
    // Hours do not roll over into days: 360000 / 3600 is 100, and the field grows to three digits.
    EXPECT_EQ(DateFormatHelper::FormatTime(360000), "100:00:00");
}

TEST_F(DateFormatTest, DayNumbersInWords) {
    // Zero and negative days have no words. For 12 the word for ten comes first and then the unit,
    // tentwo; for 20 the count of tens comes before it, twoten.
    const std::vector<std::pair<int, std::string>> cases = {{0, ""},        {-3, ""},       {1, "one"},    {10, "ten"},
                                                            {12, "tentwo"}, {20, "twoten"}, {21, "twoone"}};
    for (const auto& [day, words] : cases) EXPECT_EQ(DateFormatHelper::FormatCaseDayNum(day), words) << day;
    EXPECT_EQ(DateFormatHelper::FormatDateDayNum(1), "today");
    EXPECT_EQ(DateFormatHelper::FormatDateDayNum(2), "tomorrow");
    // Day 1 is today, so day 3 lies 3 - 1 = 2 days ahead, and the 2 is put into the text as a
    // word.
    EXPECT_EQ(DateFormatHelper::FormatDateDayNum(3), "in two days");
}

TEST_F(DateFormatTest, MissingUnitWordShowsItsKey) {
    // Parsing the header alone throws away the words the fixture loaded, so the missing Day comes
    // back as its key.
    ParseLanguage(kHeader);
    testing_support::CapturedLog log;
    EXPECT_EQ(DateFormatHelper::FormatMaxUnitDayOutOne(2 * 86400), "2Day");
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{"Can't find key Day in TDLanguage"}));
}

} // namespace
} // namespace QX
