#pragma once
// How the table loader sees one table: its file name and its parse callback.
#include <functional>
#include <string>
#include <string_view>

#include "tables/DataStreamReader.h"

namespace QX {

// Takes a table file's content; none when the file is absent or unreadable.
using DTableOnParse = std::function<void(const TableBytes* data)>;

class TDTableMetaData {
public:
    TDTableMetaData(DTableOnParse onParse, std::string tName)
        : tableName(std::move(tName)), m_OnParse(std::move(onParse)) {}

    const DTableOnParse& onParse() const { return m_OnParse; }

    std::string tableName;

private:
    DTableOnParse m_OnParse;
};

class TableHelper {
public:
    static std::string GetTableFilePath(std::string_view fileName) {
        return "config/" + std::string(fileName) + ".txt";
    }
};

} // namespace QX
