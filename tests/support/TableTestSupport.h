#pragma once
// Helpers of the table tests: table bytes from text and an in-memory file source for the
// table loader.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "framework/Log.h"
#include "tables/DataStreamReader.h"
#include "tables/TableFiles.h"

namespace QX::test {

inline TableBytes Bytes(std::string_view text) { return TableBytes(text.begin(), text.end()); }

// Table files by relative name, put in place of the file service while it lives. Files
// are added before a load starts; the worker only reads them.
class MemoryTableFiles final : public ITableFileSource {
public:
    MemoryTableFiles() { TableFiles::SetSource(this); }
    ~MemoryTableFiles() override { TableFiles::SetSource(nullptr); }
    MemoryTableFiles(const MemoryTableFiles&) = delete;
    MemoryTableFiles& operator=(const MemoryTableFiles&) = delete;

    void Add(const std::string& name, std::string_view text) { m_Files[name] = Bytes(text); }

    void InitStreamingAssetPath() override {}
    std::optional<TableBytes> ReadSync(const std::string& name) override {
        auto found = m_Files.find(name);
        if (found == m_Files.end()) {
            Log::e("Can't Find File {0}", name);
            return std::nullopt;
        }
        return found->second;
    }
    bool FileExists(const std::string& name) override { return m_Files.contains(name); }

private:
    std::map<std::string, TableBytes> m_Files;
};

} // namespace QX::test
