/*
 * Keeps a list of fetched bundles in memory and in an append-only text file. Load fills the list
 * from an earlier run, AddRecord extends both file and list, and ModifyAssetDataTable carries the
 * list over into an index table. Delete and Close act on the file and leave the list as it is.
 */
#include "resources/ResUpdateRecord.h"

#include <charconv>
#include <filesystem>
#include <sstream>

#include "engine/codec/SafePath.h"
#include "framework/Format.h"
#include "framework/Log.h"
#include "resources/AssetDataTable.h"
#include "resources/FilePath.h"

namespace QX {
namespace fs = std::filesystem;

namespace {

// Keeps empty parts: "a::b" gives "a", "" and "b", and an empty text gives one empty part. The
// callers must therefore skip blank lines themselves.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t at; (at = text.find(separator, start)) != std::string::npos; start = at + 1)
        parts.push_back(text.substr(start, at - start));
    parts.push_back(text.substr(start));
    return parts;
}

// Never fails: text without a leading number, or with one too large for the type, gives 0, and
// "12x" gives 12.
template <typename Int>
Int ParseInt(const std::string& text) {
    Int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

} // namespace

ResUpdateRecord::ResUpdateRecord(const ResPackage& package)
    : m_RelativePackageFolder(package.relativeLocalPackageFolder()) {}

std::string ResUpdateRecord::recordFilePath() const {
    return FilePath::persistentDataPath4Res() + m_RelativePackageFolder + "/update_config.bin";
}

void ResUpdateRecord::Load() {
    const std::string path = recordFilePath();
    std::error_code error;
    if (!fs::exists(path, error)) return;
    // Cleared only once a file is known to exist, so loading without a file leaves the list
    // untouched, while a failed read leaves it empty.
    m_UpdateRecordList.clear();
    std::ifstream file(path, std::ios::binary);
    std::ostringstream content;
    content << file.rdbuf();
    if (!file.good() && !file.eof()) {
        Log::e("Failed to read update record:" + path);
        return;
    }
    for (const std::string& line : Split(content.str(), '\n')) {
        if (line.empty()) continue;
        std::vector<std::string> parts = Split(line, ':');
        // Extra parts after the fourth are ignored.
        if (parts.size() < 4) continue;
        // The name becomes a path under "Res/" once the record reaches the index.
        if (!engine::IsPlainContainedPath(parts[0])) {
            Log::e("Update record refused, the name would leave its folder:" + parts[0]);
            continue;
        }
        // The cell holds buildTime before fileSize, the reverse of the line. "a:ff:120:77" gives
        // fileSize 120 and buildTime 77.
        m_UpdateRecordList.push_back(
            {parts[0], parts[1], ParseInt<std::int64_t>(parts[3]), ParseInt<std::int32_t>(parts[2])});
    }
}

void ResUpdateRecord::AddRecord(const std::string& name, const std::string& md5, std::int32_t fileSize,
                                std::int64_t buildTime) {
    // Opened at the first record, in append mode, so the lines of an interrupted run stay in
    // place. The folder has to exist first, since opening a stream does not create it.
    if (!m_RecordFileStream.is_open()) {
        const std::string path = recordFilePath();
        std::error_code error;
        fs::create_directories(fs::path(path).parent_path(), error);
        m_RecordFileStream.open(path, std::ios::binary | std::ios::app);
        if (!m_RecordFileStream) Log::e("Failed to open update record:" + path);
    }
    m_RecordFileStream << Format("{0}:{1}:{2}:{3}", name, md5, fileSize, buildTime) << '\n';
    // Flushed per record, so a finished bundle does not wait in the stream's buffer and get lost
    // if the process ends.
    m_RecordFileStream.flush();
    m_UpdateRecordList.push_back({name, md5, buildTime, fileSize});
}

// Cells are applied in list order, so for a unit already in the table the later of two records
// with the same name wins.
void ResUpdateRecord::ModifyAssetDataTable(AssetDataTable& table) const {
    for (const RecordCell& cell : m_UpdateRecordList) {
        if (ABUnit* unit = table.GetABUnit(cell.name)) {
            unit->buildTime = cell.buildTime;
            unit->md5 = cell.md5;
            unit->fileSize = cell.fileSize;
        } else {
            table.AddAssetBundleName(cell.name, {}, cell.md5, 1, cell.buildTime);
        }
    }
}

// The stream is closed first, because Windows may refuse to remove an open file. A missing file is
// no error and is not logged.
void ResUpdateRecord::Delete() {
    Close();
    const std::string path = recordFilePath();
    std::error_code error;
    if (fs::exists(path, error) && !fs::remove(path, error)) Log::e("Failed to delete update record:" + path);
}

void ResUpdateRecord::Close() {
    if (m_RecordFileStream.is_open()) m_RecordFileStream.close();
}

} // namespace QX
