#pragma once
// Zip archives on minizip: a reader that lists and reads entries, and a writer.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/codec/Bytes.h"

namespace engine {

// How much an archive may inflate to. An archive is small on the wire and a deflated run of
// zeros shrinks a thousandfold, so sizes are checked before anything is inflated. The
// defaults sit well above the largest bundle or update the game ships.
struct ZipLimits {
    std::uint64_t maxEntryBytes = std::uint64_t{256} << 20;
    std::uint64_t maxArchiveBytes = std::uint64_t{1} << 30;
};

// One open archive. Entries whose names would leave the archive's folder when extracted
// (absolute, "..", backslashes) are left out with a warning. Not for use by two threads at once.
class ZipReader {
public:
    struct Entry {
        std::string name;
        bool folder = false;
        std::uint64_t size = 0;
        std::uint64_t directoryOffset = 0;
        std::uint64_t number = 0;
    };

    // None when the file is missing or not a zip archive, or (logged) when its entries
    // together would inflate past the limit.
    static std::unique_ptr<ZipReader> Open(const std::string& path, const ZipLimits& limits = {});
    ~ZipReader();
    ZipReader(const ZipReader&) = delete;
    ZipReader& operator=(const ZipReader&) = delete;

    const std::string& Path() const { return m_Path; }
    // In archive order.
    const std::vector<Entry>& Entries() const { return m_Entries; }
    const Entry* Find(std::string_view name) const;
    const Entry* FindIgnoreCase(std::string_view name) const;
    // The whole entry, or none when it cannot be inflated or (logged) is larger than the limit.
    std::optional<Bytes> Read(const Entry& entry) const;
    // The entry inflated piece by piece into `sink`, which returns false to stop; false when
    // the entry cannot be inflated, is larger than the limit or the sink stopped.
    bool ReadInto(const Entry& entry, const std::function<bool(ByteView)>& sink) const;
    // One line for diagnostics: the path and the entry count.
    std::string Describe() const;

private:
    ZipReader(std::string path, void* handle, const ZipLimits& limits)
        : m_Path(std::move(path)), m_Handle(handle), m_Limits(limits) {}
    bool WithinLimit(const Entry& entry) const;

    std::string m_Path;
    void* m_Handle;
    ZipLimits m_Limits;
    std::vector<Entry> m_Entries;
};

// Writes a new archive; entries are deflated and carry a fixed date, so the same input gives
// the same bytes. Failures throw std::runtime_error.
class ZipWriter {
public:
    explicit ZipWriter(const std::string& path);
    ~ZipWriter();
    ZipWriter(const ZipWriter&) = delete;
    ZipWriter& operator=(const ZipWriter&) = delete;

    void Add(std::string_view name, ByteView data);
    void Close();

private:
    std::string m_Path;
    void* m_Handle;
};

} // namespace engine
