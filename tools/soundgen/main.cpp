// Writes the game's sounds and music as WAV files: chops, clicks, bells, whooshes,
// arpeggios and five music loops, all synthesised, so nothing is downloaded.
// Usage: soundgen OUTPUT_DIR
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace {

// Samples per second. It turns seconds into sample counts throughout and is also passed on with
// the finished clips, so pitch and length stay right together.
constexpr int kRate = 22050;
constexpr float kTau = 6.28318530718f;

using Samples = std::vector<float>;

// The fraction of a sample is dropped: 0.05 s gives 1102 samples, not 1102.5.
Samples Silence(float seconds) { return Samples(static_cast<std::size_t>(seconds * kRate), 0.f); }

// Adds one sound onto another, starting at a time in seconds that must not be negative. The target
// grows with silence when the added sound runs past its end, so callers can start from an empty
// buffer. Sums may exceed 1; Quantise scales them down later.
void MixInto(Samples& out, const Samples& in, float at, float gain = 1.f) {
    std::size_t start = static_cast<std::size_t>(at * kRate);
    if (out.size() < start + in.size()) out.resize(start + in.size(), 0.f);
    for (std::size_t i = 0; i < in.size(); ++i) out[start + i] += in[i] * gain;
}

// Rises in a straight line from 0 to 1 during the attack, then falls to about 37% with every
// further decay time. An attack of 0 is never divided by, since t starts at 0.
float Envelope(float t, float attack, float decay) { return t < attack ? t / attack : std::exp(-(t - attack) / decay); }

// Equal temperament around note 69 at 440 Hz: 12 notes up doubles the frequency, so 81 gives 880.
float Frequency(int midiNote) { return 440.f * std::pow(2.f, (midiNote - 69) / 12.f); }

// A tone with a soft attack and exponential decay; shape 0 sine, 1 triangle, 2 square-ish.
Samples Tone(float frequency, float seconds, float decay, int shape = 0, float attack = 0.005f) {
    Samples s = Silence(seconds);
    for (std::size_t i = 0; i < s.size(); ++i) {
        float t = static_cast<float>(i) / kRate;
        // The position within the current cycle, from 0 up to 1. The triangle is computed from it
        // directly: 1 at phase 0, down to -1 at 0.5 and back.
        float phase = std::fmod(frequency * t, 1.f);
        float wave = shape == 0   ? std::sin(kTau * phase)
                     : shape == 1 ? 4.f * std::fabs(phase - 0.5f) - 1.f
                                  : std::tanh(3.f * std::sin(kTau * phase)) * 0.6f;
        s[i] = wave * Envelope(t, attack, decay);
    }
    return s;
}

// Noise through a one-pole low-pass; cutoff in hertz, optionally sweeping.
Samples Noise(float seconds, float cutoffStart, float cutoffEnd, float attack, float decay, std::uint32_t seed) {
    // The seed fixes the random sequence, so repeated runs of the same build give the same noise.
    std::mt19937 random(seed);
    std::uniform_real_distribution<float> white(-1.f, 1.f);
    Samples s = Silence(seconds);
    float low = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        float t = static_cast<float>(i) / kRate;
        float cutoff = cutoffStart + (cutoffEnd - cutoffStart) * (t / seconds);
        // The share of the gap to the new random value closed in each sample. At 2500 Hz it is
        // about 0.51; a higher cutoff brings it nearer 1 and lets more treble through. It is
        // worked out per sample because the cutoff may move.
        float k = 1.f - std::exp(-kTau * cutoff / kRate);
        low += k * (white(random) - low);
        s[i] = low * Envelope(t, attack, decay);
    }
    return s;
}

Samples Bell(float frequency, float seconds) {
    Samples s = Silence(seconds);
    // Each row holds a frequency ratio, a gain and a decay in seconds. The ratios above 1 are not
    // whole numbers, which gives the metallic ring, and higher partials are quieter and die away
    // sooner.
    const float partials[][3] = {{1.f, 1.f, 0.5f}, {2.76f, 0.45f, 0.25f}, {5.4f, 0.25f, 0.12f}, {8.93f, 0.12f, 0.06f}};
    for (auto& p : partials) MixInto(s, Tone(frequency * p[0], seconds, p[2], 0, 0.002f), 0, p[1]);
    return s;
}

// Steps are semitones above the root, and may be negative. Notes start one note length apart but
// last three, so they overlap: four notes of 0.05 s make 0.3 s in all. No steps give an empty
// sound.
Samples Arpeggio(int root, std::vector<int> steps, float noteLength, int shape) {
    Samples s;
    for (std::size_t i = 0; i < steps.size(); ++i)
        MixInto(s, Tone(Frequency(root + steps[i]), noteLength * 3, noteLength * 1.2f, shape), noteLength * i, 0.6f);
    return s;
}

