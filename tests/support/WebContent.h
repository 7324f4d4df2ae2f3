#pragma once
// Web content for the web request and resource tests: the local HTTP server and image bytes.
#include <string>
#include <vector>

#include "engine/render/Texture.h"
#include "tests/support/LocalHttpServer.h"

namespace testing_support {

inline std::string PngBytes() {
    engine::Texture2D image(3, 2);
    image.SetPixel32(0, 0, engine::Color32{255, 0, 0, 255});
    std::vector<std::uint8_t> png = image.EncodeToPNG();
    return std::string(png.begin(), png.end());
}

} // namespace testing_support
