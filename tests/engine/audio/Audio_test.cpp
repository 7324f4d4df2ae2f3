#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "tests/support/HeadlessApp.h"
#include "tests/support/LogRecorder.h"

namespace engine {
namespace {

std::shared_ptr<AudioClip> Tone(float seconds, int channels = 1, int frequency = 8000) {
    std::vector<std::int16_t> samples(static_cast<std::size_t>(seconds * frequency) * channels);
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<std::int16_t>((i % 40) * 800 - 16000);
    return AudioClip::FromSamples("tone", std::move(samples), channels, frequency);
}

TEST(AudioClip, WaveRoundTripKeepsSamplesAndLength) {
    auto clip = Tone(0.5f, 2, 22050);
    auto decoded = AudioClip::Decode(EncodeWav(*clip), "again");
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->channels(), 2);
    EXPECT_EQ(decoded->frequency(), 22050);
    EXPECT_EQ(decoded->data(), clip->data());
    EXPECT_NEAR(decoded->length(), 0.5f, 1e-4f);
}

TEST(AudioClip, BadBytesGiveNoClipAndALogLine) {
    auto wave = EncodeWav(*Tone(0.1f));
    std::vector<std::uint8_t> truncated(wave.begin(), wave.begin() + 60);
    std::vector<std::uint8_t> brokenOgg = {'O', 'g', 'g', 'S', 0, 1, 2, 3};
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
    };
    for (const Case& c : {Case{"empty", {}}, Case{"text", {'h', 'e', 'l', 'l', 'o'}}, Case{"truncated", truncated},
                          Case{"broken ogg", brokenOgg}}) {
        testsupport::LogRecorder log;
        EXPECT_EQ(AudioClip::Decode(c.bytes, c.name), nullptr) << c.name;
        EXPECT_TRUE(log.Contains(LogChannel::Error, std::string("Cannot decode audio clip ") + c.name)) << c.name;
    }
}

class AudioSourceTest : public ::testing::Test {
protected:
    AudioSourceTest() {
        AudioOutput::UseSilent();
        source = GameObject::Create("speaker")->AddComponent<AudioSource>();
    }
    testsupport::HeadlessApp app;
    AudioSource* source = nullptr;
};

TEST_F(AudioSourceTest, PlaysForTheClipsLengthOnRealTime) {
    source->set_clip(Tone(1.f));
    source->Play();
    Time::set_timeScale(0);  // sound follows real time, not the game's
    app.RunFor(0.5);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.5f, 0.05f);
    app.RunFor(0.6);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, LoopingClipWrapsAround) {
    source->set_clip(Tone(0.5f));
    source->set_loop(true);
    source->Play();
    app.RunFor(1.2);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.2f, 0.05f);
}

TEST_F(AudioSourceTest, PauseHoldsThePositionUntilUnPause) {
    source->set_clip(Tone(1.f));
    source->Play();
    app.RunFor(0.3);
    source->Pause();
    float held = source->time();
    app.RunFor(2);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->time(), held);
    source->UnPause();
    app.RunFor(0.2);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), held + 0.2f, 0.05f);
}

TEST_F(AudioSourceTest, OneShotsOverlapAndDisablingSilencesEverything) {
    auto& out = AudioOutput::Current();
    source->set_clip(Tone(2.f));
    source->Play();
    source->PlayOneShot(Tone(1.f));
    source->PlayOneShot(Tone(1.f));
    app.RunFor(0.1);
    EXPECT_TRUE(source->isPlaying());
    int alive = 0;
    for (int voice = 1; voice <= 3; ++voice) alive += out.IsPlaying(voice);
    EXPECT_EQ(alive, 3);
    source->set_enabled(false);
    for (int voice = 1; voice <= 3; ++voice) EXPECT_FALSE(out.IsAlive(voice));
    source->Play();
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, PlayAgainRestartsFromTheBeginning) {
    source->set_clip(Tone(1.f));
    source->Play();
    app.RunFor(0.6);
    source->Play();
    app.RunFor(0.1);
    EXPECT_NEAR(source->time(), 0.1f, 0.05f);
}

} // namespace
} // namespace engine
