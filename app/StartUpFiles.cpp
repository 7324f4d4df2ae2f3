/*
 * Checks the package first, then each start-up table, and turns what is absent into one error
 * line.
 */
#include "app/StartUpFiles.h"

#include "engine/codec/Zip.h"
#include "resources/FilePath.h"
#include "tables/TableFiles.h"
#include "tables/TableModule.h"

namespace QX {

std::optional<std::string> StartUpFiles::FindMissing() {
    const std::string& package = FilePath::dataPath();
    if (!engine::ZipReader::Open(package))
        return "Cannot start: the application package " + package + " is missing or unreadable (build it with ./play)";
    std::string missing;
    // Goes through the whole list instead of stopping at the first gap, so one run names them all:
    // absent paths a and b give "a, b", and a text still empty means none is absent.
    for (const TDTableMetaData& table : TableModule::StartUpTables()) {
        const std::string path = TableHelper::GetTableFilePath(table.tableName);
        if (TableFiles::Source().FileExists(path)) continue;
        missing += (missing.empty() ? "" : ", ") + path;
    }
    if (missing.empty()) return std::nullopt;
    return "Cannot start: the start-up tables " + missing + " are missing (looked in " +
           FilePath::persistentDataPath4Res() + " and in " + package + ")";
}

} // namespace QX