// A burst of noise sweeping down to 600 Hz over a short low tone. The index raises both the
// starting cutoff and the pitch, and changes the seed, so the variants differ. Index 2 at
// brightness 0.8 starts at 2800 Hz with a 244 Hz tone.
Samples Chop(int index, float brightness) {
    Samples s = Noise(0.12f, 2500.f * brightness + index * 400.f, 600.f, 0.001f, 0.025f, 11 + index);
    MixInto(s, Tone(180.f + 40.f * index * brightness, 0.08f, 0.02f, 1), 0, 0.5f);
    return s;
}

// Filled by position in main, so the order of the fields matters.
struct Mood {
    int root;
    // Semitones above the root within one octave. It must not be empty, because its size is a
    // divisor in Music.
    std::vector<int> scale;
    std::vector<int> chords; // scale degrees, one chord per bar
    float beatsPerMinute;
    int melodyShape;
    std::uint32_t seed;
};

// Bass on the beat, chord pads and a light melody over eight bars of four beats.
Samples Music(const Mood& mood) {
    float beat = 60.f / mood.beatsPerMinute;
    int bars = static_cast<int>(mood.chords.size());
    Samples s = Silence(bars * 4 * beat);
    std::mt19937 random(mood.seed);
    // Turns a scale degree into a MIDI note, with degrees beyond the scale wrapping into other
    // octaves. Plain division rounds towards zero, so negative degrees are shifted first. In a
    // seven-note scale starting 0, 2, 4, degree 9 is octave 1, index 2, or root + 16; degree -1 is
    // octave -1, index 6.
    auto note = [&](int degree) {
        int size = static_cast<int>(mood.scale.size());
        int octave = degree >= 0 ? degree / size : (degree - size + 1) / size;
        return mood.root + mood.scale[((degree % size) + size) % size] + 12 * octave;
    };
    for (int bar = 0; bar < bars; ++bar) {
        int chord = mood.chords[bar];
        float barStart = bar * 4 * beat;
        // Every other scale degree from the chord's own: 0, 4 and 7 semitones for chord 0 of the
        // major scale.
        for (int k : {0, 2, 4})
            MixInto(s, Tone(Frequency(note(chord + k)), 4 * beat, 2 * beat, 0, 0.08f), barStart, 0.12f);
        for (int b = 0; b < 4; ++b)
            MixInto(s, Tone(Frequency(note(chord) - 12), beat, beat * 0.4f, 1), barStart + b * beat, 0.3f);
        for (int step = 0; step < 8; ++step) {
            // About a third of the half-beat steps stay silent. A rest takes one random number and
            // a note two, so adding or moving a draw changes the rest of the melody.
            if (random() % 3 == 0) continue;
            // Starts seven degrees above the chord, which is one octave in a seven-note scale and
            // more in a five-note one.
            int degree = chord + 7 + static_cast<int>(random() % 5);
            MixInto(s, Tone(Frequency(note(degree)), beat, beat * 0.35f, mood.melodyShape), barStart + step * beat / 2,
                    0.18f);
        }
        MixInto(s, Noise(0.05f, 6000, 3000, 0.001f, 0.01f, mood.seed + bar), barStart, 0.15f);
    }
    // The last melody step can ring half a beat past the final bar and lengthen the buffer.
    // Cutting it back keeps the loop exactly the length of its bars.
    s.resize(static_cast<std::size_t>(bars * 4 * beat * kRate));
    return s;
}

