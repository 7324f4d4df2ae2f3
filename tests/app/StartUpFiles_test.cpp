/*
 * Checks that the start-up file check accepts the built package and otherwise describes what it
 * lacks. The fixture points the platform folders at a temporary directory, picks a package and
 * asks StartUpFiles::FindMissing, where nullopt means nothing is missing and a string is the
 * message. Reduced packages are made by copying the built one without some entries. The last test
 * runs the real binary as a child process and reads its error output.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/codec/Zip.h"
#include "app/StartUpFiles.h"
#include "resources/FileMgr.h"
#include "tests/support/PlatformFolders.h"
#include "tests/support/TempFolder.h"

namespace QX {
namespace {

namespace fs = std::filesystem;

const std::string kBuiltPackage = std::string(CHOPROAD_BINARY_DIR) + "/app/choproad.apk";

class StartUpFilesTest : public ::testing::Test {
protected:
    // The folders are set before FileMgr is reset, so that an instance made for an earlier package
    // or folder does not answer for this one.
    std::optional<std::string> MissingWith(const std::string& package) {
        testing_support::UsePlatformFolders(m_Folder / "data", m_Folder / "streaming", package);
        FileMgr::ResetInstance();
        return StartUpFiles::FindMissing();
    }
    // The built package without the named entries.
    std::string PackageWithout(std::initializer_list<std::string_view> dropped) {
        const std::string path = m_Folder / "partial.apk";
        auto built = engine::ZipReader::Open(kBuiltPackage);
        engine::ZipWriter writer(path);
        for (const auto& entry : built->Entries()) {
            // Folder entries are left out of the copy as well; only files are carried over, under
            // their full names such as "assets/config/Level.txt".
            if (entry.folder || std::find(dropped.begin(), dropped.end(), entry.name) != dropped.end()) continue;
            writer.Add(entry.name, *built->Read(entry));
        }
        writer.Close();
        return path;
    }

    testing_support::TempFolder m_Folder;
};

TEST_F(StartUpFilesTest, TheBuiltPackageHasEverythingTheStartNeeds) {
    EXPECT_EQ(MissingWith(kBuiltPackage), std::nullopt);
}

TEST_F(StartUpFilesTest, AMissingOrUnreadablePackageIsNamedWithItsPath) {
    const std::string notZip = m_Folder.Write("broken.apk", "not an archive");
    for (const std::string& package : {m_Folder / "nowhere/choproad.apk", notZip}) {
        std::optional<std::string> line = MissingWith(package);
        // Stops here when there is no message, since the next check dereferences the optional.
        ASSERT_TRUE(line) << package;
        EXPECT_NE(line->find("application package " + package), std::string::npos) << *line;
    }
}

TEST_F(StartUpFilesTest, MissingStartUpTablesAreNamedTogetherWithWhereTheyWereLookedFor) {
    const std::string package = PackageWithout({"assets/config/const.txt", "assets/config/Level.txt"});
    std::optional<std::string> line = MissingWith(package);
    ASSERT_TRUE(line);
    // The message lists the tables in one run, separated by a comma and a space, and without the
    // package's "assets/" prefix.
    EXPECT_NE(line->find("config/const.txt, config/Level.txt"), std::string::npos) << *line;
    EXPECT_NE(line->find(package), std::string::npos) << *line;
    EXPECT_NE(line->find((m_Folder.Path() / "data").string()), std::string::npos) << *line;
}

TEST_F(StartUpFilesTest, AnUpdatedTableInThePersistentFolderStandsInForThePackagedOne) {
    const std::string package = PackageWithout({"assets/config/Level.txt"});
    // Shows that this package alone is not enough, so the nullopt at the end can only come from
    // the copy written to the data folder.
    ASSERT_TRUE(MissingWith(package));
    fs::path data = m_Folder.Path() / "data";
    auto built = engine::ZipReader::Open(kBuiltPackage);
    const std::string level = engine::ToText(*built->Read(*built->Find("assets/config/Level.txt")));
    testing_support::UsePlatformFolders(data.string(), m_Folder / "streaming", package);
    m_Folder.Write("data/Res/config/Level.txt", level);
    FileMgr::ResetInstance();
    EXPECT_EQ(StartUpFiles::FindMissing(), std::nullopt);
}

// The game's binary beside no package: it says so on standard error and exits non-zero.
TEST_F(StartUpFilesTest, TheGameRefusesToStartWithoutItsPackage) {
    const fs::path binary = m_Folder.Path() / "alone/choproad";
    fs::create_directories(binary.parent_path());
    // Only the executable is copied, so the folder it starts from holds no choproad.apk.
    fs::copy_file(std::string(CHOPROAD_BINARY_DIR) + "/app/choproad", binary);
    const std::string log = m_Folder / "log.txt";
    const std::string command = binary.string() + " --headless --frames 600 --data-dir " + (m_Folder / "data") +
                                " --screenshot " + (m_Folder / "shot.png") + " 2>" + log;
    const int status = std::system(command.c_str());
    // std::system returns a wait status, and WEXITSTATUS is meaningful only once WIFEXITED holds.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_NE(WEXITSTATUS(status), 0);
    const std::string text = testing_support::ReadWholeFile(log);
    EXPECT_NE(text.find("Cannot start: the application package " + (binary.parent_path() / "choproad.apk").string()),
              std::string::npos)
        << text;
    EXPECT_EQ(text.find("GamePlay root"), std::string::npos) << "it never plays on: " << text;
}

} // namespace
} // namespace QX
