// The Ogg Vorbis decoder is a single-file C library; its own warnings are not ours.
#include <cstdlib>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wall"
#pragma GCC diagnostic ignored "-Wextra"
#pragma GCC diagnostic ignored "-Wunused-value"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#pragma GCC diagnostic ignored "-Wsign-compare"
#ifndef __clang__
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
#include <stb_vorbis.h>
#pragma GCC diagnostic pop

#include "engine/audio/AudioClip.h"
#include "engine/audio/VorbisHeaders.h"

namespace engine {

std::shared_ptr<AudioClip> DecodeVorbis(const std::vector<std::uint8_t>& bytes, const std::string& name,
                                        std::string& error) {
    // The decoder takes the length as an int, so a larger size would not survive the cast below.
    if (bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        error = "Ogg Vorbis stream too large";
        return nullptr;
    }
    // Has to come before the decode call, which acts on the counts in these headers.
    if (std::string problem = VorbisHeaderProblem(bytes); !problem.empty()) {
        error = "broken Ogg Vorbis headers: " + problem;
        return nullptr;
    }
    int channels = 0, rate = 0;
    short* output = nullptr;
    int frames = stb_vorbis_decode_memory(bytes.data(), static_cast<int>(bytes.size()), &channels, &rate, &output);
    // A negative count reports failure, and a stream without a single frame is refused as well.
    // output may still be null here, which free accepts.
    if (frames <= 0 || !output) {
        std::free(output);
        error = "broken Ogg Vorbis stream";
        return nullptr;
    }
    // frames counts samples per channel, so 1000 stereo frames copy 2000 interleaved values.
    std::vector<std::int16_t> data(output, output + static_cast<std::size_t>(frames) * channels);
    // The library allocated this buffer and leaves freeing it to the caller; data holds its own
    // copy by now.
    std::free(output);
    return AudioClip::FromSamples(name, std::move(data), channels, rate);
}

} // namespace engine
