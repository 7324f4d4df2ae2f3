/*
 * Decodes a table file to text, takes its column names and types from the header, and then walks
 * the data rows with a row and column cursor. A parser asks MoreFieldOnRow for the column, reads
 * or skips the cell, and repeats until -1 marks the end of the row. The reads convert to the type
 * the caller asks for and do not consult the declared types. Reads that need the table go through
 * Reader(), which throws when no bytes were given.
 */
#include "tables/DataStreamReader.h"

#include "framework/Format.h"
#include "framework/Log.h"
#include "framework/Helper.h"

namespace QX {

namespace {

// Length of the valid UTF-8 sequence at `p`, or 0.
std::size_t ValidSequence(const std::uint8_t* p, std::size_t left) {
    // Needs at least one byte, so `left` must not be 0.
    const std::uint8_t b = p[0];
    if (b < 0x80) return 1;
    std::size_t length;
    std::uint32_t min;
    if ((b & 0xE0) == 0xC0) {
        length = 2;
        min = 0x80;
    } else if ((b & 0xF0) == 0xE0) {
        length = 3;
        min = 0x800;
    } else if ((b & 0xF8) == 0xF0) {
        length = 4;
        min = 0x10000;
    } else return 0;
    if (left < length) return 0;
    // The shift keeps just the payload bits of the lead byte. For E2 82 AC the length is 3 and the
    // mask 0x0F, so the code goes from 0x2 to 0x82 to 0x20AC.
    std::uint32_t code = b & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        if ((p[i] & 0xC0) != 0x80) return 0;
        code = (code << 6) | (p[i] & 0x3F);
    }
    // `min` refuses codes written with more bytes than they need: C0 AF would decode to 0x2F,
    // below 0x80. Surrogates and codes above 0x10FFFF are not valid UTF-8 either.
    if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
    return length;
}

} // namespace

std::string DataStreamReader::DecodeUtf8(const TableBytes& bytes) {
    std::string text;
    text.reserve(bytes.size());
    const std::uint8_t* p = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        std::size_t length = ValidSequence(p, left);
        if (length == 0) {
            text += "\xEF\xBF\xBD";
            // Only one byte is skipped, so decoding can resume at the next valid character. E2 82
            // 41 becomes two replacement characters followed by "A".
            length = 1;
        } else {
            text.append(reinterpret_cast<const char*>(p), length);
        }
        p += length;
        left -= length;
    }
    return text;
}

DataStreamReader::DataStreamReader(const TableBytes* bytes) {
    // Leaves the reader unset, which is how Reader() later knows that there was no file.
    if (!bytes) return;
    std::string text = DecodeUtf8(*bytes);
    if (!text.empty() && text.front() == '\n') throw TableParseError("The table text begins with an empty line");
    m_TxtReader = std::make_unique<TxtReader>();
    m_TxtReader->ParseData(std::move(text), 0, FIELDNAME_ROW);
    m_Col = m_TxtReader->GetCols();
    if (const TxtReader::Cells* names = m_TxtReader->GetColName()) {
        m_SchemeNames = *names;
    } else if (m_Col != 0) {
        throw TableParseError("The table has no column-name line");
    }
    // The loops below index the names up to m_Col, so there must be at least that many names.
    // Extra names are allowed.
    if (m_Col > static_cast<int>(m_SchemeNames.size()))
        throw TableParseError(
            Format("The caption line has {0} cells but the name line only {1}", m_Col, m_SchemeNames.size()));
    // Must be filled before PreReadFieldType, which looks cells up through it.
    for (std::string_view name : m_SchemeNames) m_ColumnIndex.push_back(m_TxtReader->GetColIndex(name));
    PreReadFieldType();
    // The cursor starts on the first row after the three header lines.
    m_CurRow = SCHEME_ROW_LEN;
    m_CurCol = 0;
}

const TxtReader& DataStreamReader::Reader() const {
    if (!m_TxtReader) throw TableParseError("No table file was read");
    return *m_TxtReader;
}

