#pragma once
// The bundles already fetched by an update of one package, one line each in
// "Res/<package folder>/update_config.bin" ("name:md5:fileSize:buildTime"), so that an
// interrupted update resumes without fetching them again.
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "resources/ResPackage.h"

namespace QX {

class AssetDataTable;

class ResUpdateRecord {
public:
    struct RecordCell {
        std::string name;
        std::string md5;
        std::int64_t buildTime = 0;
        std::int32_t fileSize = 0;
    };

    explicit ResUpdateRecord(const ResPackage& package);

    std::string recordFilePath() const;
    // Reads the record file when there is one; unreadable or malformed lines are skipped.
    void Load();
    // Appends the line to the file (kept open until Close or Delete) and to the list.
    void AddRecord(const std::string& name, const std::string& md5, std::int32_t fileSize, std::int64_t buildTime);
    // Enters every recorded bundle into the table, as the index that will replace it says.
    void ModifyAssetDataTable(AssetDataTable& table) const;
    void Delete();
    void Close();

    const std::vector<RecordCell>& updateRecordList() const { return m_UpdateRecordList; }

private:
    std::vector<RecordCell> m_UpdateRecordList;
    std::ofstream m_RecordFileStream;
    std::string m_RelativePackageFolder;
};

} // namespace QX
