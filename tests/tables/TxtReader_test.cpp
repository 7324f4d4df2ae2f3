#include "tables/TxtReader.h"

#include <gtest/gtest.h>

#include "tables/CellParse.h"
#include "tables/DataStreamReader.h"
#include "tests/tables/TableTestSupport.h"

namespace QX {
namespace {

using Lines = std::vector<std::vector<std::string>>;

Lines Split(std::string text) {
    TxtReader reader;
    EXPECT_TRUE(reader.ParseData(std::move(text), 0, 2));
    Lines lines;
    for (int row = 0; row < reader.GetRows(); ++row) {
        std::vector<std::string> cells;
        for (std::string_view cell : reader.GetARow(row)) cells.emplace_back(cell);
        lines.push_back(cells);
    }
    return lines;
}

TEST(TxtReaderTest, SplitsTrickyTexts) {
    struct Case {
        const char* what;
        std::string text;
        Lines expected;
    };
    const std::vector<Case> cases = {
        {"CR LF line ends", "a\tb\r\nc\td\r\n", {{"a", "b"}, {"c", "d"}}},
        {"CR before a TAB stays", "a\r\tb\n", {{"a\r", "b"}}},
        {"text after the last LF is dropped", "x\ty\nz", {{"x", "y"}}},
        {"no LF at all", "lonely\tline", {}},
        {"empty line is one empty cell", "a\n\nb\n", {{"a"}, {""}, {"b"}}},
        {"empty cells", "\t\t\n", {{"", "", ""}}},
        {"VT and FF are text", "a\vb\fc\n", {{"a\vb\fc"}}},
        {"lone CR is text", "a\rb\n", {{"a\rb"}}},
        {"CR CR LF drops only one", "a\r\r\n", {{"a\r"}}},
        {"byte-order mark stays in the first cell", "\xEF\xBB\xBF" "cap\tx\n", {{"\xEF\xBB\xBF" "cap", "x"}}},
    };
    for (const Case& c : cases) EXPECT_EQ(Split(c.text), c.expected) << c.what;
}

TEST(TxtReaderTest, StartLineDropsEarlierLinesAndNamesComeFromTheNameLine) {
    TxtReader reader;
    EXPECT_FALSE(reader.ParseData(std::nullopt, 0, 2));
    ASSERT_TRUE(reader.ParseData(std::string("a\nb\tb2\nc\td\te\n"), 2, 2));
    EXPECT_EQ(reader.GetRows(), 2);  // line 0 dropped
    EXPECT_EQ(reader.GetCols(), 2);  // cells of the first retained line
    ASSERT_NE(reader.GetColName(), nullptr);
    EXPECT_EQ(reader.GetColName()->size(), 3u);
    EXPECT_EQ(reader.GetColIndex("d"), 1);
    EXPECT_EQ(reader.GetColIndex("nope"), -1);
}

TEST(TxtReaderTest, TypedReadsByColumnName) {
    TxtReader reader;
    ASSERT_TRUE(reader.ParseData(std::string("c\tc\tc\nint\tint\tstring\nN\tN\tList\n7\t8\t1;2;x\n5\n"), 0, 2));
    EXPECT_EQ(reader.ReadInt(3, "N"), 7) << "two columns of one name both read the first";
    EXPECT_EQ(reader.ReadIntArray(3, "List", ';'), (std::vector<int>{1, 2, 0}));
    EXPECT_EQ(reader.ReadStringArray(3, "List", ';'), (std::vector<std::string>{"1", "2", "x"}));
    EXPECT_EQ(reader.ReadInt64Array(3, "List", ';'), (std::vector<std::int64_t>{1, 2, 0}));
    EXPECT_EQ(reader.ReadString(9, "N"), "") << "a line past the end reads as missing";
    EXPECT_EQ(reader.ReadInt(3, "Missing"), 0);
    EXPECT_THROW(reader.ReadString(4, "List"), TableParseError) << "a line too short for the column";
}

TEST(TxtReaderTest, PlaceholderCellsGiveEmptyArrays) {
    for (const char* cell : {"-1", "null", "Null", "NULL", ""}) {
        TxtReader reader;
        ASSERT_TRUE(reader.ParseData("c\nstring\nL\n" + std::string(cell) + "\n", 0, 2));
        EXPECT_TRUE(reader.ReadIntArray(3, "L", ';').empty()) << cell;
    }
}

TEST(CellParseTest, IntAndBoolCells) {
    const std::vector<std::pair<std::string, int>> ints = {
        {"12", 12}, {" 12 ", 12}, {"-3", -3}, {"+4", 4}, {"1.5", 0}, {"abc", 0}, {"", 0}, {"99999999999", 0}};
    for (const auto& [cell, value] : ints) EXPECT_EQ(CellParse::String2Int(cell), value) << cell;
    const std::vector<std::pair<std::string, bool>> bools = {{"1", true},     {"2", true},   {"0", false},
                                                             {"-1", false},   {"true", true}, {"TRUE", true},
                                                             {"False", false}, {"yes", false}, {"", false}};
    for (const auto& [cell, value] : bools) EXPECT_EQ(CellParse::String2Bool(cell), value) << cell;
    EXPECT_FLOAT_EQ(CellParse::String2Float("1.5"), 1.5f);
    EXPECT_FLOAT_EQ(CellParse::String2Float("x"), 0.0f);
    EXPECT_EQ(CellParse::String2Vector3("1,2"), engine::Vector3(1, 2, 0));
    EXPECT_EQ(CellParse::String2Vector3("a,2,3"), engine::Vector3(0, 2, 3));
    EXPECT_TRUE(CellParse::IsConfigStringValid("nULL"));
}

DataStreamReader ReaderOf(const TableBytes& bytes) { return DataStreamReader(&bytes); }

TEST(DataStreamReaderTest, HeaderGivesCountTypesAndNames) {
    const TableBytes bytes = test::Bytes("a\tb\tc\nInt\tbool\tfloat\tint\tint\nA\tB\tC\tD\tE\n1\ttrue\t2.5\t9\t9\n");
    DataStreamReader reader = ReaderOf(bytes);
    using T = DataStreamReader::FieldType;
    EXPECT_EQ(reader.fieldTypes(), (std::vector<T>{T::Unkown, T::Bool, T::Float}))
        << "only the caption's three columns; an upper-case type reads as Unkown";
    EXPECT_EQ(reader.GetRowCount(), 1);
    EXPECT_EQ(reader.GetFieldIndex({{"C", 7}, {"E", 8}}), (std::vector<int>{-1, -1, 7}));
    EXPECT_EQ(reader.MoreFieldOnRow(), 0);
    EXPECT_EQ(reader.ReadInt(), 1) << "the field's own type decides";
    EXPECT_TRUE(reader.ReadBool());
    EXPECT_FLOAT_EQ(reader.ReadFloat(), 2.5f);
    EXPECT_EQ(reader.MoreFieldOnRow(), -1) << "cells past the column count are never read";
}

TEST(DataStreamReaderTest, RowCounts) {
    const TableBytes headerOnly = test::Bytes("a\nint\nA\n");
    EXPECT_EQ(ReaderOf(headerOnly).GetRowCount(), 0);
    const TableBytes empty;
    EXPECT_EQ(ReaderOf(empty).GetRowCount(), -3);
    const TableBytes noLineFeed = test::Bytes("a\tb");
    EXPECT_EQ(ReaderOf(noLineFeed).GetRowCount(), -3);
}

TEST(DataStreamReaderTest, UnusableHeadersAndMissingFilesFail) {
    struct Case {
        const char* what;
        std::string text;
    };
    const std::vector<Case> cases = {
        {"one line", "a\tb\n"},
        {"two lines", "a\tb\nint\tint\n"},
        {"caption wider than the names", "a\tb\tc\nint\tint\tint\nA\tB\n"},
        {"type line too short", "a\tb\nint\nA\tB\n"},
        {"first character is a LF", "\nint\nA\n"},
    };
    for (const Case& c : cases) {
        const TableBytes bytes = test::Bytes(c.text);
        EXPECT_THROW(DataStreamReader{&bytes}, TableParseError) << c.what;
    }
    DataStreamReader missing(nullptr);
    EXPECT_THROW(missing.GetRowCount(), TableParseError);
    EXPECT_THROW(missing.MoreFieldOnRow(), TableParseError);
}

TEST(DataStreamReaderTest, InvalidUtf8BecomesReplacementCharacters) {
    EXPECT_EQ(DataStreamReader::DecodeUtf8(test::Bytes("a\xFF" "b\xC3")), "a\xEF\xBF\xBD" "b\xEF\xBF\xBD");
    EXPECT_EQ(DataStreamReader::DecodeUtf8(test::Bytes("\xE2\x82\xAC")), "\xE2\x82\xAC");
}

TEST(DataStreamReaderTest, CheckFieldMatchReportsBothWays) {
    test::LogRecorder log;
    const TableBytes bytes = test::Bytes("a\tb\nint\tint\nA\tNew\n");
    ReaderOf(bytes).CheckFieldMatch({{"A", 0}, {"Gone", 1}}, "TDSample");
    EXPECT_EQ(log.Texts(), (std::vector<std::string>{"Found a new Field :New In TDSample", "Field :Gone  removed In TDSample"}));
}

} // namespace
} // namespace QX
