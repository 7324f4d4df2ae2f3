#pragma once
// PNG files through libpng. Decoding goes straight into the rows a texture stores: bottom-up,
// 8-bit RGBA. Every colour type and depth comes out that way: palettes and transparency keys expanded, 16-bit channels
// cut to their high byte, grey copied to red, green and blue, opaque images with alpha 255.
// Checksums are not checked. The caller has checked the size the header claims.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct DecodedPng {
    int width = 0, height = 0;
    bool hasAlpha = false; // an alpha channel or a transparency key
    std::vector<Color32> pixels;
};

// Nothing, with the reason in `error`, when the bytes are no PNG libpng can read.
std::optional<DecodedPng> DecodePng(const std::vector<std::uint8_t>& bytes, std::string& error);

// Top-down rows of 8-bit RGB (3 channels) or RGBA (4) as a PNG file, compressed for speed
// rather than size (screenshots are written while the game runs). Empty when libpng fails.
std::vector<std::uint8_t> EncodePng(const std::vector<std::uint8_t>& rows, int width, int height, int channels);

} // namespace engine
