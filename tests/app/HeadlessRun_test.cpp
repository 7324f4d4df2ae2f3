// The game's binary run headless from one script and seed on a fresh data folder, as CI runs
// it: what the run saves and its last picture depend neither on which frames are drawn nor on
// how fast the table worker reads.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "host/PhoneSettings.h"
#include "tests/support/PlayerRecordFixture.h"
#include "tests/support/ScreenFixture.h"
#include "tests/support/TempFolder.h"

namespace QX {
namespace {

using test::Json;

// The first level held through to its win, its free item claimed, and the success screen's
// five-fold claim taken through a rewarded ad (which the phone stand-in shows, pays and closes
// by itself) and its gold claimed.
constexpr const char* kLevelThroughAnAd =
    "4.0 down 360 500\n9.5 move 380 520\n12.0 up\n12.4 down 360 500\n28.0 up\n"
    "33.5 down 360 360\n33.6 up\n"
    "37.0 down 360 340\n37.1 up\n"
    "39.5 down 360 360\n39.6 up\n";
constexpr int kFrames = 60 * 42;

struct Outcome {
    Json saved;          // without the fields that stamp the wall clock
    std::string picture; // the last frame's PNG file
};

class HeadlessRunTest : public test::PlayerRecordTest {
protected:
    Outcome Play(std::vector<std::string> arguments, const std::map<std::string, std::string>& environment = {}) {
        for (const auto& entry : std::filesystem::directory_iterator(m_App.dataDir()))
            std::filesystem::remove_all(entry.path());
        std::ofstream(m_App.dataDir() / host::PhoneSettings::kFileName) << test::QuickAds();
        const std::string picture = m_Files / "last.png";
        arguments.insert(arguments.end(), {"--seed", "7", "--input", m_Script, "--screenshot", picture});
        EXPECT_EQ(m_App.Relaunch(kFrames, environment, arguments), 0);
        if (!std::filesystem::exists(SavePath())) {
            ADD_FAILURE() << "the run saved nothing";
            return {};
        }
        Outcome outcome{ReadSaved(), testing_support::ReadWholeFile(picture)};
        for (const char* wallClock : {"m_LeaveTime", "m_Day"}) outcome.saved.erase(wallClock);
        std::filesystem::remove(picture);
        return outcome;
    }

    static void ExpectSame(const Outcome& run, const Outcome& other) {
        EXPECT_EQ(run.saved["m_CurrentLevel"], 2) << "the level was won";
        EXPECT_GE(run.saved["m_GoldCount"].get<int>(), 100) << "the five-fold claim was paid by the ad";
        for (const auto& [key, value] : run.saved.items()) EXPECT_EQ(other.saved[key], value) << key;
        EXPECT_EQ(other.saved.size(), run.saved.size());
        EXPECT_FALSE(run.picture.empty());
        EXPECT_TRUE(run.picture == other.picture) << "the last frames differ";
    }

    testing_support::TempFolder m_Files;
    const std::string m_Script = m_Files.Write("level.txt", kLevelThroughAnAd);
};

TEST_F(HeadlessRunTest, ARunSavesAndShowsTheSameWhetherEveryFrameIsDrawnOrOnlyTheLookedAt) {
    const Outcome everyFrame = Play({"--draw-every-frame"});
    const Outcome lookedAt = Play({});
    ExpectSame(everyFrame, lookedAt);
}

TEST_F(HeadlessRunTest, ARunSavesAndShowsTheSameHoweverSlowTheTableWorker) {
    const Outcome quick = Play({});
    const char* sanitizer = std::getenv("ASAN_OPTIONS");
    const Outcome slow =
        Play({}, {{"LD_PRELOAD", CHOPROAD_SLOW_READS_LIBRARY},
                  {"CHOPROAD_SLOW_READ_US", "2000"},
                  // The preloaded library comes before the sanitizer's runtime.
                  {"ASAN_OPTIONS", std::string(sanitizer ? sanitizer : "") + ":verify_asan_link_order=0"}});
    ExpectSame(quick, slow);
}

} // namespace
} // namespace QX
