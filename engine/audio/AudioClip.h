#pragma once
// Decoded sound: 16-bit samples, interleaved by channel.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
public:
    // A clip from the bytes of a WAV (PCM 8/16-bit) or Ogg Vorbis file; null, with a log line
    // naming the clip, when the bytes are neither.
    static std::shared_ptr<AudioClip> Decode(const std::vector<std::uint8_t>& bytes, std::string name);
    static std::shared_ptr<AudioClip> FromSamples(std::string name, std::vector<std::int16_t> interleaved, int channels,
                                                  int frequency);

    const std::string& name() const { return name_; }
    int channels() const { return channels_; }
    int frequency() const { return frequency_; }
    // Sample frames (one sample per channel).
    int samples() const { return channels_ ? static_cast<int>(data_.size() / channels_) : 0; }
    float length() const { return frequency_ ? static_cast<float>(samples()) / frequency_ : 0.f; }
    const std::vector<std::int16_t>& data() const { return data_; }

private:
    AudioClip(std::string name, std::vector<std::int16_t> data, int channels, int frequency)
        : name_(std::move(name)), data_(std::move(data)), channels_(channels), frequency_(frequency) {}

    std::string name_;
    std::vector<std::int16_t> data_;
    int channels_ = 0;
    int frequency_ = 0;
};

// The bytes of a 16-bit PCM WAV file holding the clip (for the sound tools and tests).
std::vector<std::uint8_t> EncodeWav(const AudioClip& clip);

} // namespace engine
