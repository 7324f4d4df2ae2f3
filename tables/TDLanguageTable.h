#pragma once
// The texts of the chosen language by key. The file has two columns, key and text, read
// by position; "\n" in a text is a line break.
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "framework/Format.h"
#include "tables/TDTable.h"

namespace QX {

class TDLanguage {
public:
    TDLanguage(std::string id, std::string value) : m_Id(std::move(id)), m_Value(std::move(value)) {}
    const std::string& id() const { return m_Id; }
    const std::string& value() const { return m_Value; }

private:
    std::string m_Id;
    std::string m_Value;
};

class TDLanguageTable {
public:
    static constexpr std::string_view kRecordName = "TDLanguage";
    static constexpr std::string_view kTableName = "TDLanguageTable";
    static constexpr std::string_view kDefaultName = "language";

    static void Parse(const TableBytes* fileData);
    static void Reload(const TableBytes* fileData) { Parse(fileData); }

    // The text of the key; the empty text for a placeholder key ("", "-1", "null" ...);
    // the key itself, after a warning, when the table lacks it.
    static std::string Get(std::string_view key);
    // Get(key) with "{0}", "{1}" ... replaced by args; an empty text is returned as is.
    static std::string GetFormat(std::string_view key, const FormatArgs& args);
    static bool TryGet(std::string_view key, std::string& value);

    // The table to read at start: "language_<prefix>" when the file service has that file,
    // else "language".
    static TDTableMetaData GetLanguageMetaData();
    static TDTableMetaData GetLanguageMetaData(std::string_view prefix);
    static const TDTableMetaData& metaData();
    static std::string FormatTableName(std::string_view rawName, std::string_view key);

    static int count() { return static_cast<int>(TheStore().map.size()); }
    static const std::vector<RecordPtr<TDLanguage>>& dataList() { return TheStore().list; }
    // Every key as an info line, last row first.
    static void DumppAllKey();

private:
    struct Store {
        std::unordered_map<std::string, RecordPtr<TDLanguage>> map;
        std::vector<RecordPtr<TDLanguage>> list;
    };
    static Store& TheStore();
};

} // namespace QX
