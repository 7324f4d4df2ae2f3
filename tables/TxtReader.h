#pragma once
// Splits a tab-separated table text into lines of cells and looks cells up by line and
// column name. TAB ends a cell, LF ends a line; a CR right before a LF is dropped; text
// after the last LF is ignored. Cells are views into the kept text.
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace QX {

// Raised by the readers when a table text cannot be read as the parser asks; it ends the
// parse of that table and carries the reason to the table loader.
class TableParseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class TxtReader {
public:
    using Cells = std::vector<std::string_view>;
    struct LineData {
        Cells col;
    };

    TxtReader() = default;
    TxtReader(const TxtReader&) = delete;
    TxtReader& operator=(const TxtReader&) = delete;

    // False when there is no text. Lines below start_line - 1 are dropped when start_line
    // is above 0; the retained line with index colNameLine names the columns.
    bool ParseData(std::optional<std::string> fileData, int start_line, int colNameLine);

    const Cells* GetColName() const { return m_HasColName ? &m_ColName : nullptr; }
    int GetCols() const { return m_ColCount; }
    int GetRows() const { return static_cast<int>(_lines.size()); }
    const Cells& GetARow(int row) const;
    std::string_view GetField(int row, int colomu) const;

    // The first column bearing that name, or -1.
    int GetColIndex(std::string_view colName) const;
    // The cell of line `row` in the column named colName; none for a line past the end or
    // an unknown name. A line too short for the column is a TableParseError.
    std::optional<std::string_view> GetData(int row, std::string_view colName) const;
    // The same by the column's position (as GetColIndex found it).
    std::optional<std::string_view> GetDataAt(int row, int colIndex, std::string_view colName) const;

    std::string ReadString(int row, std::string_view colName) const;
    std::int32_t ReadInt(int row, std::string_view colName) const;
    std::int64_t ReadInt64(int row, std::string_view colName) const;
    float ReadFloat(int row, std::string_view colName) const;
    bool ReadBool(int row, std::string_view colName) const;
    std::vector<std::int32_t> ReadIntArray(int row, std::string_view colName, char split) const;
    std::vector<std::int64_t> ReadInt64Array(int row, std::string_view colName, char split) const;
    std::vector<std::string> ReadStringArray(int row, std::string_view colName, char split) const;

private:
    std::vector<std::string_view> SplitValidCell(int row, std::string_view colName, char split) const;

    std::string m_FileData;
    int m_ColCount = 0;
    Cells m_ColName;
    bool m_HasColName = false;
    std::vector<LineData> _lines;
};

} // namespace QX
