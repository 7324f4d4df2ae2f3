/*
 * Cuts a table text into cells in one pass and answers lookups by line and column. ParseData must
 * run first: it takes over the text, and the cells are views into that copy, so they last only
 * until the next parse or the reader's end. Typed reads go through GetData and then a Helper
 * conversion, while array reads split the cell first. A missing line or column gives a default
 * value, but a line too short for a known column throws.
 */
#include "tables/TxtReader.h"

#include "framework/Format.h"
#include "framework/Helper.h"

namespace QX {

namespace {

constexpr std::size_t kPendingCellReserve = 512;

} // namespace

bool TxtReader::ParseData(std::optional<std::string> fileData, int start_line, int colNameLine) {
    if (!fileData) return false;
    m_FileData = std::move(*fileData);
    m_ColCount = 0;
    m_ColName.clear();
    m_HasColName = false;
    _lines.clear();

    // The view is taken from the member, not the argument, since the cells must point into text
    // that the reader keeps.
    std::string_view text = m_FileData;
    Cells lineList;
    lineList.reserve(kPendingCellReserve);
    std::size_t start = 0;
    int line = 0;
    for (std::size_t p = 0; p < text.size(); ++p) {
        const char c = text[p];
        if (c == '\t') {
            lineList.push_back(text.substr(start, p - start));
            start = p + 1;
        } else if (c == '\n') {
            if (start_line > 0 && line + 1 < start_line) {
                lineList.clear();
            } else {
                std::size_t end = p;
                // The test against start keeps an empty cell from reaching back past the preceding
                // tab or line end.
                if (end > start && text[end - 1] == '\r') --end;
                lineList.push_back(text.substr(start, end - start));
                // The first retained line sets the column count. Even an empty line holds one
                // empty cell, so the count is set only once per parse.
                if (m_ColCount == 0) m_ColCount = static_cast<int>(lineList.size());
                // Compared with the line's index in the file, not among the retained lines; if
                // that line was dropped, no column has a name. The name line also stays in _lines
                // as a row.
                if (line == colNameLine) {
                    m_ColName = lineList;
                    m_HasColName = true;
                }
                _lines.push_back(LineData{lineList});
                // clear() keeps the capacity, so the reserved buffer serves the next line too.
                lineList.clear();
            }
            start = p + 1;
            ++line;
        }
    }
    // An empty text also ends here, with true and zero rows.
    return true;
}

const TxtReader::Cells& TxtReader::GetARow(int row) const {
    // Unlike GetDataAt, a row out of range is an error here, not an empty result.
    if (row < 0 || row >= GetRows()) throw TableParseError(Format("No line {0} in the table", row));
    return _lines[static_cast<std::size_t>(row)].col;
}

std::string_view TxtReader::GetField(int row, int colomu) const {
    const Cells& cells = GetARow(row);
    if (colomu < 0 || colomu >= static_cast<int>(cells.size()))
        throw TableParseError(Format("Line {0} has no cell {1}", row, colomu));
    return cells[static_cast<std::size_t>(colomu)];
}

int TxtReader::GetColIndex(std::string_view colName) const {
    for (std::size_t i = 0; i < m_ColName.size(); ++i)
        if (m_ColName[i] == colName) return static_cast<int>(i);
    return -1;
}

std::optional<std::string_view> TxtReader::GetData(int row, std::string_view colName) const {
    // Searches the names on each call; a caller walking many rows can find the index once and use
    // GetDataAt.
    return GetDataAt(row, GetColIndex(colName), colName);
}

std::optional<std::string_view> TxtReader::GetDataAt(int row, int colIndex, std::string_view colName) const {
    // A colIndex of -1 from GetColIndex means an unknown name and gives none.
    if (row < 0 || row >= GetRows() || colIndex < 0) return std::nullopt;
    const Cells& cells = _lines[static_cast<std::size_t>(row)].col;
    if (colIndex >= static_cast<int>(cells.size()))
        throw TableParseError(Format("Line {0} has {1} cells, too few for column {2} ({3})", row, cells.size(),
                                     colIndex, std::string(colName)));
    return cells[static_cast<std::size_t>(colIndex)];
}

std::string TxtReader::ReadString(int row, std::string_view colName) const {
    return std::string(GetData(row, colName).value_or(std::string_view()));
}

std::int32_t TxtReader::ReadInt(int row, std::string_view colName) const {
    auto cell = GetData(row, colName);
    return cell ? Helper::String2Int(*cell) : 0;
}

std::int64_t TxtReader::ReadInt64(int row, std::string_view colName) const {
    auto cell = GetData(row, colName);
    return cell ? Helper::String2Int64(*cell) : 0;
}

float TxtReader::ReadFloat(int row, std::string_view colName) const {
    auto cell = GetData(row, colName);
    return cell ? Helper::String2Float(*cell) : 0.0f;
}

bool TxtReader::ReadBool(int row, std::string_view colName) const {
    auto cell = GetData(row, colName);
    return cell ? Helper::String2Bool(*cell) : false;
}

std::vector<std::string_view> TxtReader::SplitValidCell(int row, std::string_view colName, char split) const {
    std::vector<std::string_view> parts;
    auto cell = GetData(row, colName);
    // A cell that fails the validity test gives an empty list, not a list with one part.
    if (!cell || !Helper::IsConfigStringValid(*cell)) return parts;
    std::string_view rest = *cell;
    for (;;) {
        std::size_t cut = rest.find(split);
        // Without a further separator, cut is npos and substr takes the whole rest. With ';',
        // "1;;3" gives "1", "" and "3", and "5;" gives "5" and "".
        parts.push_back(rest.substr(0, cut));
        if (cut == std::string_view::npos) break;
        rest.remove_prefix(cut + 1);
    }
    return parts;
}

std::vector<std::int32_t> TxtReader::ReadIntArray(int row, std::string_view colName, char split) const {
    std::vector<std::int32_t> values;
    for (std::string_view part : SplitValidCell(row, colName, split)) values.push_back(Helper::String2Int(part));
    return values;
}

std::vector<std::int64_t> TxtReader::ReadInt64Array(int row, std::string_view colName, char split) const {
    std::vector<std::int64_t> values;
    for (std::string_view part : SplitValidCell(row, colName, split)) values.push_back(Helper::String2Int64(part));
    return values;
}

std::vector<std::string> TxtReader::ReadStringArray(int row, std::string_view colName, char split) const {
    std::vector<std::string> values;
    // Each part is copied into a string of its own, so the result outlives the reader's text.
    for (std::string_view part : SplitValidCell(row, colName, split)) values.emplace_back(part);
    return values;
}

} // namespace QX
