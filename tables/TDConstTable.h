#pragma once
// Named constants: rows keyed by text, reached through the members of an enumeration
// whose names are the keys.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "tables/TDTable.h"

namespace QX {

enum class ConstType : std::int32_t { MAX = 0 };

// The members of an enumeration as name and value.
using EnumMembers = std::vector<std::pair<std::string_view, int>>;
const EnumMembers& ConstTypeMembers();

class TDConst {
public:
    static constexpr std::string_view kRecordName = "TDConst";
    static const std::vector<TableColumn<TDConst>>& Columns();
    int id() const { return m_Id; }
    const std::string& key() const { return m_Key; }
    const std::string& value() const { return m_Value; }
    int IntVal() const { return m_IntVal; }
    float FloatVal() const { return m_FloatVal; }
    const std::string& StringVal() const { return m_Value; }
    // The number forms of the value text.
    void Reset();

private:
    int m_Id = 0;
    std::string m_Key;
    std::string m_Value;
    int m_IntVal = 0;
    float m_FloatVal = 0.0f;
};

class TDConstTable {
public:
    static constexpr std::string_view kTableName = "TDConstTable";
    static constexpr std::string_view kFileName = "const";

    static void Parse(const TableBytes* fileData);
    static void Reload(const TableBytes* fileData) { Parse(fileData); }
    static int Count() { return static_cast<int>(Map().size()); }
    static const TDTableMetaData& metaData();

    // Slot i of the lookup array holds the row keyed by the name of the member of value i.
    static void InitArrays(const EnumMembers& members);

    template <typename E>
    static int QueryInt(E type, int defaultValue) {
        auto record = GetData(static_cast<int>(type));
        return record ? record->IntVal() : defaultValue;
    }
    template <typename E>
    static float QueryFloat(E type, float defaultValue) {
        auto record = GetData(static_cast<int>(type));
        return record ? record->FloatVal() : defaultValue;
    }
    template <typename E>
    static std::string QueryString(E type, std::string defaultValue) {
        auto record = GetData(static_cast<int>(type));
        return record ? record->StringVal() : defaultValue;
    }

private:
    static RecordPtr<TDConst> GetData(int index);
    static std::unordered_map<std::string, RecordPtr<TDConst>>& Map();
    static std::vector<RecordPtr<TDConst>>& Array();
};

} // namespace QX
