/*
 * Drives SoundControl inside a headless app and checks what would be heard or felt. The fixture
 * points resource loading at the built streaming assets, keeps the clips loaded and replaces the
 * vibration and haptic outputs with recorders. The tests call SoundControl, flip switches there or
 * on AudioMgr, and then read the playing audio sources, the recorded calls or the stored
 * preferences. Where several sounds are started in a row, no frames run before they are counted,
 * so the earlier ones have not ended.
 */
#include "gameplay/SoundControl.h"

#include <gtest/gtest.h>

#include <map>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/Preferences.h"
#include "framework/AudioMgr.h"
#include "platform/CustomVibration.h"
#include "resources/ResLoader.h"
#include "resources/ResMgr.h"
#include "tests/support/HeadlessApp.h"
#include "tests/support/PlatformFolders.h"

namespace QX {
namespace {

// The catalogue on the game's own "sounds" bundle, with the vibrator and the haptics
// recorded.
class SoundControlTest : public ::testing::Test {
protected:
    SoundControlTest() {
        const std::string folder = std::string(CHOPROAD_BINARY_DIR) + "/app/";
        testing_support::UsePlatformFolders(m_App.dataDir().string(), folder + "StreamingAssets",
                                            folder + "choproad.apk");
        ResMgr::S()->InitResMgr();
        // Held loaded, so that a play starts within its call as it does for a clip in use.
        m_Held = ResLoader::Allocate("held clips");
        for (const char* name :
             {"PsChop_0", "PsChop_1", "PsChop_2", "PsChop_3", "PsChop_4", "PsCombo3", "GiftSound", "BGM", "ShousiBGM"})
            m_Held->Add2Load(name);
        m_Held->LoadSync();
        CustomVibration::SetOutput([this](const CustomVibration::Call& call) { m_Vibrations.push_back(call); });
        Haptics::SetOutput([this](HapticType type) { m_Haptics.push_back(type); });
    }
    // The recorders capture this fixture, so they are taken out before its vectors go away; a
    // later call would otherwise write into a destroyed object.
    ~SoundControlTest() override {
        CustomVibration::SetOutput({});
        Haptics::SetOutput({});
    }
    SoundControl& Sounds() { return *SoundControl::S(); }
    AudioMgr& Audio() { return *AudioMgr::S(); }
    // How many plays of each clip are sounding now.
    std::map<std::string, int> Playing() {
        // A clip that is not sounding has no entry, so comparing the whole map also proves that no
        // other clip plays.
        std::map<std::string, int> playing;
        for (auto* source : Audio().gameObject().GetComponents<engine::AudioSource>())
            if (source->isPlaying() && source->clip()) ++playing[source->clip()->name()];
        return playing;
    }

