/*
 * Stores small settings as text cells and keeps them as a single string in the preferences. The
 * cells sit in a list in the order they were added, while an index maps each key to its position
 * there. Setters go through Write, which raises the dirty flag, and getters through Find, which
 * leaves it alone. Changes reach the preferences only when Save is called.
 */
#include "resources/DataRecord.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/platform/Preferences.h"
#include "framework/Format.h"
#include "framework/Log.h"
#include "framework/NumberParse.h"
#include "resources/FilePath.h"

namespace QX {

// Creates and initialises the default record on first use, unless SetInstance has already supplied
// another one.
IDataRecord& DataRecord::S() {
    if (!s_Record) {
        s_Record = std::make_shared<DataRecord_Default>();
        s_Record->Init();
    }
    return *s_Record;
}

void DataRecord::SetInstance(std::shared_ptr<IDataRecord> record) {
    if (record) s_Record = std::move(record);
}

std::int32_t DataRecord_Default::RecordCell::intValue() const {
    // A cell without a value, or with text that is no number, reads as 0.
    return m_Value ? TryParseInt32(*m_Value).value_or(0) : 0;
}

float DataRecord_Default::RecordCell::floatValue() const {
    return m_Value ? TryParseFloat(*m_Value).value_or(0.0f) : 0.0f;
}

void DataRecord_Default::RecordCell::SetFloatValue(float value) {
    // The shortest text that reads back as the same float; infinities as the parse reads them.
    if (std::isinf(value)) m_Value = value < 0 ? "-Infinity" : "Infinity";
    else m_Value = NumberText(value);
}

void DataRecord_Default::LoadFromFile() {
    // List and index are cleared together, since the index holds positions in the list.
    m_DataMap.clear();
    m_CellIndex.clear();
    SetSerizlizeData(engine::Preferences::GetString(std::string(DataRecord::PREFERENCE_KEY)));
}

// Splits at bars, then at the first colon of each piece: "|gold:5|name:a:b|x" gives gold "5", name
// "a:b" and x an empty text. The empty piece before the leading bar is skipped. A repeated key
// reuses its cell, so the last value wins.
void DataRecord_Default::SetSerizlizeData(std::string_view data) {
    while (!data.empty()) {
        const std::size_t bar = data.find('|');
        std::string_view piece = data.substr(0, bar);
        data = bar == std::string_view::npos ? std::string_view() : data.substr(bar + 1);
        if (piece.empty()) continue;
        const std::size_t colon = piece.find(':');
        RecordCell& cell = Write(piece.substr(0, colon));
        cell.SetStringValue(colon == std::string_view::npos ? std::string() : std::string(piece.substr(colon + 1)));
    }
    // Write raised the flag for each cell read, but loading is not a change that needs saving.
    m_IsMapDirty = false;
}

std::string DataRecord_Default::GetSerializeData() const {
    std::string text;
    for (const RecordCell& cell : m_DataMap) text += "|" + cell.key() + ":" + cell.stringValue().value_or("");
    return text;
}

void DataRecord_Default::Reset() {
    m_DataMap.clear();
    m_CellIndex.clear();
    // The stored string stays as it is until the next Save.
    m_IsMapDirty = true;
}

void DataRecord_Default::Save() {
    if (!m_IsMapDirty) return;
    engine::Preferences::SetString(std::string(DataRecord::PREFERENCE_KEY), GetSerializeData());
    engine::Preferences::Save();
    m_IsMapDirty = false;
}

const DataRecord_Default::RecordCell* DataRecord_Default::Find(std::string_view key) const {
    auto found = m_CellIndex.find(key);
    return found == m_CellIndex.end() ? nullptr : &m_DataMap[found->second];
}

DataRecord_Default::RecordCell& DataRecord_Default::Write(std::string_view key) {
    m_IsMapDirty = true;
    // The position offered for a new key is the current list size, exactly where emplace_back then
    // puts the cell. For a known key try_emplace changes nothing and the old position is used.
    auto [place, added] = m_CellIndex.try_emplace(std::string(key), m_DataMap.size());
    if (added) m_DataMap.emplace_back(std::string(key));
    return m_DataMap[place->second];
}

bool DataRecord_Default::GetBool(std::string_view key, bool defaultValue) const {
    const RecordCell* cell = Find(key);
    return cell ? cell->boolValue() : defaultValue;
}

std::string DataRecord_Default::GetString(std::string_view key, std::string_view defaultValue) const {
    const RecordCell* cell = Find(key);
    // The default applies only when the key is absent; a cell without a value gives an empty text.
    return cell ? cell->stringValue().value_or("") : std::string(defaultValue);
}

float DataRecord_Default::GetFloat(std::string_view key, float defaultValue) const {
    const RecordCell* cell = Find(key);
    return cell ? cell->floatValue() : defaultValue;
}

std::int32_t DataRecord_Default::GetInt(std::string_view key, std::int32_t defaultValue) const {
    const RecordCell* cell = Find(key);
    return cell ? cell->intValue() : defaultValue;
}

void DataRecord_Default::SetString(std::string_view key, std::string_view value) {
    Write(key).SetStringValue(std::string(value));
}

void DataRecord_Default::SetBool(std::string_view key, bool value) { Write(key).SetBoolValue(value); }

void DataRecord_Default::SetFloat(std::string_view key, float value) { Write(key).SetFloatValue(value); }

void DataRecord_Default::SetInt(std::string_view key, std::int32_t value) { Write(key).SetIntValue(value); }

// A new key counts from 0. The sum is made in 64 bits and held at the int32 limits, so 2147483647
// plus 1 stays 2147483647 instead of wrapping to a negative number.
void DataRecord_Default::AddInt(std::string_view key, std::int32_t offset) {
    RecordCell& cell = Write(key);
    const std::int64_t sum = static_cast<std::int64_t>(cell.intValue()) + offset;
    const std::int64_t kept = std::clamp<std::int64_t>(sum, std::numeric_limits<std::int32_t>::min(),
                                                       std::numeric_limits<std::int32_t>::max());
    if (kept != sum)
        Log::w("DataRecord AddInt Saturated, Key:{0} Value:{1} Offset:{2}", std::string(key), cell.intValue(), offset);
    cell.SetIntValue(static_cast<std::int32_t>(kept));
}

std::string DataRecord_Default::GetLocalFilePath() { return FilePath::GetPersistentPath("Record/") + "dataRecord.bin"; }

} // namespace QX
