#pragma once
// Whole-file reads by relative name: first the persistent search folders ("Res/" and any
// added), then the application package (a zip archive whose entries sit under "assets/").
// Takes no lock: one thread at a time reads through it.
#include <istream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/codec/Bytes.h"
#include "engine/codec/Zip.h"
#include "framework/TSingleton.h"

namespace QX {

// TSingleton<FileMgr>::ResetInstance gives a fresh instance over the current FilePath folders.
class FileMgr : public TSingleton<FileMgr> {
public:
    void OnSingletonInit() override;

    std::optional<engine::Bytes> ReadSync(std::string_view name);
    bool FileExists(std::string_view name);
    // An absolute path, or a package path as GetFileInInner gives it; null when missing.
    std::unique_ptr<std::istream> OpenReadStream(std::string_view path);
    // Appends "<package>/!/<entry>" for every archive file whose entry name ends with `name`.
    void GetFileInInner(std::string_view name, std::vector<std::string>& outResult) const;
    std::optional<engine::Bytes> ReadSyncByAbsoluteFilePath(const std::string& path) const;
    // The path in a search folder, else in the streaming folder; empty when neither has it.
    std::string FindFilePath(std::string_view name) const;
    // Exact case.
    bool FindResInAppInternal(std::string_view name) const;
    void AddSearchPath(std::string path);
    void InitStreamingAssetPath();

private:
    std::string FindFilePathInExteral(std::string_view name) const;
    std::optional<engine::Bytes> ReadDataInAndriodApk(std::string_view name) const;

    std::vector<std::string> m_SearchDirList;
    std::string m_StreamingAssetsPath;
    std::unique_ptr<engine::ZipReader> m_ZipFile;
};

} // namespace QX
