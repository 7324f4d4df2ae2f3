#pragma once
// Where the game's files live: the persistent data folder and its sub-folders (created on
// first use), the streaming-assets folder, the application package, and folder searches.
#include <string>
#include <string_view>
#include <vector>

namespace QX {

class FilePath {
public:
    // The folders come from engine::Paths; where it names no streaming folder or package, the
    // "StreamingAssets" folder and "choproad.apk" next to the running program serve, as the
    // build lays them out. Computed once; Reset forgets them (after engine::Paths changed).
    static void Reset();

    static const std::string& persistentDataPath();
    static const std::string& streamingAssetsPath();
    // The engine's data path: the application package file.
    static const std::string& dataPath();
    static const std::string& persistentDataPath4Res();
    static const std::string& persistentDownloadCachePath();
    // The folder's name ends in a backslash: it is part of the name.
    static const std::string& persistentDataPath4Photo();
    static std::string GetPersistentPath(std::string_view sub);

    static std::string GetResPathInPersistentOrStream(std::string_view name);

    // Recursive searches appending full paths: files of a folder before its subfolders, each
    // in listing order; names compared exactly. Symbolic links to folders are not followed.
    static void GetFileInFolder(const std::string& dirName, std::string_view fileName,
                                std::vector<std::string>* outResult);
    static void GetFolderInFolder(const std::string& dirName, std::string_view folderName,
                                  std::vector<std::string>* outResult);

    static std::string GetParentDir(std::string_view path, int count);
};

} // namespace QX
