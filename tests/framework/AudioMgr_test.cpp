/*
 * Plays music and sounds through the audio service on a headless app and checks the ids, sources,
 * finish callbacks and saved switches. Clips are packed into bundles and reached by bare name, so
 * a play runs through the index, the loader and the unit that owns an audio source. Time moves
 * just when a test runs frames. A play ends 0.2 s after its clip does, and the test times are
 * picked to fall on either side of that point.
 */
#include "framework/AudioMgr.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "engine/audio/AudioOutput.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Preferences.h"
#include "framework/EventSystem.h"
#include "resources/AssetDataTable.h"
#include "resources/FileMgr.h"
#include "resources/ResMgr.h"
#include "tests/support/PackedBundles.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/HeadlessApp.h"
#include "tests/support/PlatformFolders.h"
#include "tests/support/TempFolder.h"

namespace QX {
namespace {

// Clips of whole seconds, by name, packed into the "sounds" bundle; any other name has no clip.
const std::map<std::string, int> kClipSeconds = {{"Chop", 1}, {"Long", 3}, {"BGM", 2}, {"ShousiBGM", 2}};

std::string WavOfSeconds(const std::string& name, int seconds) {
    // One channel at 1000 samples a second, so three seconds make 3000 silent samples.
    auto clip = engine::AudioClip::FromSamples(
        name, std::vector<std::int16_t>(static_cast<std::size_t>(seconds) * 1000, 0), 1, 1000);
    const std::vector<std::uint8_t> bytes = engine::EncodeWav(*clip);
    return std::string(bytes.begin(), bytes.end());
}

// The service on a packed "sounds" bundle read through the bundle index, with every clip
// held loaded, so that a play starts within its call as it does for a clip in use.
class AudioMgrTest : public ::testing::Test {
protected:
    AudioMgrTest() {
        for (const auto& [name, seconds] : kClipSeconds)
            m_Root.Write("Bundles/sounds/" + name + ".wav", WavOfSeconds(name, seconds));
        // This file and the next are there for the load failures: one is no sound at all, the
        // other has the start of a WAV file followed by junk. Neither is in kClipSeconds, so the
        // held loader doesn't ask for them.
        m_Root.Write("Bundles/sounds/Notes.txt", "not a sound");
        m_Root.Write("Bundles/sounds/Broken.wav", "RIFF....WAVEjunk");
        // The preference store stays unread: the restart test reads it after its child wrote it.
        testing_support::PackAndIndexBundles(m_Root.Path(), m_App.dataDir());
        // Kept as a member because the clips would be swept once nothing holds them, and a play
        // would then start some frames late.
        m_Held = ResLoader::Allocate("held clips");
        for (const auto& entry : kClipSeconds) m_Held->Add2Load(entry.first);
        m_Held->LoadSync();
    }
    AudioMgr& Audio() { return *AudioMgr::S(); }
    // Units put their sources on the service's own object, so this count shows how many the pool
    // keeps.
    int SourceCount() { return static_cast<int>(Audio().gameObject().GetComponents<engine::AudioSource>().size()); }
    // Use it with the id of a live play: an unknown or ended id yields no unit, and the result is
    // dereferenced here.
    static engine::AudioSource* SourceOf(int id) { return AudioMgr::AudioUnit::GetAudioUnitByID(id)->audioSource(); }

