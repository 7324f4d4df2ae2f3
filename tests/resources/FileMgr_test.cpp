/*
 * Checks how a resource name is resolved across a writable folder, a streaming folder and an
 * application package, each set up with small files in a temporary folder. A copy in the writable
 * folder wins over the package, and a name found nowhere gives null with an error line. Paths into
 * the package join the archive path and the entry name with "/!/", and the same manager opens them
 * as streams.
 */
#include "resources/FileMgr.h"

#include <gtest/gtest.h>

#include <iterator>

#include "engine/codec/Zip.h"
#include "resources/FilePath.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/PlatformFolders.h"
#include "tests/support/TempFolder.h"

namespace QX {
namespace {

using engine::LogChannel;
using testing_support::CapturedLog;
using testing_support::TempFolder;

// Gives a missing file a text of its own, so it cannot be mistaken for an empty one.
std::string Text(const std::optional<engine::Bytes>& bytes) {
    return bytes ? engine::ToText(*bytes) : std::string("<null>");
}

class FileMgrTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Level.txt is stored here and under Res with different text, so the content tells which
        // source was used. The deeper index goes in before the top one to give the archive a known
        // order.
        engine::ZipWriter package(m_Root / "choproad.apk");
        package.Add("assets/config/Level.txt", engine::AsBytes("level from package"));
        package.Add("assets/config/Only.txt", engine::AsBytes("only in package"));
        package.Add("assets/Index/sub/asset_bindle_config.bin", engine::AsBytes("deep index"));
        package.Add("assets/asset_bindle_config.bin", engine::AsBytes("top index"));
        package.Add("assets/Mixed.TXT", engine::AsBytes("mixed case"));
        package.Close();
        m_Root.Write("data/Res/config/Level.txt", "level from Res");
        m_Root.Write("streaming/Assets/ui", "bundle in streaming");
        UseFolders(m_Root / "choproad.apk");
    }
    void UseFolders(const std::string& package) {
        testing_support::UsePlatformFolders(m_Root / "data", m_Root / "streaming", package);
        // Drops the current manager, so the next S() starts from the folders and package just set.
        // References taken before this call must not be used afterwards.
        FileMgr::ResetInstance();
    }

    TempFolder m_Root;
    CapturedLog m_Log;
};

TEST_F(FileMgrTest, PersistentCopyShadowsThePackage) {
    auto& files = FileMgr::S();
    EXPECT_EQ(Text(files.ReadSync("config/Level.txt")), "level from Res");
    EXPECT_TRUE(files.FileExists("config/Level.txt"));
    EXPECT_EQ(Text(files.ReadSync("config/Only.txt")), "only in package");
    // Written after the manager is in use, yet the path lookup finds it. For a file in neither
    // place, the streaming path is returned without a check that it exists.
    m_Root.Write("data/Res/Assets/ui", "downloaded bundle");
    EXPECT_EQ(FilePath::GetResPathInPersistentOrStream("Assets/ui"), FilePath::persistentDataPath4Res() + "Assets/ui");
    EXPECT_EQ(FilePath::GetResPathInPersistentOrStream("Assets/other"),
              FilePath::streamingAssetsPath() + "Assets/other");
}

TEST_F(FileMgrTest, CaseOnlyMatchExistsButDoesNotRead) {
    auto& files = FileMgr::S();
    // FileExists ignores case for package entries, while reading and FindResInAppInternal need the
    // exact spelling. A true result is therefore no promise that ReadSync succeeds.
    EXPECT_TRUE(files.FileExists("mixed.txt"));
    EXPECT_EQ(Text(files.ReadSync("mixed.txt")), "<null>");
    EXPECT_TRUE(m_Log.Has(LogChannel::Error, "Can't Find File mixed.txt"));
    EXPECT_TRUE(files.FindResInAppInternal("Mixed.TXT"));
    EXPECT_FALSE(files.FindResInAppInternal("mixed.txt"));
}

