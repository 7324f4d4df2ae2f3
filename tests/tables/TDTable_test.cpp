/*
 * Sets down the reading rules of the keyed tables, covering column order, repeated keys, short
 * rows and a missing file, and then the special lookups of the fruit, guide step and const tables.
 * The tables are static, so lookups see whatever the last parse left, even one that failed. A
 * CapturedLog gathers lines from its creation on, so where it is declared decides which lines a
 * test has to expect.
 */
#include "tables/TDTable.h"

#include <gtest/gtest.h>

#include "tables/TDConstTable.h"
#include "tables/TDLanguageTable.h"
#include "tables/TDStartTables.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/TableTestSupport.h"

namespace QX {
namespace {

// The second line gives the cell types and the third the names that fields are matched against.
// Here the first and third lines are the same.
const char* kLevelHeader = "ID\tLevel\tScore\tType\tGold\nint\tint\tint\tstring\tint\nID\tLevel\tScore\tType\tGold\n";

void ParseLevels(const std::string& text) {
    const TableBytes bytes = test::Bytes(text);
    TDLevelTable::Parse(&bytes);
}

std::vector<int> LevelIds() {
    std::vector<int> ids;
    for (const auto& row : TDLevelTable::dataList()) ids.push_back(row->iD());
    return ids;
}

TEST(TDTableTest, ReadsEveryRowByColumnName) {
    testing_support::CapturedLog log;
    // Columns in another order, an extra column no field bears, and a field (Gold) absent.
    ParseLevels("a\tb\tc\td\nstring\tint\tint\tint\nType\tExtra\tScore\tID\nFruit\t99\t40\t1\nGold\t98\t45\t2\n");
    // Columns are found by the names on the third line: a, b, c and d on the first match no field,
    // and ID is read from the fourth column.
    ASSERT_EQ(TDLevelTable::count(), 2);
    auto second = TDLevelTable::GetData(2);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->type(), "Gold");
    EXPECT_EQ(second->score(), 45);
    // The word Gold in row 2 is a Type cell, not a Gold column, so the field gold stays 0.
    EXPECT_EQ(second->gold(), 0) << "a field whose column is absent keeps its initial value";
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{"Parse Success TDLevel"}));
}

TEST(TDTableTest, RepeatedKeyKeepsTheFirstRow) {
    testing_support::CapturedLog log;
    ParseLevels(std::string(kLevelHeader) +
                "1\t1\t40\tFruit\t10\n2\t2\t45\tPizza\t12\n2\t3\t50\tSweet\t14\n3\t3\t50\tSweet\t14\n");
    // Only the second row with ID 2 is dropped; the parse carries on, so row 3 is present.
    EXPECT_EQ(LevelIds(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(TDLevelTable::GetData(2)->type(), "Pizza");
    EXPECT_EQ(log.Lines(),
              (std::vector<std::string>{"Invaild,  TDLevelTable Id already exists 2", "Parse Success TDLevel"}));
}

TEST(TDTableTest, HeaderOnlyFileGivesAnEmptyTableAndMissLines) {
    testing_support::CapturedLog log;
    // A file with no rows is a valid one: the parse succeeds and the table is merely empty.
    ParseLevels(kLevelHeader);
    EXPECT_EQ(TDLevelTable::count(), 0);
    EXPECT_EQ(TDLevelTable::GetData(5), nullptr);
    EXPECT_EQ(TDGuideTable::GetData(7), nullptr);
    const auto lines = log.Entries();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].text, "Parse Success TDLevel");
    EXPECT_EQ(lines[1].text, "Can't find key 5 in TDLevel");
    EXPECT_EQ(lines[1].channel, engine::LogChannel::Warning);
    EXPECT_EQ(lines[2].text, "Can't find key 7 in TDGuide");
    EXPECT_EQ(lines[2].channel, engine::LogChannel::Error) << "the guide tables miss at error level";
}

TEST(TDTableTest, ShortRowsEndTheParseAndKeepEarlierRows) {
    struct Case {
        const char* what;
        std::string rows;
    };
    // In each case the first row is complete and the trouble comes after it, so only ID 1
    // survives. In the first case row 2 is complete too, but the empty line before it ends the
    // parse. In the last, row 2 has three cells where the header has five.
    const std::vector<Case> cases = {
        {"empty line among the rows", "1\t1\t40\tFruit\t10\n\n2\t2\t45\tPizza\t12\n"},
        {"file ends with an empty line", "1\t1\t40\tFruit\t10\n\n"},
        {"row missing its trailing cells", "1\t1\t40\tFruit\t10\n2\t2\t45\n"},
    };
    for (const Case& c : cases) {
        testing_support::CapturedLog log;
        EXPECT_THROW(ParseLevels(kLevelHeader + c.rows), TableParseError) << c.what;
        EXPECT_EQ(LevelIds(), (std::vector<int>{1})) << c.what;
        EXPECT_EQ(log.CountOf("Parse Success TDLevel"), 0u) << c.what;
    }
}

TEST(TDTableTest, MissingFileFailsAndLeavesTheTableEmpty) {
    // Filled first, so that the count of 0 below shows the failed parse also removed the old rows.
    ParseLevels(std::string(kLevelHeader) + "1\t1\t40\tFruit\t10\n");
    EXPECT_THROW(TDLevelTable::Parse(nullptr), TableParseError);
    EXPECT_EQ(TDLevelTable::count(), 0);
}