    testing_support::TempFolder m_Root;
    testsupport::HeadlessApp m_App;
    std::shared_ptr<ResLoader> m_Held;
    std::vector<int> m_Finished;
    QX::Run<int> m_OnFinish{[this](int id) { m_Finished.push_back(id); }};
};

TEST_F(AudioMgrTest, TheSameTrackKeepsPlayingAndAnotherReplacesIt) {
    const int first = Audio().PlayBg("BGM", true, nullptr, -1);
    ASSERT_GT(first, 0);
    EXPECT_TRUE(SourceOf(first)->isPlaying());
    m_App.RunFor(1);
    EXPECT_EQ(Audio().PlayBg("BGM", true, nullptr, -1), first);
    // One second into a two-second track, a restart would have put the time back near zero.
    EXPECT_GT(SourceOf(first)->time(), 0.5f) << "not restarted";
    const int second = Audio().PlayBg("ShousiBGM", true, nullptr, -1);
    EXPECT_NE(second, first);
    EXPECT_EQ(SourceOf(second)->clip()->name(), "ShousiBGM");
    EXPECT_TRUE(Audio().Stop(Audio().GetBGID()));
    // Stopping also forgets the track's name. Otherwise the next request for it would count as
    // already playing and start nothing.
    EXPECT_EQ(Audio().GetBGID(), -1);
    const int third = Audio().PlayBg("ShousiBGM", true, nullptr, -1);
    EXPECT_GT(third, second) << "the old name plays again after a stop";
}

TEST_F(AudioMgrTest, EverySoundPlaysAndTheSixthFinishedLosesItsSource) {
    std::vector<int> ids;
    for (int i = 0; i < 6; ++i) ids.push_back(Audio().PlaySound("Chop", false, m_OnFinish, -1));
    for (int id : ids) {
        ASSERT_GT(id, 0) << "the pool creates a unit for every sound";
        EXPECT_TRUE(SourceOf(id)->isPlaying());
    }
    EXPECT_EQ(SourceCount(), 6);
    // One second of clip plus the 0.2 s tail ends at 1.2 s.
    m_App.RunFor(1.3);
    // The order among six sounds that end together doesn't matter, so the ids are sorted into the
    // order in which they were given out.
    std::sort(m_Finished.begin(), m_Finished.end());
    EXPECT_EQ(m_Finished, ids);
    m_App.RunFrames(1);
    EXPECT_EQ(SourceCount(), 5) << "the pool keeps five units with their sources";
    const int again = Audio().PlaySound("Chop", false, nullptr, -1);
    EXPECT_GT(again, ids.back());
    EXPECT_EQ(SourceCount(), 5) << "a warm pool adds no source";
}

// A switched-off sound makes no noise, but its time still runs: nothing at 1.15 s, finished by
// 1.25 s. Callers waiting for the end are thus called as usual.
TEST_F(AudioMgrTest, SwitchedOffSoundsStillFinishOnTime) {
    Audio().SetSoundEnable(false);
    const int id = Audio().PlaySound("Chop", false, m_OnFinish, -1);
    ASSERT_GT(id, 0);
    EXPECT_FALSE(SourceOf(id)->isPlaying());
    m_App.RunFor(1.15);
    EXPECT_TRUE(m_Finished.empty());
    m_App.RunFor(0.1);
    EXPECT_EQ(m_Finished, std::vector<int>{id});
    EXPECT_FALSE(Audio().Stop(id)) << "the play has ended: its id addresses nothing";
}

TEST_F(AudioMgrTest, SwitchesEnableTheirOwnSources) {
    const int music = Audio().PlayBg("BGM", true, nullptr, -1);
    const int sound = Audio().PlaySound("Long", true, nullptr, -1);
    Audio().SetSoundEnable(false);
    EXPECT_FALSE(SourceOf(sound)->enabled());
    EXPECT_TRUE(SourceOf(music)->enabled());
    Audio().SetMusicEnable(false);
    EXPECT_FALSE(SourceOf(music)->enabled());
    // The fallback of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(engine::Preferences::GetInt(AudioMgr::SOUND_STATE_RECORD_KEY, -1), 0);
    EXPECT_EQ(engine::Preferences::GetInt(AudioMgr::MUSIC_STATE_RECORD_KEY, -1), 0);
}

TEST_F(AudioMgrTest, TheSwitchesSurviveARestart) {
    // A child process sets the switches and quits. The parent must not touch the service before
    // that, as the first Audio() call below is what picks up the stored values.
    ASSERT_EQ(testsupport::HeadlessApp::RunChild([this] {
                  AudioMgr::S()->SetHapticEnable(false);
                  AudioMgr::S()->SetSoundEnable(false);
                  m_App.Quit();
              }),
              0);
    EXPECT_FALSE(Audio().isHapticEnable());
    EXPECT_FALSE(Audio().isSoundEnable());
    // The child left music alone, so it keeps its default.
    EXPECT_TRUE(Audio().isMusicEnable());
}

TEST_F(AudioMgrTest, OneUnitPerNameForSingletonAndShotSounds) {
    const int first = Audio().PlaySoundSingleton("Chop", false);
    ASSERT_GT(first, 0);
    // While the name is playing, false refuses the new play with -1. True stops the old one and
    // starts again under a new id.
    EXPECT_EQ(Audio().PlaySoundSingleton("Chop", false), -1);
    const int second = Audio().PlaySoundSingleton("Chop", true);
    EXPECT_GT(second, first);
    EXPECT_FALSE(Audio().Stop(first)) << "the replaced play was stopped";
    m_App.RunFor(1.3);
    const int third = Audio().PlaySoundSingleton("Chop", false);
    EXPECT_GT(third, second) << "after the sound ended the name plays again at once";

    const int shot = Audio().PlaySoundShoot("Long");
    m_App.RunFor(0.5);
    // Voices are numbered in order: a probe voice shows where the shots' voices begin.
    engine::AudioOutput& output = engine::AudioOutput::Current();
    const int probe = output.Start(engine::AudioClip::FromSamples("probe", {0, 0}, 1, 8000), false, 0, 1);
    output.Stop(probe);
    // A repeated shot keeps its id, as it goes through the same unit and adds a voice instead of
    // replacing the play.
    EXPECT_EQ(Audio().PlaySoundShoot("Long"), shot);
    EXPECT_EQ(Audio().PlaySoundShoot("Long"), shot);
    EXPECT_TRUE(output.IsPlaying(probe + 1) && output.IsPlaying(probe + 2))
        << "each repeat overlays the clip once more";
    EXPECT_TRUE(AudioMgr::AudioUnit::GetAudioUnitByID(shot)->audioSource()->isPlaying())
        << "over the play still running";
}

// The three-second clip has played for one second, so 2.2 s remain with the tail: nothing after
// 2.1 s, done by 2.3 s. The ten paused seconds don't count.
TEST_F(AudioMgrTest, APausedSoundFinishesTheRestOfItsClipAfterTheResume) {
    const int id = Audio().PlaySound("Long", false, m_OnFinish, -1);
    m_App.RunFor(1);
    ASSERT_TRUE(Audio().Pause(id));
    m_App.RunFor(10);
    EXPECT_TRUE(m_Finished.empty());
    ASSERT_TRUE(Audio().Resume(id));
    m_App.RunFor(2.1);
    EXPECT_TRUE(m_Finished.empty());
    m_App.RunFor(0.2);
    EXPECT_EQ(m_Finished, std::vector<int>{id});
}

TEST_F(AudioMgrTest, ALoopingSoundSendsItsEventAtEveryEnd) {
    int events = 0;
    EventSystem::S().Register(5000, OnEvent([&](std::int32_t, const ObjectArray& args) {
                                  ++events;
                                  // The event's first argument is the unit that played. The
                                  // pointer form of any_cast returns null on another type, so a
                                  // mismatch fails the check instead of throwing.
                                  EXPECT_NE(std::any_cast<std::shared_ptr<AudioMgr::AudioUnit>>(&args.at(0)), nullptr);
                              }));
    const int id = Audio().PlaySound("Chop", true, m_OnFinish, 5000);
    m_App.RunFor(3.7);
    // A one-second clip reaches its third end within 3.7 s but not its fourth. The listener and
    // the event fire side by side, each time with the same id.
    EXPECT_EQ(events, 3);
    EXPECT_EQ(m_Finished, (std::vector<int>{id, id, id}));
    EXPECT_TRUE(Audio().Stop(id));
}

TEST_F(AudioMgrTest, UnknownIdsAndNamesChangeNothing) {
    EXPECT_EQ(Audio().PlaySound("", false, nullptr, -1), -1);
    EXPECT_EQ(Audio().PlaySound("NoSuchClip", false, nullptr, -1), -1);
    // With no music playing the id is -1, which addresses no unit.
    EXPECT_EQ(AudioMgr::AudioUnit::GetAudioUnitByID(Audio().GetBGID()), nullptr);
    EXPECT_EQ(Audio().PlayBg("", false, nullptr, -1), -1);
    for (int id : {-1, 0, 999}) {
        EXPECT_FALSE(Audio().Pause(id));
        EXPECT_FALSE(Audio().Resume(id));
        EXPECT_FALSE(Audio().Stop(id));
        EXPECT_FALSE(Audio().SetVolume(id, 0.5f));
        EXPECT_FALSE(Audio().SetOnFinishListener(id, nullptr));
    }
}

// No frame runs between the calls, so the first two sounds are still active when the third is
// asked for.
TEST_F(AudioMgrTest, ACreationLimitRefusesTheSoundsBeyondIt) {
    Audio().SetMaxPlaySoundCount(2);
    EXPECT_GT(Audio().PlaySound("Long", false, nullptr, -1), 0);
    EXPECT_GT(Audio().PlaySound("Long", false, nullptr, -1), 0);
    EXPECT_EQ(Audio().PlaySound("Long", false, nullptr, -1), -1);
}

TEST_F(AudioMgrTest, AClipNotInUseLoadsInALaterFrameAndIsLetGoWhenThePlayEnds) {
    // Drops the fixture's hold, and the next frame sweeps the clips. The play then has to load its
    // own.
    m_Held->ReleaseAllRes();
    m_App.RunFrames(1);
    ASSERT_EQ(ResMgr::S()->GetRes("Chop", false), nullptr) << "the sweep dropped the unused clip";
    const int id = Audio().PlaySound("Chop", false, m_OnFinish, -1);
    // The id is valid at once, even though the clip arrives in a later frame.
    ASSERT_GT(id, 0);
    EXPECT_FALSE(SourceOf(id)->isPlaying());
    m_App.RunFrames(5);
    ASSERT_TRUE(SourceOf(id)->isPlaying());
    EXPECT_EQ(SourceOf(id)->clip()->name(), "Chop");
    // The unit's hold is the sole one, so the clip can go when the play ends.
    EXPECT_EQ(ResMgr::S()->GetRes("Chop", false)->refCount(), 1);
    m_App.RunFor(1.3);
    EXPECT_EQ(m_Finished, std::vector<int>{id});
    EXPECT_EQ(ResMgr::S()->GetRes("Chop", false), nullptr) << "no unit holds the clip any more";
}

// Three stages can fail: "Notes" loads but is no audio clip, "Broken" is found but can't be
// decoded, and "NoSuchClip" has no source at all. The last is known within the call and gives -1,
// while the others hand out an id that dies some frames later.
TEST_F(AudioMgrTest, AClipThatFailsToLoadReleasesItsUnitWithoutTellingItsListener) {
    struct Case {
        const char* name;
        const char* log; // the line that names the fault
        bool failsAtOnce;
    };
    const std::vector<Case> cases = {
        {"Notes", "Asset Is Invalid AudioClip:Notes", false},
        {"Broken", "Failed Load Asset:Broken", false},
        {"NoSuchClip", "Not Find ResCreate For Res:NoSuchClip", true},
    };
    for (const Case& c : cases) {
        testing_support::CapturedLog log;
        const int sourcesBefore = SourceCount();
        const int id = Audio().PlaySound(c.name, false, m_OnFinish, -1);
        EXPECT_EQ(id < 0, c.failsAtOnce) << c.name;
        m_App.RunFrames(5);
        EXPECT_TRUE(log.Has(c.log)) << c.name;
        EXPECT_FALSE(Audio().Stop(id)) << c.name << ": the unit was released";
        // The unit returns to the pool and may keep its source, so one more than before is
        // allowed.
        EXPECT_LE(SourceCount(), sourcesBefore + 1) << c.name;
    }
    // Long enough for a late finish callback to show up.
    m_App.RunFor(1);
    EXPECT_TRUE(m_Finished.empty());
    for (int i = 0; i < 10; ++i) Audio().PlaySound("NoSuchClip", false, nullptr, -1);
    EXPECT_LE(SourceCount(), 5) << "a missing clip leaves no unit behind";
    EXPECT_EQ(Audio().PlayBg("NoSuchClip", true, nullptr, -1), -1);
    EXPECT_EQ(Audio().GetBGID(), -1);
    const int music = Audio().PlayBg("BGM", true, nullptr, -1);
    EXPECT_GT(music, 0) << "the music unit stays with the service and plays the next track";
    EXPECT_TRUE(SourceOf(music)->isPlaying());
}

// The game's own bundles, as the build packs them: bare names resolve through the index to
// the "sounds" bundle.
class AudioMgrOnBuiltBundlesTest : public ::testing::Test {
protected:
    AudioMgrOnBuiltBundlesTest() {
        const std::string app = std::string(CHOPROAD_BINARY_DIR) + "/app";
        testing_support::UsePlatformFolders(m_App.dataDir().string(), app + "/StreamingAssets", app + "/choproad.apk");
        // The folders are redirected first. The file and index instances are then reset so that
        // they are built anew from those folders, and the resource manager is set up last, on top
        // of both.
        FileMgr::ResetInstance();
        AssetDataTable::ResetInstance();
        ResMgr::S()->InitResMgr();
    }
    static engine::AudioSource* SourceOf(int id) { return AudioMgr::AudioUnit::GetAudioUnitByID(id)->audioSource(); }

