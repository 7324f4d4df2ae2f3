/*
 * Wraps minizip handles in a reader and a writer that own them. Opening an archive walks its
 * directory once, keeps the entries with contained names together with their positions, and
 * refuses the archive when the listed sizes add up past the limit. Reads later jump back to a
 * stored position and inflate in pieces, with Read built on ReadInto. The reader has one handle
 * with one current entry, so reads share that state even though they are const. The writer adds
 * entries one after another and is finished by Close.
 */
#include "engine/codec/Zip.h"

#include <minizip/unzip.h>
#include <minizip/zip.h>

#include <algorithm>
#include <stdexcept>

#include "engine/codec/SafePath.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

bool EqualIgnoreCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        // Folds ASCII letters only; other bytes must match exactly.
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        return lower(x) == lower(y);
    });
}

} // namespace

std::unique_ptr<ZipReader> ZipReader::Open(const std::string& path, const ZipLimits& limits) {
    unzFile handle = unzOpen64(path.c_str());
    if (!handle) return nullptr;
    // The reader owns the handle from here on, so each later return closes it. The constructor is
    // private, which rules out make_unique.
    std::unique_ptr<ZipReader> reader(new ZipReader(path, handle, limits));
    std::uint64_t total = 0;
    for (int status = unzGoToFirstFile(handle); status == UNZ_OK; status = unzGoToNextFile(handle)) {
        unz_file_info64 info{};
        char name[4096];
        if (unzGetCurrentFileInfo64(handle, &info, name, sizeof name, nullptr, 0, nullptr, 0) != UNZ_OK) break;
        // Built from the listed length and not up to the first NUL, so a NUL inside the name
        // reaches IsContainedPath and is refused. The clamp to 4095 keeps the copy inside the
        // buffer.
        std::string entryName(name, std::min<std::size_t>(info.size_filename, sizeof name - 1));
        if (!IsContainedPath(entryName)) {
            EngineLog::Warning("Zip entry refused, it would leave its folder: " + entryName + " in " + path);
            continue;
        }
        unz64_file_pos position{};
        unzGetFilePos64(handle, &position);
        bool folder = !entryName.empty() && entryName.back() == '/';
        reader->m_Entries.push_back(
            {entryName, folder, info.uncompressed_size, position.pos_in_zip_directory, position.num_of_file});
        // Each share is capped just past the limit, so a huge listed size cannot wrap the sum:
        // under a limit of 100, an entry listing 2^64 - 1 adds 101, which is enough to refuse the
        // archive.
        total += std::min<std::uint64_t>(info.uncompressed_size, limits.maxArchiveBytes + 1);
    }
    if (total > limits.maxArchiveBytes) {
        EngineLog::Error("Zip archive refused, its entries inflate past " + std::to_string(limits.maxArchiveBytes) +
                         " bytes: " + path);
        return nullptr;
    }
    return reader;
}

ZipReader::~ZipReader() { unzClose(m_Handle); }

const ZipReader::Entry* ZipReader::Find(std::string_view name) const {
    for (const auto& entry : m_Entries)
        if (entry.name == name) return &entry;
    return nullptr;
}

const ZipReader::Entry* ZipReader::FindIgnoreCase(std::string_view name) const {
    for (const auto& entry : m_Entries)
        if (EqualIgnoreCase(entry.name, name)) return &entry;
    return nullptr;
}

bool ZipReader::WithinLimit(const Entry& entry) const {
    if (entry.size <= m_Limits.maxEntryBytes) return true;
    EngineLog::Error("Zip entry refused, it inflates to " + std::to_string(entry.size) + " bytes, past " +
                     std::to_string(m_Limits.maxEntryBytes) + ": " + entry.name + " in " + m_Path);
    return false;
}

// The sink may already have taken pieces when this returns false, so the caller must then discard
// them. The sink must not read from the same reader, as that would move the handle off this entry.
bool ZipReader::ReadInto(const Entry& entry, const std::function<bool(ByteView)>& sink) const {
    if (!WithinLimit(entry)) return false;
    unz64_file_pos position{entry.directoryOffset, entry.number};
    if (unzGoToFilePos64(m_Handle, &position) != UNZ_OK || unzOpenCurrentFile(m_Handle) != UNZ_OK) return false;
    // Nothing past the listed size is taken, so the limit holds whatever the data says.
    std::uint8_t buffer[65536];
    int read = 0;
    std::uint64_t total = 0;
    bool taken = true;
    // An entry of 100000 bytes arrives as at most 65536 bytes at a time. A read of 0 is the end
    // and a negative one an error.
    while (taken && (read = unzReadCurrentFile(m_Handle, buffer, sizeof buffer)) > 0) {
        total += static_cast<std::uint64_t>(read);
        taken = total <= entry.size && sink(ByteView(buffer, static_cast<std::size_t>(read)));
    }
    // A bad checksum shows at close.
    bool intact = unzCloseCurrentFile(m_Handle) == UNZ_OK && read == 0;
    return taken && intact;
}

std::optional<Bytes> ZipReader::Read(const Entry& entry) const {
    Bytes data;
    // Reserves only for a size within the limit; otherwise a large listed size would claim memory
    // before ReadInto refuses it.
    if (entry.size <= m_Limits.maxEntryBytes) data.reserve(static_cast<std::size_t>(entry.size));
    bool read = ReadInto(entry, [&data](ByteView piece) {
        data.insert(data.end(), piece.begin(), piece.end());
        return true;
    });
    if (!read) return std::nullopt;
    return data;
}

std::string ZipReader::Describe() const { return m_Path + " (" + std::to_string(m_Entries.size()) + " entries)"; }

ZipWriter::ZipWriter(const std::string& path) : m_Path(path), m_Handle(zipOpen64(path.c_str(), APPEND_STATUS_CREATE)) {
    if (!m_Handle) throw std::runtime_error("cannot create archive " + path);
}

ZipWriter::~ZipWriter() {
    // Finishes the archive if Close was not called, but a destructor cannot report failure, so
    // call Close to learn of one.
    if (m_Handle) zipClose(m_Handle, nullptr);
}

void ZipWriter::Add(std::string_view name, ByteView data) {
    if (!m_Handle) throw std::runtime_error("archive already closed: " + m_Path);
    zip_fileinfo info{};
    info.tmz_date.tm_year = 1980;
    info.tmz_date.tm_mday = 1;
    std::string entryName(name);
    // The steps run in this order and stop at the first that fails.
    if (zipOpenNewFileInZip64(m_Handle, entryName.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                              Z_DEFAULT_COMPRESSION, 0) != ZIP_OK ||
        zipWriteInFileInZip(m_Handle, data.data(), static_cast<unsigned>(data.size())) != ZIP_OK ||
        zipCloseFileInZip(m_Handle) != ZIP_OK)
        throw std::runtime_error("cannot write " + entryName + " into " + m_Path);
}

void ZipWriter::Close() {
    void* handle = m_Handle;
    // Cleared before closing, so a second Close does nothing, the destructor does not close again
    // after a throw, and a later Add is refused.
    m_Handle = nullptr;
    if (handle && zipClose(handle, nullptr) != ZIP_OK) throw std::runtime_error("cannot finish archive " + m_Path);
}

} // namespace engine
