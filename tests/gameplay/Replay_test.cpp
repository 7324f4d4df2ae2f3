// A whole level played by the game binary from a script and recorded, then replayed from the
// recording: the same seed and the same input give the same saved record.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/support/PlayerRecordFixture.h"

namespace QX {
namespace {

using test::Json;

class ReplayTest : public test::PlayerRecordTest {
protected:
    // The saved record after a headless run of the game, its data folder emptied first.
    Json Play(const std::vector<std::string>& arguments) {
        for (const auto& entry : std::filesystem::directory_iterator(m_App.dataDir()))
            if (entry.path().extension() != ".txt") std::filesystem::remove_all(entry.path());
        EXPECT_EQ(m_App.Relaunch(kFrames, {}, arguments), 0);
        Json saved = ReadSaved();
        // The wall-clock stamp of the leave time is the one value a replay cannot repeat.
        saved.erase("m_LeaveTime");
        return saved;
    }

    // Through the first level's pillow and its win timeline.
    static constexpr int kFrames = 60 * 36;
};

TEST_F(ReplayTest, ARecordedLevelReplaysToTheSameSavedRecord) {
    const std::filesystem::path script = m_App.dataDir() / "level.txt";
    const std::filesystem::path recording = m_App.dataDir() / "recorded.txt";
    std::ofstream(script) << "4.0 down 360 500\n9.5 move 380 520\n12.0 up\n12.4 down 360 500\n28.0 up\n";
    const Json played = Play({"--seed", "7", "--input", script.string(), "--record", recording.string()});
    EXPECT_EQ(played["m_CurrentLevel"], 2) << "the level was won";
    EXPECT_GT(played["m_BestScore"].get<int>(), 0);
    const Json replayed = Play({"--seed", "7", "--input", recording.string()});
    for (const auto& [key, value] : played.items()) EXPECT_EQ(replayed[key], value) << key;
}

} // namespace
} // namespace QX