// Scales the loudest sample to the given share of full range, so gains used while mixing set the
// balance within a sound, not its final level. A loudness of 0.35 peaks at about 11468 of 32767.
std::vector<std::int16_t> Quantise(const Samples& s, float loudness) {
    // The tiny starting value keeps the division below defined when a sound is all silence.
    float peak = 1e-6f;
    for (float v : s) peak = std::max(peak, std::fabs(v));
    std::vector<std::int16_t> out(s.size());
    for (std::size_t i = 0; i < s.size(); ++i)
        out[i] = static_cast<std::int16_t>(std::lround(std::clamp(s[i] / peak * loudness, -1.f, 1.f) * 32767.f));
    return out;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: soundgen OUTPUT_DIR\n");
        return 2;
    }
    std::filesystem::path out = argv[1];
    std::filesystem::create_directories(out);

    const std::vector<int> major = {0, 2, 4, 5, 7, 9, 11};
    const std::vector<int> minor = {0, 2, 3, 5, 7, 8, 10};
    std::map<std::string, std::pair<Samples, float>> sounds; // name -> samples, loudness
    // A name used twice replaces the earlier sound.
    auto sound = [&](const std::string& name, Samples s, float loudness = 0.8f) {
        sounds[name] = {std::move(s), loudness};
    };

    for (int i = 0; i < 5; ++i) sound("PsChop_" + std::to_string(i), Chop(i, 1.f));
    // Each combo step starts two semitones higher, with roots from 62 to 70.
    for (int i = 1; i <= 5; ++i) sound("PsCombo" + std::to_string(i), Arpeggio(60 + 2 * i, {0, 4, 7, 12}, 0.05f, 1));
    sound("CutSound", Chop(2, 0.8f));
    sound("buttonSound", Tone(1200.f, 0.06f, 0.012f, 0), 0.5f);
    sound("OpenPanel", Noise(0.3f, 400, 4000, 0.12f, 0.08f, 3), 0.6f);
    sound("ClosePanel", Noise(0.3f, 4000, 400, 0.02f, 0.1f, 4), 0.6f);
    sound("LevelUp", Arpeggio(67, {0, 4, 7, 12, 16}, 0.08f, 0));
    sound("OpenGoldBox", Bell(1568.f, 0.8f));
    sound("RebornSound", Arpeggio(60, {0, 7, 12, 19}, 0.1f, 0));
    sound("TurnTable", Tone(700.f, 0.05f, 0.01f, 2), 0.5f);
    sound("UnlockGet", Arpeggio(72, {0, 4, 7, 12}, 0.07f, 0));
    sound("PillowSound", Noise(0.35f, 800, 200, 0.03f, 0.12f, 5), 0.6f);
    sound("GiftSound", Bell(1318.f, 0.6f));
    sound("CutBounsSound", Tone(220.f, 0.25f, 0.06f, 2));
    sound("BoomSound", Noise(0.8f, 1200, 80, 0.002f, 0.25f, 6), 0.9f);
    sound("DrawWin", Arpeggio(72, {0, 4, 7, 12, 7, 12, 16}, 0.09f, 1));
    sound("JiaziSound", Tone(160.f, 0.3f, 0.05f, 2));
    sound("TaskFinish", Arpeggio(69, {0, 4, 7}, 0.08f, 0));
    sound("GetRewardSound", Arpeggio(65, {0, 4, 7, 12}, 0.08f, 0));
    sound("SuccessSound", Arpeggio(60, {0, 4, 7, 12, 16, 19}, 0.11f, 1));
    sound("FalseSound", Arpeggio(64, {7, 3, 0, -5}, 0.16f, 1));
    sound("LockSound", Tone(330.f, 0.15f, 0.04f, 2), 0.6f);
    sound("Drawin", Tone(880.f, 0.05f, 0.015f, 1), 0.5f);
    sound("StarSound", Bell(2093.f, 0.5f));
    sound("RelifeSound", Arpeggio(62, {0, 5, 9, 12}, 0.09f, 0));
    sound("RefreshTaskSound", Noise(0.2f, 1500, 5000, 0.05f, 0.05f, 7), 0.5f);
    sound("GetGoldSound", Bell(1760.f, 0.5f));
    sound("GoldFlySound", Bell(1976.f, 0.4f));
    sound("JuicerSound", Noise(1.2f, 300, 900, 0.1f, 0.6f, 8), 0.6f);
    sound("GiftBoxSound", Bell(1174.f, 0.7f));
    sound("CartoonSound", Tone(500.f, 0.3f, 0.1f, 1));
    sound("DessertSound", Bell(1046.f, 0.6f));
    sound("SaladSound", Noise(0.4f, 3000, 2000, 0.05f, 0.15f, 9), 0.5f);
    sound("SuccessPanelSunSound", Arpeggio(72, {0, 7, 12, 16, 19, 24}, 0.06f, 0), 0.6f);
    sound("Drop", Tone(300.f, 0.12f, 0.03f, 1));
    sound("Drop2", Noise(0.25f, 900, 300, 0.005f, 0.08f, 10));
    sound("sound3", Arpeggio(67, {0, 4, 7}, 0.1f, 0));

    const float musicLoudness = 0.35f; // under the effects
    sound("BGM", Music({60, major, {0, 5, 3, 4, 0, 5, 3, 4}, 112, 1, 21}), musicLoudness);
    sound("PuddingBGM", Music({65, major, {0, 3, 4, 0, 5, 3, 1, 4}, 132, 0, 22}), musicLoudness);
    sound("ShousiBGM", Music({62, {0, 2, 4, 7, 9}, {0, 3, 1, 4, 0, 3, 2, 4}, 96, 0, 23}), musicLoudness);
    sound("ChocolateBGM", Music({57, minor, {0, 5, 2, 6, 0, 5, 3, 4}, 90, 1, 24}), musicLoudness);
    // The number of chords sets the length, so this loop runs for sixteen bars.
    sound("AggresiveBGM", Music({55, minor, {0, 0, 5, 6, 0, 0, 3, 4, 0, 0, 5, 6, 3, 4, 5, 6}, 150, 2, 25}),
          musicLoudness);

    for (auto& [name, entry] : sounds) {
        // The 1 is the channel count: the samples are mono.
        auto clip = engine::AudioClip::FromSamples(name, Quantise(entry.first, entry.second), 1, kRate);
        std::vector<std::uint8_t> bytes = engine::EncodeWav(*clip);
        std::ofstream file(out / (name + ".wav"), std::ios::binary);
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // Also catches a file that could not be opened, as the stream then stays failed through
        // the write. The run stops here, and files written before it remain.
        if (!file) {
            std::fprintf(stderr, "soundgen: cannot write %s\n", (out / (name + ".wav")).c_str());
            return 1;
        }
    }
    return 0;
}
