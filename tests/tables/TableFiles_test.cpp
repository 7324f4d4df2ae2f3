/*
 * Checks that the file source finds language files in the application package and in the
 * persistent folder, and that TDLanguageTable chooses its file name by the same answer. The
 * fixture writes both places and points the platform folders at them before a test asks for
 * anything.
 */
#include "tables/TableFiles.h"

#include <gtest/gtest.h>

#include "engine/codec/Zip.h"
#include "resources/FileMgr.h"
#include "resources/FilePath.h"
#include "tables/TDLanguageTable.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/PlatformFolders.h"
#include "tests/support/TempFolder.h"

namespace QX {
namespace {

class TableFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::ZipWriter package(m_Root / "choproad.apk");
        package.Add("assets/config/language_FR.txt", engine::AsBytes("k\tv\nstring\tstring\nk\tv\n"));
        package.Add("assets/config/language_de.txt", engine::AsBytes("k\tv\nstring\tstring\nk\tv\n"));
        package.Close();
        m_Root.Write("data/Res/config/language_es.txt", "k\tv\nstring\tstring\nk\tv\n");
        testing_support::UsePlatformFolders(m_Root / "data", m_Root / "streaming", m_Root / "choproad.apk");
        // Comes last, once the package is closed and the folders are set, so that the new instance
        // starts from them and not from an earlier test's.
        FileMgr::ResetInstance();
    }

    testing_support::TempFolder m_Root;
    testing_support::CapturedLog m_Log;
};

TEST_F(TableFilesTest, AFileCountsOnlyWhenItCanBeRead) {
    ITableFileSource& files = TableFiles::Source();
    EXPECT_TRUE(files.FileExists("config/language_de.txt"));
    EXPECT_TRUE(files.FileExists("config/language_es.txt")) << "a copy in the persistent folder";
    // The package holds language_FR, and entry names are matched by case, so the French table
    // falls back to language below.
    EXPECT_FALSE(files.FileExists("config/language_fr.txt")) << "the package entry differs in case";
    EXPECT_EQ(TDLanguageTable::GetLanguageMetaData("fr").tableName, "language");
    EXPECT_EQ(TDLanguageTable::GetLanguageMetaData("de").tableName, "language_de");
    ASSERT_TRUE(files.ReadSync("config/language_de.txt").has_value());
}

} // namespace
} // namespace QX
