#pragma once
// A check of an Ogg Vorbis file's three header packets before the decoder sees them. The
// decoder sizes its tables from counts in these headers and trusts them: a few bytes can ask
// it for gigabytes, or for a size that overflows. Every length must fit the packet it is in,
// and the codebooks together stay within a limit far above what any encoder writes.
#include <cstdint>
#include <span>
#include <string>

namespace engine {

// Empty when the headers are sound; otherwise what is wrong with them.
std::string VorbisHeaderProblem(std::span<const std::uint8_t> file);

} // namespace engine
