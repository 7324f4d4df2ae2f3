/*
 * Checks typed preferences and whether they survive quits, pauses, kills and damaged files. Tests
 * of persistence write in a child process and read in the parent, whose store loads from disk on
 * first use, so a value seen there must have come through the file. The parent therefore leaves
 * Preferences alone until the child has ended.
 */
#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "engine/platform/Files.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Preferences.h"
#include "tests/support/HeadlessApp.h"
#include "tests/support/CapturedLog.h"

namespace engine {
namespace {

// The status RunChild reports for a child ended by SIGKILL: 128 plus signal 9, or 137.
constexpr int kKilled = 128 + 9;

class PreferencesTest : public ::testing::Test {
protected:
    testsupport::HeadlessApp app;
    // Declared after app because its initialiser asks app for the data folder.
    std::filesystem::path file = app.dataDir() / Preferences::kFileName;

    // A missing or unreadable file gives the same empty text as an empty one.
    std::string FileText() const { return ReadWholeFile(file).value_or(""); }
};

TEST_F(PreferencesTest, TypedValuesWithDefaults) {
    Preferences::SetInt("count", 3);
    Preferences::SetFloat("volume", 0.25f);
    Preferences::SetString("name", "Ada");
    EXPECT_EQ(Preferences::GetInt("count"), 3);
    EXPECT_FLOAT_EQ(Preferences::GetFloat("volume"), 0.25f);
    EXPECT_EQ(Preferences::GetString("name"), "Ada");
    // A key read as another type gives the default, as does a missing key.
    EXPECT_EQ(Preferences::GetInt("name", -1), -1);
    EXPECT_EQ(Preferences::GetString("count", "none"), "none");
    EXPECT_EQ(Preferences::GetInt("missing", 7), 7);
    EXPECT_TRUE(Preferences::HasKey("volume"));
    Preferences::DeleteKey("volume");
    EXPECT_FALSE(Preferences::HasKey("volume"));
}

TEST_F(PreferencesTest, SurvivesARestartWithoutAnExplicitSave) {
    int status = testsupport::HeadlessApp::RunChild([&] {
        Preferences::SetInt("Launch", 4);
        Preferences::SetString("date", "2026-12-26");
        // Quitting is the only thing here that can write the values, as Save is not called.
        app.Quit();
    });
    ASSERT_EQ(status, 0);
    EXPECT_EQ(Preferences::GetInt("Launch"), 4);
    EXPECT_EQ(Preferences::GetString("date"), "2026-12-26");
}

TEST_F(PreferencesTest, SavedWhenTheApplicationPauses) {
    ASSERT_EQ(testsupport::HeadlessApp::RunChild([&] {
                  Preferences::SetInt("sound", 0);
                  app.engine().SetPaused(true);
                  std::raise(SIGKILL); // no quit: only the pause saved it
              }),
              kKilled);
    // The default is 1, so a 0 can only be the saved value and not a fallback.
    EXPECT_EQ(Preferences::GetInt("sound", 1), 0);
}

TEST_F(PreferencesTest, CrashInTheMiddleOfASaveKeepsTheOldFileWhole) {
    ASSERT_EQ(testsupport::HeadlessApp::RunChild([] {
                  Preferences::SetString("state", "old");
                  Preferences::Save();
              }),
              0);
    std::string before = FileText();
    ASSERT_EQ(testsupport::HeadlessApp::RunChild(
                  [] {
                      // Differs from the old value in length as well as content, so any part of it
                      // reaching the real file would show in the comparison. The crash point set
                      // below kills the child during this save.
                      Preferences::SetString("state", std::string(10000, 'n'));
                      Preferences::Save();
                  },
                  {{"CHOPROAD_CRASH_AT", "preferences-save-mid-write"}}),
              kKilled);
    EXPECT_EQ(FileText(), before);
    EXPECT_EQ(Preferences::GetString("state"), "old");
    // The interrupted temporary file is cleared away on the next load.
    int files = 0;
    // Each regular file adds 1, so the total shows that the preferences file is alone in the
    // folder. The read of "state" above did the loading.
    for (auto& entry : std::filesystem::directory_iterator(app.dataDir())) files += entry.is_regular_file();
    EXPECT_EQ(files, 1);
}

TEST_F(PreferencesTest, DamagedFileIsKeptAsideAndTheStoreStartsEmpty) {
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // store first reads it.
    std::ofstream(file) << "{not json";
    testing_support::CapturedLog log;
    EXPECT_EQ(Preferences::GetInt("Launch", -1), -1);
    EXPECT_TRUE(log.Has(LogChannel::Error, "damaged"));
    EXPECT_EQ(ReadWholeFile(file.string() + ".damaged-1"), "{not json");
    // Having set the damaged file aside, the store must still accept and save new values under the
    // usual name.
    Preferences::SetInt("Launch", 1);
    Preferences::Save();
    EXPECT_NE(FileText().find("Launch"), std::string::npos);
}

TEST_F(PreferencesTest, AppRelaunchedOnTheFixtureFolderRunsAndQuitsCleanly) {
#ifdef CHOPROAD_ENGINE_ONLY
    GTEST_SKIP() << "the game binary is not part of an engine-only build";
#endif
    EXPECT_EQ(app.Relaunch(3), 0);
    // Runs on the folder the first launch left behind, so starting with existing data is covered
    // too.
    EXPECT_EQ(app.Relaunch(3, {}, {"--lang", "de"}), 0);
}

} // namespace
} // namespace engine
