#include "tables/TxtReader.h"

#include <gtest/gtest.h>

#include "tables/DataStreamReader.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/TableTestSupport.h"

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
    // A line counts only when a LF ends it, and a single CR right before that LF goes with it; any
    // other CR is part of the cell. The byte-order mark is a literal of its own because a hex
    // escape would otherwise swallow the "ca" of "cap" as more digits.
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
        {"byte-order mark stays in the first cell",
         "\xEF\xBB\xBF"
         "cap\tx\n",
         {{"\xEF\xBB\xBF"
           "cap",
           "x"}}},
    };
    for (const Case& c : cases) EXPECT_EQ(Split(c.text), c.expected) << c.what;
}

TEST(TxtReaderTest, StartLineDropsEarlierLinesAndNamesComeFromTheNameLine) {
    TxtReader reader;
    EXPECT_FALSE(reader.ParseData(std::nullopt, 0, 2));
    ASSERT_TRUE(reader.ParseData(std::string("a\nb\tb2\nc\td\te\n"), 2, 2));
    EXPECT_EQ(reader.GetRows(), 2); // line 0 dropped
    EXPECT_EQ(reader.GetCols(), 2); // cells of the first retained line
    ASSERT_NE(reader.GetColName(), nullptr);
    // There are three names although GetCols gives 2, because the two figures come from different
    // lines.
    EXPECT_EQ(reader.GetColName()->size(), 3u);
    EXPECT_EQ(reader.GetColIndex("d"), 1);
    EXPECT_EQ(reader.GetColIndex("nope"), -1);
}

TEST(TxtReaderTest, TypedReadsByColumnName) {
    TxtReader reader;
    ASSERT_TRUE(reader.ParseData(std::string("c\tc\tc\nint\tint\tstring\nN\tN\tList\n7\t8\t1;2;x\n5\n"), 0, 2));
    EXPECT_EQ(reader.ReadInt(3, "N"), 7) << "two columns of one name both read the first";
    // An element that is no number becomes 0 and keeps its place, so the array is as long as the
    // list in the cell.
    EXPECT_EQ(reader.ReadIntArray(3, "List", ';'), (std::vector<int>{1, 2, 0}));
    EXPECT_EQ(reader.ReadStringArray(3, "List", ';'), (std::vector<std::string>{"1", "2", "x"}));
    EXPECT_EQ(reader.ReadInt64Array(3, "List", ';'), (std::vector<std::int64_t>{1, 2, 0}));
    EXPECT_EQ(reader.ReadString(9, "N"), "") << "a line past the end reads as missing";
    EXPECT_EQ(reader.ReadInt(3, "Missing"), 0);
    // A short line is an error, unlike a line past the end or an unknown column, which give an
    // empty or zero value.
    EXPECT_THROW(reader.ReadString(4, "List"), TableParseError) << "a line too short for the column";
}

TEST(TxtReaderTest, PlaceholderCellsGiveEmptyArrays) {
    for (const char* cell : {"-1", "null", "Null", "NULL", ""}) {
        TxtReader reader;
        ASSERT_TRUE(reader.ParseData("c\nstring\nL\n" + std::string(cell) + "\n", 0, 2));
        // The result has no elements at all; "-1" does not become an array holding -1, nor "" one
        // holding 0.
        EXPECT_TRUE(reader.ReadIntArray(3, "L", ';').empty()) << cell;
    }
}

TEST(TxtReaderTest, CellsThatDoNotConvertReadAsZeroOrFalse) {
    // One column per cell, read as int, bool and float by the reader.
    const std::vector<std::string> cells = {"12", " 12 ", "-3", "1.5", "abc", "", "2", "0", "true", "False", "yes"};
    std::string names, types, row;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        // The separator goes only between cells. A leading TAB would add an empty first column and
        // shift each name away from its value.
        const std::string sep = i == 0 ? "" : "\t";
        names += sep + "C" + std::to_string(i);
        types += sep + "string";
        row += sep + cells[i];
    }
    TxtReader reader;
    ASSERT_TRUE(reader.ParseData(names + "\n" + types + "\n" + names + "\n" + row + "\n", 0, 2));
    std::vector<int> ints;
    std::vector<bool> bools;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        ints.push_back(reader.ReadInt(3, "C" + std::to_string(i)));
        bools.push_back(reader.ReadBool(3, "C" + std::to_string(i)));
    }
    // Spaces around a number are ignored, but "1.5" gives 0 and is not cut to 1.
    EXPECT_EQ(ints, (std::vector<int>{12, 12, -3, 0, 0, 0, 2, 0, 0, 0, 0}));
    // Of these cells only the positive whole numbers and "true" read as true; "-3", "1.5" and
    // "yes" do not.
    EXPECT_EQ(bools, (std::vector<bool>{true, true, false, false, false, false, true, false, true, false, false}));
    EXPECT_FLOAT_EQ(reader.ReadFloat(3, "C3"), 1.5f);
    EXPECT_FLOAT_EQ(reader.ReadFloat(3, "C4"), 0.0f);
}