    testsupport::HeadlessApp m_App;
};

TEST_F(AudioMgrOnBuiltBundlesTest, MusicAndASoundPlayByBareNameForTheirClipsLength) {
    AudioMgr& audio = *AudioMgr::S();
    const int music = audio.PlayBg("BGM", true, nullptr, -1);
    int finished = 0;
    const int sound = audio.PlaySound("CutSound", false, QX::Run<int>([&finished](int) { ++finished; }), -1);
    ASSERT_GT(music, 0);
    ASSERT_GT(sound, 0);
    // The clips are not held here, so they need a few frames to load.
    m_App.RunFrames(5);
    ASSERT_TRUE(SourceOf(music)->isPlaying());
    ASSERT_TRUE(SourceOf(sound)->isPlaying());
    EXPECT_EQ(SourceOf(music)->clip()->name(), "BGM");
    // Read from the clip because the built bundle decides its length. It is taken as a value,
    // since the source may change once the play ends.
    const float length = SourceOf(sound)->clip()->length();
    EXPECT_GT(length, 0.05f);
    EXPECT_GT(SourceOf(music)->clip()->length(), 5.f);
    m_App.RunFor(length);
    EXPECT_FALSE(SourceOf(sound)->isPlaying()) << "the silent output ends the clip at its length";
    EXPECT_EQ(finished, 0);
    m_App.RunFor(0.25);
    EXPECT_EQ(finished, 1) << "the end of play comes 0.2 s after the clip's length";
    EXPECT_TRUE(SourceOf(music)->isPlaying());
    EXPECT_EQ(audio.GetBGID(), music);
}

} // namespace
} // namespace QX