    testsupport::HeadlessApp m_App;
    // Declared after the app, so this hold on the clips is dropped before the app is torn down.
    std::shared_ptr<ResLoader> m_Held;
    std::vector<CustomVibration::Call> m_Vibrations;
    std::vector<HapticType> m_Haptics;
};

TEST_F(SoundControlTest, TwelveChopsPlayTheFiveChopSoundsInTurn) {
    // Twelve is two full rounds of five plus two more, so PsChop_0 and PsChop_1 sound three times
    // and the rest twice.
    for (int i = 0; i < 12; ++i) Sounds().PlayCutSound();
    EXPECT_EQ(Playing(), (std::map<std::string, int>{
                             {"PsChop_0", 3}, {"PsChop_1", 3}, {"PsChop_2", 2}, {"PsChop_3", 2}, {"PsChop_4", 2}}));
}

TEST_F(SoundControlTest, WithSoundsOffNothingPlaysAndTheChopTurnStillGoesOn) {
    Audio().SetSoundEnable(false);
    Sounds().PlayCutSound();
    Sounds().PlayCutSound();
    Sounds().PlayGiftSound();
    Sounds().PlayCombSound(3);
    EXPECT_TRUE(Playing().empty());
    Audio().SetSoundEnable(true);
    // The two muted chops used up turns 0 and 1, so the first audible one is PsChop_2.
    Sounds().PlayCutSound();
    Sounds().PlayCombSound(3);
    EXPECT_EQ(Playing(), (std::map<std::string, int>{{"PsChop_2", 1}, {"PsCombo3", 1}}));
}

TEST_F(SoundControlTest, HapticsFollowTheirOwnSwitchNotTheSoundSwitch) {
    Audio().SetSoundEnable(false);
    Sounds().PlayCutHaptic();
    Sounds().PlayBounsHaptic();
    EXPECT_EQ(m_Haptics, (std::vector<HapticType>{HapticType::LightImpact, HapticType::Failure}));
    Audio().SetHapticEnable(false);
    Sounds().PlayCutHaptic();
    Sounds().PlayBounsHaptic();
    // Still the two calls from before the switch went off.
    EXPECT_EQ(m_Haptics.size(), 2u);
}

TEST_F(SoundControlTest, ShakeVibratesOncePerTenthOfASecondWhileItsPreferenceIsOn) {
    EXPECT_TRUE(Sounds().Shake()) << "no preference counts as on";
    Sounds().OnShake();
    m_App.RunFor(0.05);
    Sounds().OnShake();
    EXPECT_EQ(m_Vibrations.size(), 1u);
    // Together with the 0.05 seconds above this makes 0.11 since the first vibration, just past
    // the tenth.
    m_App.RunFor(0.06);
    Sounds().OnShake();
    ASSERT_EQ(m_Vibrations.size(), 2u);
    EXPECT_EQ(m_Vibrations[0], (CustomVibration::Call{CustomVibration::Call::Kind::Duration, 30, {}, -1}));

    Sounds().SetShake(false);
    // The fallback is the opposite of the expected value, so a preference that was never written
    // fails the check. The music checks below do the same.
    EXPECT_EQ(engine::Preferences::GetInt("Shake", 1), 0);
    EXPECT_FALSE(Sounds().Shake());
    // Longer than the tenth of a second, so only the preference can be holding the vibration back.
    m_App.RunFor(0.2);
    Sounds().OnShake();
    EXPECT_EQ(m_Vibrations.size(), 2u);
}

TEST_F(SoundControlTest, MusicSwitchesAreStoredAndTheSameTrackKeepsPlaying) {
    Audio().SetSoundEnable(false);
    Audio().SetMusicEnable(false);
    Sounds().StartBGM();
    EXPECT_FALSE(Audio().isMusicEnable()) << "a level set-up leaves the music off while the player has sound off";
    EXPECT_EQ(engine::Preferences::GetInt(AudioMgr::MUSIC_STATE_RECORD_KEY, 1), 0);
    Audio().SetSoundEnable(true);
    Sounds().StartBGM();
    EXPECT_TRUE(Audio().isMusicEnable()) << "music comes back after the game's own pause";
    EXPECT_EQ(engine::Preferences::GetInt(AudioMgr::MUSIC_STATE_RECORD_KEY, 0), 1);
    Sounds().PlayBGM();
    const int track = Audio().GetBGID();
    m_App.RunFor(0.5);
    Sounds().PlayBGM();
    // An unchanged id shows that the second PlayBGM kept the running track; the clip count alone
    // would look the same after a restart.
    EXPECT_EQ(Audio().GetBGID(), track);
    EXPECT_EQ(Playing().count("BGM"), 1u);
    Sounds().PlayShousiSound();
    EXPECT_EQ(Playing().count("ShousiBGM"), 1u);
    EXPECT_EQ(Playing().count("BGM"), 0u);
    Sounds().PauseBGM();
    EXPECT_EQ(engine::Preferences::GetInt(AudioMgr::MUSIC_STATE_RECORD_KEY, 1), 0);
}

} // namespace
} // namespace QX