DataStreamReader ReaderOf(const TableBytes& bytes) { return DataStreamReader(&bytes); }

TEST(DataStreamReaderTest, HeaderGivesCountTypesAndNames) {
    // The caption has three columns while the other header lines have five, which shows that the
    // caption sets the column count.
    const TableBytes bytes = test::Bytes("a\tb\tc\nInt\tbool\tfloat\tint\tint\nA\tB\tC\tD\tE\n1\ttrue\t2.5\t9\t9\n");
    DataStreamReader reader = ReaderOf(bytes);
    using T = DataStreamReader::FieldType;
    EXPECT_EQ(reader.fieldTypes(), (std::vector<T>{T::Unkown, T::Bool, T::Float}))
        << "only the caption's three columns; an upper-case type reads as Unkown";
    EXPECT_EQ(reader.GetRowCount(), 1);
    // The result has one entry per column, in file order: A and B are not in the map and give -1,
    // C gives 7. E is in the map but lies beyond the third column, so its 8 never appears.
    EXPECT_EQ(reader.GetFieldIndex({{"C", 7}, {"E", 8}}), (std::vector<int>{-1, -1, 7}));
    // Moves on to the row and returns 0 while it has fields left. The reads below each use up one
    // cell, so their order must match the columns.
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
    // The count is the number of LF-ended lines minus the three header lines: 3 - 3 = 0 above, 0 -
    // 3 = -3 here. Callers have to expect a negative value.
    EXPECT_EQ(ReaderOf(empty).GetRowCount(), -3);
    const TableBytes noLineFeed = test::Bytes("a\tb");
    EXPECT_EQ(ReaderOf(noLineFeed).GetRowCount(), -3);
}

TEST(DataStreamReaderTest, UnusableHeadersAndMissingFilesFail) {
    struct Case {
        const char* what;
        std::string text;
    };
    // Each of these texts has at least one LF, and the constructor throws. The texts without any
    // LF in the test above are accepted and only show up as a negative row count.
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
    // A null pointer is accepted by the constructor; the error comes with the first call that
    // needs the data.
    DataStreamReader missing(nullptr);
    EXPECT_THROW(missing.GetRowCount(), TableParseError);
    EXPECT_THROW(missing.MoreFieldOnRow(), TableParseError);
}

TEST(DataStreamReaderTest, InvalidUtf8BecomesReplacementCharacters) {
    // 0xFF can never start a character, and 0xC3 starts a two-byte one that the text cuts off;
    // each turns into one U+FFFD, the bytes EF BF BD.
    EXPECT_EQ(DataStreamReader::DecodeUtf8(test::Bytes("a\xFF"
                                                       "b\xC3")),
              "a\xEF\xBF\xBD"
              "b\xEF\xBF\xBD");
    EXPECT_EQ(DataStreamReader::DecodeUtf8(test::Bytes("\xE2\x82\xAC")), "\xE2\x82\xAC");
}

TEST(DataStreamReaderTest, CheckFieldMatchReportsBothWays) {
    testing_support::CapturedLog log;
    const TableBytes bytes = test::Bytes("a\tb\nint\tint\nA\tNew\n");
    // "New" is only in the text and "Gone" only in the map, so each logs a line; "A" is in both
    // and logs none. A mismatch is reported but does not throw.
    ReaderOf(bytes).CheckFieldMatch({{"A", 0}, {"Gone", 1}}, "TDSample");
    EXPECT_EQ(log.Lines(),
              (std::vector<std::string>{"Found a new Field :New In TDSample", "Field :Gone  removed In TDSample"}));
}

} // namespace
} // namespace QX
