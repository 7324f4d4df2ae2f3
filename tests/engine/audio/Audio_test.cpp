/*
 * Checks audio from both ends: decoding bytes into clips, and playing clips through a source. The
 * decoding tests build their input in memory, including Ogg pages and Vorbis headers put together
 * by hand, so that one chosen header is wrong and its message can be checked. The playback tests
 * use the silent output and let a headless app advance time, so no sound device is needed. Play
 * positions are compared with a tolerance of 0.05 s, because time moves in whole frames.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SilentOutput.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "tests/support/HeadlessApp.h"
#include "tests/support/CapturedLog.h"

namespace engine {
namespace {

std::shared_ptr<AudioClip> Tone(float seconds, int channels = 1, int frequency = 8000, std::string name = "tone") {
    // Whole frames are counted first and then multiplied by the channels, so a stereo clip has
    // both samples of its last frame. Half a second at 22050 Hz is 11025 frames, or 22050 samples
    // in stereo.
    std::vector<std::int16_t> samples(static_cast<std::size_t>(seconds * frequency) * channels);
    // A ramp that repeats every 40 samples, from -16000 up to 39 * 800 - 16000 = 15200, stays
    // within 16 bits. Its changing values would show samples lost or swapped.
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<std::int16_t>((i % 40) * 800 - 16000);
    return AudioClip::FromSamples(std::move(name), std::move(samples), channels, frequency);
}

TEST(AudioClip, WaveRoundTripKeepsSamplesAndLength) {
    auto clip = Tone(0.5f, 2, 22050);
    auto decoded = AudioClip::Decode(EncodeWav(*clip), "again");
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->channels(), 2);
    EXPECT_EQ(decoded->frequency(), 22050);
    // Samples are 16 bits on both sides, so the round trip must be exact and not merely close.
    EXPECT_EQ(decoded->data(), clip->data());
    EXPECT_NEAR(decoded->length(), 0.5f, 1e-4f);
}

TEST(AudioClip, BadBytesGiveNoClipAndALogLine) {
    auto wave = EncodeWav(*Tone(0.1f));
    // Sixty bytes cut the wave off long before its end, as 0.1 s at 8000 Hz has 1600 bytes of
    // samples alone.
    std::vector<std::uint8_t> truncated(wave.begin(), wave.begin() + 60);
    std::vector<std::uint8_t> brokenOgg = {'O', 'g', 'g', 'S', 0, 1, 2, 3};
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
    };
    for (const Case& c : {Case{"empty", {}}, Case{"text", {'h', 'e', 'l', 'l', 'o'}}, Case{"truncated", truncated},
                          Case{"broken ogg", brokenOgg}}) {
        testing_support::CapturedLog log;
        EXPECT_EQ(AudioClip::Decode(c.bytes, c.name), nullptr) << c.name;
        EXPECT_TRUE(log.Has(LogChannel::Error, std::string("Cannot decode audio clip ") + c.name)) << c.name;
    }
}

// An Ogg stream of the given pages, each a list of whole packets; the first page is marked
// as the stream's first. Checksums stay zero: the decoder does not check them.
std::vector<std::uint8_t> OggPages(const std::vector<std::vector<std::vector<std::uint8_t>>>& pages) {
    std::vector<std::uint8_t> file;
    for (std::size_t page = 0; page < pages.size(); ++page) {
        std::vector<std::uint8_t> lacing, body;
        for (const auto& packet : pages[page]) {
            // A packet's length is written as a run of 255s closed by a smaller value: 600 gives
            // 255, 255, 90. A length of exactly 510 gives 255, 255, 0, which is why the loop ends
            // on a value below 255 and not when nothing is left.
            for (std::size_t left = packet.size();; left -= 255) {
                lacing.push_back(static_cast<std::uint8_t>(std::min<std::size_t>(left, 255)));
                if (left < 255) break;
            }
            body.insert(body.end(), packet.begin(), packet.end());
        }
        file.insert(file.end(), {'O', 'g', 'g', 'S', 0, static_cast<std::uint8_t>(page == 0 ? 2 : 0)});
        file.insert(file.end(), 8, 0); // granule position
        file.insert(file.end(),
                    {1, 0, 0, 0, static_cast<std::uint8_t>(page), 0, 0, 0, 0, 0, 0, 0}); // serial, sequence, checksum
        // The count of lacing values has a single byte, so a page can hold at most 255 of them.
        // The headers built here need only a few.
        file.push_back(static_cast<std::uint8_t>(lacing.size()));
        file.insert(file.end(), lacing.begin(), lacing.end());
        file.insert(file.end(), body.begin(), body.end());
    }
    return file;
}

// A Vorbis header packet is its type byte, the word "vorbis" and then the body.
std::vector<std::uint8_t> VorbisHeader(std::uint8_t type, std::vector<std::uint8_t> body) {
    std::vector<std::uint8_t> packet = {type, 'v', 'o', 'r', 'b', 'i', 's'};
    packet.insert(packet.end(), body.begin(), body.end());
    return packet;
}

// Packs values lowest bit first, as the setup header is written.
class BitWriter {
public:
    BitWriter& Put(std::uint32_t value, int count) {
        // The bit position carries on from call to call, so a value may begin in the middle of a
        // byte and run into the next. On an empty writer, Put(1, 1) and Put(23, 5) share one byte:
        // 1 + (23 << 1) = 47.
        for (int i = 0; i < count; ++i, ++m_Bit) {
            if (m_Bit % 8 == 0) m_Bytes.push_back(0);
            m_Bytes.back() |= static_cast<std::uint8_t>(((value >> i) & 1) << (m_Bit % 8));
        }
        return *this;
    }
    const std::vector<std::uint8_t>& bytes() const { return m_Bytes; }

private:
    std::vector<std::uint8_t> m_Bytes;
    int m_Bit = 0;
};

TEST(AudioClip, VorbisHeadersThatWouldOverrunTheDecoderAreRefused) {
    // Mono, 8000 Hz, blocks of 256 and 2048 samples.
    const auto identification =
        VorbisHeader(1, {0, 0, 0, 0, 1, 0x40, 0x1F, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xB8, 1});
    // An empty vendor text, no comments and the closing bit: a well-formed header, so that the
    // cases using it get past the comments.
    const auto comments = VorbisHeader(3, {0, 0, 0, 0, 0, 0, 0, 0, 1});
    // One codebook of 65535 dimensions and 16777215 entries, all of length 24, with one
    // lookup value: the decoder would expand it to 4 x 2^40 bytes.
    BitWriter book;
    // The format stores some numbers less one: the 0 in front stands for one codebook, and 23 for
    // a length of 24. The entry count comes again at the end because all entries share that
    // length.
    book.Put(0, 8).Put(0x564342, 24).Put(65535, 16).Put(0xFFFFFF, 24).Put(1, 1).Put(23, 5).Put(0xFFFFFF, 24);
    book.Put(1, 4).Put(0, 32).Put(0, 32).Put(0, 4).Put(0, 1).Put(0, 1);
    const auto setup = VorbisHeader(5, book.bytes());
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
        const char* logged;
    };
    // The first two cases carry a setup header as well, so their streams are not also cut short,
    // and the message must come from the comment header. The last case leaves the setup out on
    // purpose.
    const Case cases[] = {
        {"a vendor text of four gigabytes",
         OggPages({{identification}, {VorbisHeader(3, {0xF0, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 1}), setup}}),
         "the vendor text runs past its header"},
        {"half a billion comments",
         OggPages({{identification}, {VorbisHeader(3, {0, 0, 0, 0, 1, 0, 0, 0x20, 1}), setup}}),
         "more comments than the header holds"},
        {"a codebook too large", OggPages({{identification}, {comments, setup}}),
         "codebook 0: the codebooks pass the limit"},
        {"headers cut short", OggPages({{identification}, {comments}}), "the stream ends inside its headers"},
    };
    for (const Case& c : cases) {
        testing_support::CapturedLog log;
        EXPECT_EQ(AudioClip::Decode(c.bytes, "bomb.ogg"), nullptr) << c.what;
        EXPECT_TRUE(log.Has(LogChannel::Error,
                            std::string("Cannot decode audio clip bomb.ogg: broken Ogg Vorbis headers: ") + c.logged))
            << c.what;
    }
}

class AudioSourceTest : public ::testing::Test {
protected:
    AudioSourceTest() {
        // The silent output is put in place before the source is created, so playback in these
        // tests goes through it from the start.
        AudioOutput::UseSilent();
        source = GameObject::Create("speaker")->AddComponent<AudioSource>();
    }
    testsupport::HeadlessApp app;
    AudioSource* source = nullptr;
};

TEST_F(AudioSourceTest, PlaysForTheClipsLengthOnRealTime) {
    source->set_clip(Tone(1.f));
    source->Play();
    Time::set_timeScale(0); // sound follows real time, not the game's
    app.RunFor(0.5);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.5f, 0.05f);
    // 0.5 s and 0.6 s together pass the clip's one second, so it must have stopped by itself.
    app.RunFor(0.6);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, LoopingClipWrapsAround) {
    source->set_clip(Tone(0.5f));
    source->set_loop(true);
    source->Play();
    app.RunFor(1.2);
    EXPECT_TRUE(source->isPlaying());
    // After 1.2 s two whole rounds of 0.5 s are done, and the position is 0.2 s into the third.
    EXPECT_NEAR(source->time(), 0.2f, 0.05f);
}

TEST_F(AudioSourceTest, PauseHoldsThePositionUntilUnPause) {
    source->set_clip(Tone(1.f));
    source->Play();
    app.RunFor(0.3);
    source->Pause();
    // The position is read after Pause, so the 2 s that follow must not move it at all. They are
    // longer than the clip, which would have ended had it kept running.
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
    // The loop relies on the output numbering its voices from 1 in the order they start: the clip
    // first, then the two one-shots.
    for (int voice = 1; voice <= 3; ++voice) alive += out.IsPlaying(voice);
    EXPECT_EQ(alive, 3);
    source->set_enabled(false);
    // Disabling ends the one-shots along with the main clip, so none of the three voices is left
    // alive.
    for (int voice = 1; voice <= 3; ++voice) EXPECT_FALSE(out.IsAlive(voice));
    // Play on a disabled source does not start anything.
    source->Play();
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, PlayAgainRestartsFromTheBeginning) {
    source->set_clip(Tone(1.f));
    source->Play();
    app.RunFor(0.6);
    source->Play();
    app.RunFor(0.1);
    // Going on from the first Play would give about 0.7 s here.
    EXPECT_NEAR(source->time(), 0.1f, 0.05f);
}

TEST_F(AudioSourceTest, TheSilentOutputNotesStartedClipsOnlyWhileAsked) {
    // The cast to a reference throws if the current output is of another kind, so the test cannot
    // go on with the wrong one.
    auto& out = dynamic_cast<SilentOutput&>(AudioOutput::Current());
    source->PlayOneShot(Tone(0.1f, 1, 8000, "before"));
    out.RecordStarts(true);
    source->set_clip(Tone(1.f, 1, 8000, "music"));
    source->Play();
    source->PlayOneShot(Tone(0.1f, 1, 8000, "click"));
    source->PlayOneShot(Tone(0.1f, 1, 8000, "click"));
    // Names come in starting order, from Play and PlayOneShot alike, and a clip started twice is
    // listed twice.
    EXPECT_EQ(out.TakeStarted(), (std::vector<std::string>{"music", "click", "click"}));
    EXPECT_TRUE(out.TakeStarted().empty()) << "taken clips are forgotten";
    out.RecordStarts(false);
    source->PlayOneShot(Tone(0.1f, 1, 8000, "after"));
    EXPECT_TRUE(out.TakeStarted().empty());
}

} // namespace
} // namespace engine