TEST_F(FileMgrTest, MissingNameIsLoggedAndNull) {
    EXPECT_EQ(Text(FileMgr::S().ReadSync("config/Nothing.txt")), "<null>");
    EXPECT_FALSE(FileMgr::S().FileExists("config/Nothing.txt"));
    EXPECT_TRUE(m_Log.Has(LogChannel::Error, "Can't Find File config/Nothing.txt"));
}

TEST_F(FileMgrTest, PackagePathsOfEveryIndexInArchiveOrderOpenTheirEntry) {
    std::vector<std::string> paths;
    // Matches the file name in whatever folder of the package it lies and keeps archive order, so
    // the deep index comes first.
    FileMgr::S().GetFileInInner("asset_bindle_config.bin", paths);
    std::string package = m_Root / "choproad.apk";
    ASSERT_EQ(paths, (std::vector<std::string>{package + "/!/assets/Index/sub/asset_bindle_config.bin",
                                               package + "/!/assets/asset_bindle_config.bin"}));
    std::vector<std::string> contents;
    for (const auto& path : paths) {
        // The returned paths have to work as they are, with no further editing by the caller.
        auto stream = FileMgr::S().OpenReadStream(path);
        ASSERT_TRUE(stream) << path;
        contents.emplace_back(std::istreambuf_iterator<char>(*stream), std::istreambuf_iterator<char>());
    }
    EXPECT_EQ(contents, (std::vector<std::string>{"deep index", "top index"}));
}

TEST_F(FileMgrTest, OpenReadStreamRefusesWhatIsNotThere) {
    auto& files = FileMgr::S();
    std::string package = m_Root / "choproad.apk";
    EXPECT_FALSE(files.OpenReadStream(""));
    // A missing package entry is reported as an error, while a missing plain file further down
    // only gives null.
    EXPECT_FALSE(files.OpenReadStream(package + "/!/assets/none.bin"));
    EXPECT_TRUE(m_Log.Has(LogChannel::Error, "Can't Find File " + package + "/!/assets/none.bin"));
    // Cleared so that the count of 0 concerns the plain file alone.
    m_Log.Clear();
    EXPECT_FALSE(files.OpenReadStream(m_Root / "no-such-file"));
    EXPECT_EQ(m_Log.Count(LogChannel::Error), 0u);
    EXPECT_TRUE(files.OpenReadStream(m_Root / "streaming/Assets/ui"));
}

TEST_F(FileMgrTest, WithoutAPackageOnlyTheFoldersServe) {
    // The package cannot be opened, which costs an error line and the files found only there; the
    // Res copy is still served.
    UseFolders(m_Root / "missing.apk");
    auto& files = FileMgr::S();
    EXPECT_EQ(Text(files.ReadSync("config/Level.txt")), "level from Res");
    EXPECT_EQ(Text(files.ReadSync("config/Only.txt")), "<null>");
    EXPECT_TRUE(m_Log.Has(LogChannel::Error, "can't open apk"));
    EXPECT_FALSE(files.FileExists("config/Only.txt"));
}

TEST_F(FileMgrTest, FindFilePathLooksInSearchFoldersThenStreaming) {
    auto& files = FileMgr::S();
    // The folder's path already ends with a slash and the lookup adds another. The comparison is
    // on exact text, so the doubled slash is part of the result.
    EXPECT_EQ(files.FindFilePath("config/Level.txt"), FilePath::persistentDataPath4Res() + "/config/Level.txt");
    EXPECT_EQ(files.FindFilePath("Assets/ui"), FilePath::streamingAssetsPath() + "Assets/ui");
    // Not found is an empty string here, with no fallback path as in
    // GetResPathInPersistentOrStream.
    EXPECT_EQ(files.FindFilePath("Assets/none"), "");
    m_Root.Write("extra/config/Extra.txt", "from an added folder");
    // An added folder also serves ReadSync, not just path lookups, and takes effect on a manager
    // already in use.
    files.AddSearchPath(m_Root / "extra/");
    EXPECT_EQ(Text(files.ReadSync("config/Extra.txt")), "from an added folder");
}

} // namespace
} // namespace QX
