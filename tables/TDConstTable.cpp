/*
 * Loads named constants from rows and makes them reachable by enumeration value. Parse fills a map
 * keyed by text, InitArrays then copies the rows that match member names into an array, and the
 * Query methods read that array through GetData. Map and array are shared by all callers and are
 * not locked here.
 */
#include "tables/TDConstTable.h"

#include <algorithm>

#include "framework/Helper.h"

namespace QX {

const EnumMembers& ConstTypeMembers() {
    static const EnumMembers members = {{"MAX", static_cast<int>(ConstType::MAX)}};
    return members;
}

const std::vector<TableColumn<TDConst>>& TDConst::Columns() {
    static const std::vector<TableColumn<TDConst>> columns = {
        {"Id", &TDConst::m_Id},
        {"Key", &TDConst::m_Key},
        {"Value", &TDConst::m_Value},
    };
    return columns;
}

// Both number forms are worked out once at load, so the queries need no text conversion.
void TDConst::Reset() {
    m_IntVal = Helper::String2Int(m_Value);
    m_FloatVal = Helper::String2Float(m_Value);
}

std::unordered_map<std::string, RecordPtr<TDConst>>& TDConstTable::Map() {
    static std::unordered_map<std::string, RecordPtr<TDConst>> map;
    return map;
}

std::vector<RecordPtr<TDConst>>& TDConstTable::Array() {
    static std::vector<RecordPtr<TDConst>> array;
    return array;
}

const TDTableMetaData& TDConstTable::metaData() {
    static const TDTableMetaData meta(&TDConstTable::Parse, std::string(kFileName));
    return meta;
}

void TDConstTable::Parse(const TableBytes* fileData) {
    auto& map = Map();
    map.clear();
    ParseRows<TDConst>(fileData, [&map](std::shared_ptr<TDConst> record) {
        record->Reset();
        // The first row of a key wins; later ones are reported and dropped.
        if (map.contains(record->key())) {
            TableMessages::DuplicateKey(kTableName, FormatArg(record->key()));
            return;
        }
        std::string key = record->key();
        map.emplace(std::move(key), std::move(record));
    });
    TableMessages::ParseSuccess(TDConst::kRecordName);
}

// Must run after Parse, and again after a reload, since Parse leaves the array alone. Members
// valued 0 and 3 give four slots, with 1 and 2 null; no members give an empty array.
void TDConstTable::InitArrays(const EnumMembers& members) {
    int largest = -1;
    for (const auto& member : members) largest = std::max(largest, member.second);
    auto& array = Array();
    array.assign(static_cast<std::size_t>(largest + 1), nullptr);
    for (const auto& [name, value] : members) {
        if (value < 0) continue;
        auto found = Map().find(std::string(name));
        if (found != Map().end()) array[static_cast<std::size_t>(value)] = found->second;
    }
}

// An index outside the array is logged, while an empty slot gives null silently; either way the
// Query methods return their default.
RecordPtr<TDConst> TDConstTable::GetData(int index) {
    const auto& array = Array();
    if (index < 0 || index >= static_cast<int>(array.size())) {
        TableMessages::MissingKey(TDConst::kRecordName, FormatArg(index), LogLevel::Error);
        return nullptr;
    }
    return array[static_cast<std::size_t>(index)];
}

} // namespace QX