// Records one type per counted column. The match is exact, so another word, a different letter
// case or a missing cell leaves the column as Unkown.
void DataStreamReader::PreReadFieldType() {
    for (int i = 0; i < m_Col; ++i) {
        std::string_view type = m_TxtReader->GetDataAt(FILETYPE_ROW, m_ColumnIndex[i], m_SchemeNames[i]).value_or("");
        FieldType fieldType = FieldType::Unkown;
        if (type == "bool") fieldType = FieldType::Bool;
        else if (type == "int") fieldType = FieldType::Int;
        else if (type == "float") fieldType = FieldType::Float;
        else if (type == "string") fieldType = FieldType::String;
        m_FieldTypes.push_back(fieldType);
    }
}

// Counts data rows only: 10 lines give 7.
int DataStreamReader::GetRowCount() const { return Reader().GetRows() - SCHEME_ROW_LEN; }

DataStreamReader::FieldType DataStreamReader::NextFiledType() const {
    Reader();
    if (m_CurCol < 0 || m_CurCol >= static_cast<int>(m_FieldTypes.size()))
        throw TableParseError(Format("No column {0} to read", m_CurCol));
    return m_FieldTypes[static_cast<std::size_t>(m_CurCol)];
}

std::vector<int> DataStreamReader::GetFieldIndex(const FieldHeadIndex& fieldSourceMap) const {
    Reader();
    std::vector<int> index(static_cast<std::size_t>(m_Col), -1);
    for (int i = 0; i < m_Col; ++i) {
        auto found = fieldSourceMap.find(m_SchemeNames[static_cast<std::size_t>(i)]);
        if (found != fieldSourceMap.end()) index[static_cast<std::size_t>(i)] = found->second;
    }
    return index;
}

// Does not move the column itself; a Read call or SkipField must do that, or the caller's loop
// never ends. With three columns the answers are 0, 1, 2 and then -1, by which time the cursor is
// at column 0 of the next row.
int DataStreamReader::MoreFieldOnRow() {
    Reader();
    if (m_CurCol < m_Col) return m_CurCol;
    ++m_CurRow;
    m_CurCol = 0;
    return -1;
}

std::string_view DataStreamReader::CurrentCell() {
    const TxtReader& reader = Reader();
    if (m_CurCol < 0 || m_CurCol >= static_cast<int>(m_SchemeNames.size()))
        throw TableParseError(Format("No column {0} to read", m_CurCol));
    // The column moves on even when the cell is missing and reads as empty text, so one absent
    // cell does not shift the ones after it.
    const std::size_t col = static_cast<std::size_t>(m_CurCol++);
    return reader.GetDataAt(m_CurRow, m_ColumnIndex[col], m_SchemeNames[col]).value_or("");
}

std::int32_t DataStreamReader::ReadInt() { return Helper::String2Int(CurrentCell()); }
float DataStreamReader::ReadFloat() { return Helper::String2Float(CurrentCell()); }
bool DataStreamReader::ReadBool() { return Helper::String2Bool(CurrentCell()); }
std::string DataStreamReader::ReadString() { return std::string(CurrentCell()); }
engine::Vector2 DataStreamReader::ReadVector2() { return Helper::String2Vector2(CurrentCell()); }
engine::Vector3 DataStreamReader::ReadVector3() { return Helper::String2Vector3(CurrentCell()); }

// Compares both ways and only logs, so a mismatch does not stop the load.
void DataStreamReader::CheckFieldMatch(const FieldHeadIndex& fieldSourceMap, std::string_view tableName) const {
    for (std::string_view name : m_SchemeNames)
        if (fieldSourceMap.find(name) == fieldSourceMap.end()) Log::w("Found a new Field :{0} In {1}", name, tableName);
    for (const auto& [name, field] : fieldSourceMap) {
        bool present = false;
        for (std::string_view column : m_SchemeNames) present = present || column == name;
        if (!present) Log::e("Field :{0}  removed In {1}", name, tableName);
    }
}

} // namespace QX
