// What the player gains survives a kill: a won level, gold, a purchase and claims reach the
// disk within about a second, without a pause or a quit.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <functional>
#include <ostream>
#include <thread>

#include "framework/EventID.h"
#include "framework/EventSystem.h"
#include "gameplay/PlayerInfo.h"
#include "tests/support/PlaySceneFixture.h"

namespace QX {
namespace {

using namespace std::chrono_literals;

// Proves that a gain is on disk without an orderly exit: a child process makes it and is killed,
// then the test process starts the game and inspects the record it loads. Each case pairs make,
// which runs in the child, with check, which runs in the test process. The saved file is all that
// links the two, so check can rely on nothing that make kept in memory.
struct Gain {
    const char* name;
    std::function<void(PlayerInfo&)> make;
    std::function<void(const PlayerInfo&)> check;
};
void PrintTo(const Gain& gain, std::ostream* out) { *out << gain.name; }

// Does not start the scene on construction: the test process may call StartPlay only after the
// child is dead, or it would load the record as it was before the gain.
class SavedProgressTest : public test::PlaySceneTest, public ::testing::WithParamInterface<Gain> {
protected:
    // A copy of this process plays, gains, runs on for a second and is killed once the
    // record's file is there (or after a few more seconds of real time).
    int GainAndKill() {
        return testsupport::HeadlessApp::RunChild([this] {
            StartPlay();
            m_App.RunFrames(5);
            GetParam().make(Player());
            m_App.RunFor(1);
            // Waits in real time and runs no more frames, so the save has to be under way after
            // the second above. If no file appears in 5 s the child is killed anyway, and the
            // check then fails.
            for (auto waited = 0ms; waited < 5s && !std::filesystem::exists(SavePath()); waited += 10ms)
                std::this_thread::sleep_for(10ms);
            // SIGKILL cannot be caught, so no destructor or quit handler gets a chance to save
            // late.
            std::raise(SIGKILL);
        });
    }
};

TEST_P(SavedProgressTest, SurvivesAKillASecondLater) {
    // 128 plus the signal number, here 137, is the usual status for death by a signal. Any other
    // status means the child ended before the kill.
    ASSERT_EQ(GainAndKill(), 128 + SIGKILL);
    StartPlay(); // the next start's load
    GetParam().check(Player());
}

INSTANTIATE_TEST_SUITE_P(
    Gains, SavedProgressTest,
    ::testing::Values(Gain{"WonLevel", [](PlayerInfo&) { EventSystem::S().Send(EventID::Success); },
                           [](const PlayerInfo& player) { EXPECT_EQ(player.m_CurrentLevel, 2); }},
                      Gain{"GoldPayout", [](PlayerInfo& player) { player.AddGoldCount(150); },
                           [](const PlayerInfo& player) { EXPECT_EQ(player.GetGoldCount(), 150); }},
                      Gain{"Purchase",
                           [](PlayerInfo& player) {
                               auto weapon = player.GetWeaponInfoHelper()->GetWeaponHandlerByIndex(12);
                               // Pays in exactly the price, so the loaded record must show 0 gold
                               // together with the unlocked and equipped weapon; a save from
                               // halfway through would fail one of the checks.
                               player.AddGoldCount(weapon->info()->GetGoldCost());
                               weapon->ProcessClickAction();
                           },
                           [](const PlayerInfo& player) {
                               EXPECT_TRUE(
                                   player.GetWeaponInfoHelper()->GetWeaponHandlerByIndex(12)->info()->GetIsUnlock());
                               EXPECT_EQ(player.GetGoldCount(), 0);
                               EXPECT_EQ(player.GetUseWeaponId(), 12);
                           }},
                      Gain{"SignInClaim",
                           [](PlayerInfo& player) {
                               // The claimed flag and the day are set by separate calls, and both
                               // have to arrive in the file.
                               player.SetIsGetSigninReward(true);
                               player.SetSignInDay();
                           },
                           [](const PlayerInfo& player) {
                               EXPECT_TRUE(player.GetIsGetSigninReward());
                               EXPECT_EQ(player.GetSignInDay(), 1);
                           }},
                      Gain{"TaskClaim",
                           [](PlayerInfo& player) {
                               player.GetTaskInfoHelper()->GetTaskHandlerByIndex(0)->ProcessClickAction(0, nullptr);
                           },
                           [](const PlayerInfo& player) { EXPECT_EQ(player.GetFinishTaskNum(), 1); }}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

} // namespace
} // namespace QX
