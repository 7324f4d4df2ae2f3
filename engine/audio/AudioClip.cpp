/*
 * Converts between sound file bytes and 16-bit interleaved samples. Decode picks a decoder by the
 * leading magic bytes, and DecodeWav gathers the format and data chunks before it converts
 * anything. Decoders report failure by returning null and filling `error`, which Decode logs in
 * one place. EncodeWav writes the reverse: a 44-byte header followed by the samples.
 */
#include "engine/audio/AudioClip.h"

#include <cstring>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Little-endian: 44 AC 00 00 gives 0xAC44, or 44100. The top byte is widened to unsigned first,
// because shifting it by 24 as an int could run into the sign bit.
std::uint32_t Read32(const std::uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (std::uint32_t(p[3]) << 24); }
std::uint16_t Read16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }

void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
void Put16(std::vector<std::uint8_t>& out, std::uint16_t v) {
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}

// Walks the RIFF chunks; every length is checked against the bytes left.
std::shared_ptr<AudioClip> DecodeWav(const std::vector<std::uint8_t>& bytes, const std::string& name,
                                     std::string& error) {
    // Skips "RIFF", the overall size and "WAVE"; Decode has made sure that these 12 bytes exist.
    std::size_t pos = 12;
    int channels = 0, frequency = 0, bits = 0, format = 0;
    const std::uint8_t* samples = nullptr;
    std::size_t sampleBytes = 0;
    while (pos + 8 <= bytes.size()) {
        std::uint32_t size = Read32(&bytes[pos + 4]);
        // Compared by subtraction, which cannot wrap: the loop condition guarantees at least 8
        // bytes after pos.
        if (size > bytes.size() - pos - 8) {
            error = "chunk runs past the end";
            return nullptr;
        }
        const std::uint8_t* body = &bytes[pos + 8];
        if (std::memcmp(&bytes[pos], "fmt ", 4) == 0 && size >= 16) {
            format = Read16(body);
            channels = Read16(body + 2);
            frequency = static_cast<int>(Read32(body + 4));
            bits = Read16(body + 14);
        } else if (std::memcmp(&bytes[pos], "data", 4) == 0) {
            samples = body;
            sampleBytes = size;
        }
        // Chunks are padded to an even length: a chunk of 5 bytes advances pos by 8 + 5 + 1 = 14.
        pos += 8 + size + (size & 1);
    }
    // Checked after the walk, so the two chunks may come in either order. Format 1 is plain PCM.
    if (format != 1 || (bits != 8 && bits != 16) || channels < 1 || channels > 8 || frequency <= 0 || !samples) {
        error = "not an 8 or 16-bit PCM wave";
        return nullptr;
    }
    std::vector<std::int16_t> data;
    if (bits == 16) {
        data.resize(sampleBytes / 2);
        for (std::size_t i = 0; i < data.size(); ++i) data[i] = static_cast<std::int16_t>(Read16(samples + 2 * i));
    } else {
        data.resize(sampleBytes);
        // 8-bit samples are unsigned with silence at 128, so 128 becomes 0, 0 becomes -32768 and
        // 255 becomes 32512.
        for (std::size_t i = 0; i < data.size(); ++i) data[i] = static_cast<std::int16_t>((samples[i] - 128) << 8);
    }
    // Drops an incomplete last frame: 7 samples in stereo become 6.
    data.resize(data.size() - data.size() % channels);
    return AudioClip::FromSamples(name, std::move(data), channels, frequency);
}

} // namespace

std::shared_ptr<AudioClip> DecodeVorbis(const std::vector<std::uint8_t>& bytes, const std::string& name,
                                        std::string& error);

std::shared_ptr<AudioClip> AudioClip::FromSamples(std::string name, std::vector<std::int16_t> interleaved, int channels,
                                                  int frequency) {
    if (channels < 1 || frequency <= 0) return nullptr;
    return std::shared_ptr<AudioClip>(new AudioClip(std::move(name), std::move(interleaved), channels, frequency));
}

std::shared_ptr<AudioClip> AudioClip::Decode(const std::vector<std::uint8_t>& bytes, std::string name) {
    // This text stays in place when neither signature matches; a decoder that fails replaces it
    // with its own.
    std::string error = "unknown sound format";
    std::shared_ptr<AudioClip> clip;
    if (bytes.size() >= 12 && std::memcmp(bytes.data(), "RIFF", 4) == 0 && std::memcmp(&bytes[8], "WAVE", 4) == 0) {
        clip = DecodeWav(bytes, name, error);
    } else if (bytes.size() >= 4 && std::memcmp(bytes.data(), "OggS", 4) == 0) {
        clip = DecodeVorbis(bytes, name, error);
    }
    if (!clip) EngineLog::Error("Cannot decode audio clip " + name + ": " + error);
    return clip;
}

std::vector<std::uint8_t> EncodeWav(const AudioClip& clip) {
    std::vector<std::uint8_t> out;
    std::uint32_t dataBytes = static_cast<std::uint32_t>(clip.data().size() * 2);
    out.insert(out.end(), {'R', 'I', 'F', 'F'});
    // The RIFF size leaves out its own 8-byte header: 4 for "WAVE", 24 for the format chunk and 8
    // for the data header make 36.
    Put32(out, 36 + dataBytes);
    out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    Put32(out, 16);
    Put16(out, 1);
    Put16(out, static_cast<std::uint16_t>(clip.channels()));
    Put32(out, static_cast<std::uint32_t>(clip.frequency()));
    // Bytes per second, then bytes per frame: 44100 Hz stereo gives 176400 and 4.
    Put32(out, static_cast<std::uint32_t>(clip.frequency() * clip.channels() * 2));
    Put16(out, static_cast<std::uint16_t>(clip.channels() * 2));
    Put16(out, 16);
    out.insert(out.end(), {'d', 'a', 't', 'a'});
    Put32(out, dataBytes);
    for (std::int16_t s : clip.data()) Put16(out, static_cast<std::uint16_t>(s));
    return out;
}

} // namespace engine
