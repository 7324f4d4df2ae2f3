#pragma once
// The cursor the table parsers read through: three header lines (column count, types,
// names), then one row per line, cells handed out column after column and converted to
// the type of the field that reads them.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "tables/TxtReader.h"

namespace QX {

// The whole content of a table file.
using TableBytes = std::vector<std::uint8_t>;
// Column name -> field number of a record.
using FieldHeadIndex = std::map<std::string, int, std::less<>>;

class DataStreamReader {
public:
    enum class FieldType : std::int32_t {
        Unkown = 0,
        Int = 1,
        Float = 2,
        String = 3,
        Vector2 = 4,
        Vector3 = 5,
        Bool = 6
    };

    static constexpr int FILETYPE_ROW = 1;
    static constexpr int FIELDNAME_ROW = 2;
    static constexpr int SCHEME_ROW_LEN = 3;

    // Without bytes (a missing file) every later read is a TableParseError. A header the
    // reader cannot use raises one at once.
    explicit DataStreamReader(const TableBytes* bytes);

    int GetRowCount() const;
    const TxtReader::Cells& GetSchemeName() const { return m_SchemeNames; }
    const std::vector<FieldType>& fieldTypes() const { return m_FieldTypes; }
    FieldType NextFiledType() const;
    // One entry per column position: the field number the map gives its name, or -1.
    std::vector<int> GetFieldIndex(const FieldHeadIndex& fieldSourceMap) const;

    // The current column position while the row has columns left; otherwise the cursor
    // moves to the next row and the answer is -1.
    int MoreFieldOnRow();
    void SkipField() { ++m_CurCol; }
    std::int32_t ReadInt();
    float ReadFloat();
    bool ReadBool();
    std::string ReadString();
    engine::Vector2 ReadVector2();
    engine::Vector3 ReadVector3();
    void SkipSchemeName() { m_CurRow += SCHEME_ROW_LEN; }
    // Warns of columns no field bears and reports fields the file lacks.
    void CheckFieldMatch(const FieldHeadIndex& fieldSourceMap, std::string_view tableName) const;

    // Decodes table bytes as UTF-8; a sequence that is not UTF-8 becomes U+FFFD.
    static std::string DecodeUtf8(const TableBytes& bytes);

private:
    const TxtReader& Reader() const;
    std::string_view CurrentCell();
    void PreReadFieldType();

    std::unique_ptr<TxtReader> m_TxtReader;
    TxtReader::Cells m_SchemeNames;
    std::vector<int> m_ColumnIndex; // first column of each column's name
    int m_Col = 0;
    int m_CurRow = 0;
    int m_CurCol = 0;
    std::vector<FieldType> m_FieldTypes;
};

} // namespace QX
