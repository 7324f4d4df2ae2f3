/*
 * Holds the chosen language's texts and looks them up by key. GetLanguageMetaData picks the file
 * from the prefix in I18Mgr, Parse fills one shared store from its bytes, and Get, GetFormat and
 * TryGet read from that store. The map serves lookups, while the list keeps the same records in
 * file order.
 */
#include "tables/TDLanguageTable.h"

#include "framework/Log.h"
#include "framework/Helper.h"
#include "tables/I18Mgr.h"
#include "tables/TableFiles.h"

namespace QX {

namespace {

std::string WithLineBreaks(std::string text) {
    // Two characters, a backslash and an n, shrink to one line break, so searching on from the
    // next position misses nothing.
    for (std::size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1))
        text.replace(at, 2, "\n");
    return text;
}

} // namespace

TDLanguageTable::Store& TDLanguageTable::TheStore() {
    static Store store;
    return store;
}

void TDLanguageTable::Parse(const TableBytes* fileData) {
    Store& store = TheStore();
    store.map.clear();
    store.list.clear();
    // Null data leaves the table empty and reports no success.
    if (!fileData) return;
    DataStreamReader dataR(fileData);
    const int rows = dataR.GetRowCount();
    for (int i = 0; i < rows; ++i) {
        dataR.MoreFieldOnRow();
        std::string key = dataR.ReadString();
        std::string text;
        // A row with only a key is still stored, with an empty text, so Get finds it and gives no
        // warning.
        if (dataR.MoreFieldOnRow() != -1) {
            text = WithLineBreaks(dataR.ReadString());
            // Any further cells are not read; the row ends here.
            while (dataR.MoreFieldOnRow() != -1) dataR.SkipField();
        }
        // The first text of a key wins, and a repeat enters neither map nor list.
        if (store.map.contains(key)) {
            TableMessages::DuplicateKey(kTableName, FormatArg(key));
            continue;
        }
        // The record copies the key, because the next line moves it into the map.
        auto record = std::make_shared<const TDLanguage>(key, std::move(text));
        store.map.emplace(std::move(key), record);
        store.list.push_back(std::move(record));
    }
    TableMessages::ParseSuccess(kRecordName);
}

std::string TDLanguageTable::Get(std::string_view key) {
    // Placeholder keys are sorted out before the lookup, so they cause no warning.
    if (!Helper::IsConfigStringValid(key)) return {};
    const Store& store = TheStore();
    auto found = store.map.find(std::string(key));
    if (found != store.map.end()) return found->second->value();
    TableMessages::MissingKey(kRecordName, FormatArg(key), LogLevel::Warning);
    return std::string(key);
}

std::string TDLanguageTable::GetFormat(std::string_view key, const FormatArgs& args) {
    std::string text = Get(key);
    if (text.empty()) return text;
    try {
        return Format(text, args);
    } catch (const FormatError& error) {
        // A text that names more values than it is given shows unformatted.
        Log::e("Bad format in language text {0}: {1}", key, error.what());
        return text;
    }
}

// Unlike Get, this neither warns nor filters placeholder keys, and `value` stays untouched on a
// miss.
bool TDLanguageTable::TryGet(std::string_view key, std::string& value) {
    const Store& store = TheStore();
    auto found = store.map.find(std::string(key));
    if (found == store.map.end()) return false;
    value = found->second->value();
    return true;
}

std::string TDLanguageTable::FormatTableName(std::string_view rawName, std::string_view key) {
    return Format("{0}_{1}", rawName, key);
}

const TDTableMetaData& TDLanguageTable::metaData() {
    static const TDTableMetaData meta(&TDLanguageTable::Parse, std::string(kDefaultName));
    return meta;
}

// Depends on I18Mgr having chosen a prefix; until then the default table is returned.
TDTableMetaData TDLanguageTable::GetLanguageMetaData() {
    // Without a prefix the name ends in the underscore, which no file has.
    return GetLanguageMetaData(I18Mgr::S().langugePrefix().value_or(""));
}

// Both outcomes use the same Parse and differ only in the file name: "en" asks for "language_en"
// and falls back to "language".
TDTableMetaData TDLanguageTable::GetLanguageMetaData(std::string_view prefix) {
    const std::string name = FormatTableName(kDefaultName, prefix);
    if (TableFiles::Source().FileExists(TableHelper::GetTableFilePath(name)))
        return TDTableMetaData(&TDLanguageTable::Parse, name);
    return metaData();
}

void TDLanguageTable::DumppAllKey() {
    const auto& list = TheStore().list;
    for (auto record = list.rbegin(); record != list.rend(); ++record) Log::i((*record)->id());
}

} // namespace QX
