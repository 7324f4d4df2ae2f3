#include "framework/AudioMgr.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "engine/core/GameObject.h"
#include "engine/platform/Preferences.h"
#include "framework/EventSystem.h"
#include "tests/support/HeadlessApp.h"

namespace QX {
namespace {

// Clips of whole seconds, by name; any other name has no clip.
const std::map<std::string, int> kClipSeconds = {{"Chop", 1}, {"Long", 3}, {"BGM", 2}, {"ShousiBGM", 2}};

std::shared_ptr<const engine::AudioClip> TestClip(const std::string& name) {
    auto found = kClipSeconds.find(name);
    if (found == kClipSeconds.end()) return nullptr;
    return engine::AudioClip::FromSamples(name, std::vector<std::int16_t>(static_cast<std::size_t>(found->second) * 1000, 0), 1, 1000);
}

class AudioMgrTest : public ::testing::Test {
protected:
    AudioMgrTest() { AudioMgr::SetClipLoader(&TestClip); }
    AudioMgr& Audio() { return *AudioMgr::S(); }
    int SourceCount() { return static_cast<int>(Audio().gameObject().GetComponents<engine::AudioSource>().size()); }
    static engine::AudioSource* SourceOf(int id) { return AudioMgr::AudioUnit::GetAudioUnitByID(id)->audioSource(); }

    testsupport::HeadlessApp m_App;
    std::vector<int> m_Finished;
    QX::Run<int> m_OnFinish{[this](int id) { m_Finished.push_back(id); }};
};

TEST_F(AudioMgrTest, TheSameTrackKeepsPlayingAndAnotherReplacesIt) {
    const int first = Audio().PlayBg("BGM", true, nullptr, -1);
    ASSERT_GT(first, 0);
    EXPECT_TRUE(SourceOf(first)->isPlaying());
    m_App.RunFor(1);
    EXPECT_EQ(Audio().PlayBg("BGM", true, nullptr, -1), first);
    EXPECT_GT(SourceOf(first)->time(), 0.5f) << "not restarted";
    const int second = Audio().PlayBg("ShousiBGM", true, nullptr, -1);
    EXPECT_NE(second, first);
    EXPECT_EQ(SourceOf(second)->clip()->name(), "ShousiBGM");
    EXPECT_TRUE(Audio().Stop(Audio().GetBGID()));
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
    m_App.RunFor(1.3);
    std::sort(m_Finished.begin(), m_Finished.end());
    EXPECT_EQ(m_Finished, ids);
    m_App.RunFrames(1);
    EXPECT_EQ(SourceCount(), 5) << "the pool keeps five units with their sources";
    const int again = Audio().PlaySound("Chop", false, nullptr, -1);
    EXPECT_GT(again, ids.back());
    EXPECT_EQ(SourceCount(), 5) << "a warm pool adds no source";
}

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
    EXPECT_EQ(engine::Preferences::GetInt(AudioMgr::SOUND_STATE_RECORD_KEY, -1), 0);
    EXPECT_EQ(engine::Preferences::GetInt(AudioMgr::MUSIC_STATE_RECORD_KEY, -1), 0);
}

TEST_F(AudioMgrTest, TheSwitchesSurviveARestart) {
    ASSERT_EQ(testsupport::HeadlessApp::RunChild([this] {
                  AudioMgr::S()->SetHapticEnable(false);
                  AudioMgr::S()->SetSoundEnable(false);
                  m_App.Quit();
              }),
              0);
    EXPECT_FALSE(Audio().isHapticEnable());
    EXPECT_FALSE(Audio().isSoundEnable());
    EXPECT_TRUE(Audio().isMusicEnable());
}

TEST_F(AudioMgrTest, OneUnitPerNameForSingletonAndShotSounds) {
    const int first = Audio().PlaySoundSingleton("Chop", false);
    ASSERT_GT(first, 0);
    EXPECT_EQ(Audio().PlaySoundSingleton("Chop", false), -1);
    const int second = Audio().PlaySoundSingleton("Chop", true);
    EXPECT_GT(second, first);
    EXPECT_FALSE(Audio().Stop(first)) << "the replaced play was stopped";
    m_App.RunFor(1.3);
    const int third = Audio().PlaySoundSingleton("Chop", false);
    EXPECT_GT(third, second) << "after the sound ended the name plays again at once";

    const int shot = Audio().PlaySoundShoot("Long");
    m_App.RunFor(0.5);
    EXPECT_EQ(Audio().PlaySoundShoot("Long"), shot);
    EXPECT_EQ(Audio().PlaySoundShoot("Long"), shot);
}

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
                                  EXPECT_NE(std::any_cast<std::shared_ptr<AudioMgr::AudioUnit>>(&args.at(0)), nullptr);
                              }));
    const int id = Audio().PlaySound("Chop", true, m_OnFinish, 5000);
    m_App.RunFor(3.7);
    EXPECT_EQ(events, 3);
    EXPECT_EQ(m_Finished, (std::vector<int>{id, id, id}));
    EXPECT_TRUE(Audio().Stop(id));
}

TEST_F(AudioMgrTest, UnknownIdsAndNamesChangeNothing) {
    EXPECT_EQ(Audio().PlaySound("", false, nullptr, -1), -1);
    EXPECT_EQ(Audio().PlaySound("NoSuchClip", false, nullptr, -1), -1);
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

TEST_F(AudioMgrTest, ACreationLimitRefusesTheSoundsBeyondIt) {
    Audio().SetMaxPlaySoundCount(2);
    EXPECT_GT(Audio().PlaySound("Long", false, nullptr, -1), 0);
    EXPECT_GT(Audio().PlaySound("Long", false, nullptr, -1), 0);
    EXPECT_EQ(Audio().PlaySound("Long", false, nullptr, -1), -1);
}

} // namespace
} // namespace QX
