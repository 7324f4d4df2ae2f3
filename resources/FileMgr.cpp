/*
 * Resolves relative names to file contents by trying folders on disk before the entries of the
 * package archive, so a file on disk replaces the packaged one of the same name. OnSingletonInit
 * has to run first, as it supplies the first search folder, the streaming folder and the archive
 * reader that the other methods share. If the archive can't be opened, disk lookups go on working
 * and package lookups report nothing found.
 */
#include "resources/FileMgr.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "framework/Log.h"
#include "resources/FilePath.h"

namespace QX {
namespace fs = std::filesystem;
namespace {

// The error code overload keeps a missing or inaccessible path from throwing; it simply counts as
// no file. Folders give false too.
bool IsFile(const std::string& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

} // namespace

void FileMgr::OnSingletonInit() {
    // Goes in first so that it wins over folders added later by AddSearchPath. Asking for this
    // path also creates the folder.
    m_SearchDirList.push_back(FilePath::persistentDataPath4Res());
    m_StreamingAssetsPath = FilePath::streamingAssetsPath();
    if (!m_ZipFile) {
        m_ZipFile = engine::ZipReader::Open(FilePath::dataPath());
        // Written whether or not the archive opened; the text after the commas tells which.
        engine::EngineLog::Error(FilePath::dataPath() + ",,," +
                                 (m_ZipFile ? m_ZipFile->Describe() : std::string("not a readable archive")));
    }
}

std::string FileMgr::FindFilePathInExteral(std::string_view name) const {
    for (const auto& folder : m_SearchDirList) {
        // The added slash lets a folder be given with or without its own; a doubled slash names
        // the same path.
        std::string candidate = folder + "/" + std::string(name);
        if (IsFile(candidate)) return candidate;
    }
    return {};
}

std::optional<engine::Bytes> FileMgr::ReadSyncByAbsoluteFilePath(const std::string& path) const {
    // Checked before opening because on Linux a folder can be opened as a stream too, and only
    // reading it fails.
    if (!IsFile(path)) return std::nullopt;
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream content;
    // An empty file inserts no characters, which only sets the fail state of `content`; the result
    // is then empty bytes, not an empty optional.
    content << file.rdbuf();
    std::string bytes = content.str();
    return engine::ToBytes(bytes);
}

std::optional<engine::Bytes> FileMgr::ReadDataInAndriodApk(std::string_view name) const {
    if (!m_ZipFile) {
        Log::e("can't open apk");
        return std::nullopt;
    }
    const auto* entry = m_ZipFile->Find("assets/" + std::string(name));
    if (!entry || entry->folder) {
        Log::e("Can't Find File {0}", name);
        return std::nullopt;
    }
    auto data = m_ZipFile->Read(*entry);
    if (!data) Log::e("Can't Read File {0} in {1}", name, m_ZipFile->Path());
    return data;
}

std::optional<engine::Bytes> FileMgr::ReadSync(std::string_view name) {
    std::string path = FindFilePathInExteral(name);
    // Once a file is found on disk the package is no longer consulted, even if reading that file
    // fails.
    if (!path.empty()) return ReadSyncByAbsoluteFilePath(path);
    return ReadDataInAndriodApk(name);
}

bool FileMgr::FileExists(std::string_view name) {
    std::string path = FindFilePathInExteral(name);
    if (!path.empty()) return IsFile(path);
    // This package lookup ignores letter case; FindResInAppInternal is the exact-case test.
    return m_ZipFile && m_ZipFile->FindIgnoreCase("assets/" + std::string(name));
}

std::unique_ptr<std::istream> FileMgr::OpenReadStream(std::string_view path) {
    if (path.empty()) return nullptr;
    if (path.find(".apk/") != std::string_view::npos) {
        // For "/x/game.apk/!/assets/a.txt" the text after the marker is "a.txt", looked up as
        // "assets/a.txt". The archive named in the path is not compared with the open one, and a
        // package path without the marker gives null.
        constexpr std::string_view kMarker = "!/assets/";
        auto marker = path.find(kMarker);
        const engine::ZipReader::Entry* entry = nullptr;
        if (m_ZipFile && marker != std::string_view::npos)
            entry = m_ZipFile->Find("assets/" + std::string(path.substr(marker + kMarker.size())));
        std::optional<engine::Bytes> data;
        if (entry && !entry->folder) data = m_ZipFile->Read(*entry);
        if (!data) {
            Log::e("Can't Find File {0}", path);
            return nullptr;
        }
        // The stream holds its own copy of the unpacked bytes, so it stays usable after this
        // object or its archive is gone.
        return std::make_unique<std::istringstream>(engine::ToText(*data));
    }
    std::string file(path);
    if (!IsFile(file)) return nullptr;
    auto stream = std::make_unique<std::ifstream>(file, std::ios::binary);
    if (!*stream) return nullptr;
    return stream;
}

void FileMgr::GetFileInInner(std::string_view name, std::vector<std::string>& outResult) const {
    if (!m_ZipFile) return;
    // The match is on the end of the whole entry name, so "a.txt" also finds "assets/data.txt"; a
    // leading slash limits it to complete file names. Earlier contents of the list are kept.
    for (const auto& entry : m_ZipFile->Entries())
        if (!entry.folder && entry.name.ends_with(name)) outResult.push_back(m_ZipFile->Path() + "/!/" + entry.name);
}

std::string FileMgr::FindFilePath(std::string_view name) const {
    std::string path = FindFilePathInExteral(name);
    if (!path.empty()) return path;
    // No slash is added because FilePath::streamingAssetsPath already ends in one.
    std::string streaming = m_StreamingAssetsPath + std::string(name);
    return IsFile(streaming) ? streaming : std::string();
}

bool FileMgr::FindResInAppInternal(std::string_view name) const {
    return m_ZipFile && m_ZipFile->Find("assets/" + std::string(name));
}

void FileMgr::AddSearchPath(std::string path) { m_SearchDirList.push_back(std::move(path)); }

// FilePath caches its answer, so this picks up a new folder only after FilePath::Reset.
void FileMgr::InitStreamingAssetPath() { m_StreamingAssetsPath = FilePath::streamingAssetsPath(); }

} // namespace QX