TEST(TDTableTest, FilteredListsFollowFileOrder) {
    const std::string header = "ID\tIndex\tGroup\tType\nint\tint\tint\tstring\nID\tIndex\tGroup\tType\n";
    // Rows of groups 1 and 2 are mixed on purpose of the lookup: the weapon list gives back 1, 2,
    // 3 and the fruit list 37, 38, each in the order they stand here.
    const TableBytes bytes =
        test::Bytes(header + "1\t0\t1\tCommon\n37\t0\t2\tFruit\n2\t1\t1\tepic\n38\t1\t2\tSweet\n3\t2\t1\tEpic\n");
    TDWeaponFuritTable::Parse(&bytes);
    auto ids = [](const std::vector<RecordPtr<TDWeaponFurit>>& rows) {
        std::vector<int> out;
        for (const auto& row : rows) out.push_back(row->iD());
        return out;
    };
    EXPECT_EQ(ids(TDWeaponFuritTable::GetWeaponDataList()), (std::vector<int>{1, 2, 3}));
    // Row 2 has the type epic and row 3 Epic, so only row 2 matches.
    EXPECT_EQ(ids(TDWeaponFuritTable::GetWeaponepicDataList()), (std::vector<int>{2})) << "types compare exactly";
    EXPECT_EQ(ids(TDWeaponFuritTable::GetFruitDataList()), (std::vector<int>{37, 38}));
    // Row 38 is in the fruit list as well: the sweets list is a narrower pick, not a separate one.
    EXPECT_EQ(ids(TDWeaponFuritTable::GetSweetsDataList()), (std::vector<int>{38}));
}

TEST(TDTableTest, GuideStepLookups) {
    const TableBytes bytes = test::Bytes(
        "Id\tGuideID\tKeyFrame\nint\tint\tbool\nId\tGuideID\tKeyFrame\n1\t5\t0\n2\t6\t1\n3\t5\ttrue\n4\t5\t0\n");
    TDGuideStepTable::Parse(&bytes);
    // Rows 1, 3 and 4 belong to guide 5, with a step of guide 6 between them, so a guide's steps
    // need not be adjacent. The first and last steps are then 1 and 4.
    EXPECT_EQ(TDGuideStepTable::GetDataAsGuideID(5).size(), 3u);
    EXPECT_EQ(TDGuideStepTable::GetGuideFirstStep(5)->id(), 1);
    EXPECT_EQ(TDGuideStepTable::GetGuideLastStep(5)->id(), 4);
    EXPECT_TRUE(TDGuideStepTable::GetData(3)->keyFrame());
    EXPECT_EQ(TDGuideStepTable::GetGuideFirstStep(9), nullptr);
}

TEST(TDConstTableTest, EnumerationMembersReachTheirRows) {
    testing_support::CapturedLog log;
    const TableBytes bytes =
        test::Bytes("Id\tKey\tValue\nint\tstring\tstring\nId\tKey\tValue\n1\tMAX\t2.5\n2\tOther\t7\n3\tMAX\t9\n");
    TDConstTable::Parse(&bytes);
    // This table is keyed by Key, not Id: row 3 has an Id of its own but repeats MAX, so two rows
    // remain and MAX keeps 2.5.
    EXPECT_EQ(TDConstTable::Count(), 2);
    EXPECT_EQ(TDConstTable::QueryInt(ConstType::MAX, -1), -1) << "no lookup array before InitArrays";
    TDConstTable::InitArrays(ConstTypeMembers());
    EXPECT_FLOAT_EQ(TDConstTable::QueryFloat(ConstType::MAX, 0.0f), 2.5f);
    // The caller's default serves when no row can be reached. Here the row is found but its text
    // is not a whole number, which gives 0, not -1.
    EXPECT_EQ(TDConstTable::QueryInt(ConstType::MAX, -1), 0) << "2.5 is no whole number";
    EXPECT_EQ(TDConstTable::QueryString(ConstType::MAX, "none"), "2.5");
    const std::vector<std::string> expected = {"Invaild,  TDConstTable Id already exists MAX", "Parse Success TDConst",
                                               "Can't find key 0 in TDConst"};
    EXPECT_EQ(log.Lines(), expected);
}

} // namespace
} // namespace QX

namespace QX {
namespace {

// Texts built from the characters that matter to the reader: any of them either parses or
// fails with a parse error, never with anything else.
TEST(TDTableTest, ArbitraryTextsParseOrFailCleanly) {
    // Echo and logging are turned off because 3000 rounds with three parsers make 9000 parses,
    // many of which would write lines.
    engine::EngineLog::SetEcho(false);
    Log::SetLevel(LogLevel::None);
    // Besides a letter, a digit, a minus and the separators, this holds the three bytes of the
    // UTF-8 byte order mark. They are drawn one at a time, so broken marks turn up too.
    const std::string alphabet = "a1\t\n\r\xEF\xBB\xBF-";
    // The fixed start value gives the same texts on each run, so a failure can be repeated. The
    // unsigned arithmetic wraps at 32 bits by definition.
    std::uint32_t state = 12345;
    auto next = [&state] { return state = state * 1664525u + 1013904223u; };
    for (int round = 0; round < 3000; ++round) {
        std::string text;
        const std::size_t length = next() % 40;
        // The shift drops the lowest bits, which repeat after short cycles in a generator of this
        // kind.
        for (std::size_t i = 0; i < length; ++i) text += alphabet[(next() >> 8) % alphabet.size()];
        const TableBytes bytes = test::Bytes(text);
        for (const DTableOnParse& parse : {DTableOnParse(&TDLevelTable::Parse), DTableOnParse(&TDLanguageTable::Parse),
                                           DTableOnParse(&TDConstTable::Parse)}) {
            try {
                // An exception of another type passes the catch below and fails the test.
                parse(&bytes);
            } catch (const TableParseError&) {
            }
        }
    }
    // The level is shared by the whole process, and other tests check logged lines, so it has to
    // be put back.
    Log::SetLevel(LogLevel::Normal);
}

} // namespace
} // namespace QX
