/*
 * Runs the path helpers against a temporary folder tree: the persistent folders, the recursive
 * searches for files and folders, and the cutting of parent paths. The fixture points the platform
 * folders into that tree before each test, while the parent-path cases work on plain text.
 */
#include "resources/FilePath.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "tests/support/PlatformFolders.h"
#include "tests/support/TempFolder.h"

namespace QX {
namespace {

using testing_support::TempFolder;

class FilePathTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing_support::UsePlatformFolders(m_Root / "data", m_Root / "streaming", m_Root / "p.apk");
    }
    TempFolder m_Root;
};

TEST_F(FilePathTest, PersistentFoldersAreMadeOnFirstUse) {
    EXPECT_EQ(FilePath::persistentDataPath(), m_Root / "data" + "/");
    for (const auto* folder : {&FilePath::persistentDataPath4Res(), &FilePath::persistentDownloadCachePath(),
                               &FilePath::persistentDataPath4Photo()})
        EXPECT_TRUE(std::filesystem::is_directory(*folder)) << *folder;
    EXPECT_EQ(FilePath::persistentDataPath4Photo(), m_Root / "data" + "/Photos\\");
    EXPECT_TRUE(std::filesystem::is_directory(m_Root / "data/Photos\\"));
    auto perms = std::filesystem::status(FilePath::persistentDataPath4Res()).permissions();
    // No permission bit for the group or for others may be set on the resource folder.
    EXPECT_EQ(perms & (std::filesystem::perms::group_all | std::filesystem::perms::others_all),
              std::filesystem::perms::none);
    // The argument is appended as it stands to a path that already ends in a slash, hence the
    // double slash. The file system reads it as one, so the folder made is data/cache.
    EXPECT_EQ(FilePath::GetPersistentPath("/cache/"), m_Root / "data" + "//cache/");
    EXPECT_TRUE(std::filesystem::is_directory(m_Root / "data/cache"));
}

TEST_F(FilePathTest, FileSearchTakesUpperMatchesFirstAndExactNames) {
    m_Root.Write("tree/b/c/x.bin", "");
    m_Root.Write("tree/x.bin", "");
    m_Root.Write("tree/x.bin.old", "");
    m_Root.Write("tree/a/X.BIN", "");
    std::vector<std::string> found;
    FilePath::GetFileInFolder(m_Root / "tree", "x.bin", &found);
    // The match in the folder itself comes before the one two levels down. X.BIN and x.bin.old are
    // left out, as case and the full name must agree.
    EXPECT_EQ(found, (std::vector<std::string>{m_Root / "tree/x.bin", m_Root / "tree/b/c/x.bin"}));
    found.clear();
    FilePath::GetFileInFolder(m_Root / "tree", "x", &found);
    EXPECT_TRUE(found.empty());
    // A null list is accepted; returning normally is all this call has to do.
    FilePath::GetFileInFolder(m_Root / "tree", "x.bin", nullptr);
}

TEST_F(FilePathTest, FolderSearchFindsNestedFolders) {
    m_Root.Write("tree/Assets/f", "");
    m_Root.Write("tree/deep/Assets/f", "");
    std::vector<std::string> found;
    FilePath::GetFolderInFolder(m_Root / "tree", "Assets", &found);
    // Sorted so that the check does not depend on the order in which the folders are visited.
    std::sort(found.begin(), found.end());
    EXPECT_EQ(found, (std::vector<std::string>{m_Root / "tree/Assets", m_Root / "tree/deep/Assets"}));
}

TEST(FilePathParentDir, CutsAtTheLastSlashCountTimes) {
    struct Case {
        const char* path;
        int count;
        const char* expected;
    };
    // With count 2, a/b/c/d becomes a/b/c and then a/b. Once no slash is left the text stays as it
    // is, so a/b with count 5 ends as a.
    for (const Case& c :
         {Case{"a/b/c/d", 2, "a/b"}, Case{"a/b/c/d", 0, "a/b/c/d"}, Case{"a/b", 5, "a"}, Case{"/x/y", 1, "/x"}})
        EXPECT_EQ(FilePath::GetParentDir(c.path, c.count), c.expected) << c.path << " " << c.count;
}

} // namespace
} // namespace QX
