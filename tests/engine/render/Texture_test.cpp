#include "engine/render/Texture.h"

#include <gtest/gtest.h>

#include "tests/engine/render/GLTestContext.h"
#include "tests/support/CapturedLog.h"

namespace engine {
namespace {

Texture2D Pattern(int w, int h, TextureFormat format) {
    Texture2D t(w, h, format);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            t.SetPixel32(x, y, Color32(static_cast<std::uint8_t>(x * 40), static_cast<std::uint8_t>(y * 60),
                                       static_cast<std::uint8_t>(200 - x * 10), static_cast<std::uint8_t>(255 - y * 50)));
        }
    }
    return t;
}

TEST(Texture2D, PngRoundTripKeepsEveryPixelAndRowOrder) {
    for (TextureFormat format : {TextureFormat::RGBA32, TextureFormat::RGB24}) {
        Texture2D original = Pattern(5, 3, format);
        Texture2D decoded(1, 1, format);
        ASSERT_TRUE(decoded.LoadImage(original.EncodeToPNG()));
        ASSERT_EQ(decoded.width(), 5);
        ASSERT_EQ(decoded.height(), 3);
        for (int y = 0; y < 3; ++y) {
            for (int x = 0; x < 5; ++x) EXPECT_EQ(decoded.GetPixel32(x, y), original.GetPixel32(x, y)) << x << "," << y;
        }
    }
}

TEST(Texture2D, JpegRoundTripIsCloseAndOpaque) {
    Texture2D flat(16, 16);
    flat.Fill(Color32(40, 120, 200, 90));
    Texture2D decoded(1, 1);
    ASSERT_TRUE(decoded.LoadImage(flat.EncodeToJPG(95)));
    EXPECT_EQ(decoded.width(), 16);
    EXPECT_TRUE(testing::NearColour(decoded.GetPixel32(8, 8), Color32(40, 120, 200, 255), 4));
}

TEST(Texture2D, BytesThatAreNoImageLeaveTheTextureAsItWas) {
    testing_support::CapturedLog log;
    Texture2D t = Pattern(2, 2, TextureFormat::RGBA32);
    const std::vector<std::vector<std::uint8_t>> inputs = {{}, {1, 2, 3, 4}, {0x89, 'P', 'N', 'G', 0, 0}};
    for (const auto& bytes : inputs) {
        EXPECT_FALSE(t.LoadImage(bytes));
        EXPECT_EQ(t.width(), 2);
        EXPECT_EQ(t.GetPixel32(1, 1), Pattern(2, 2, TextureFormat::RGBA32).GetPixel32(1, 1));
    }
    EXPECT_TRUE(log.Has(LogChannel::Error, "not an image"));
}

TEST(Texture2D, BilinearResizeBlendsNeighbours) {
    Texture2D t(2, 1);
    t.SetPixel32(0, 0, Color32(0, 0, 0, 255));
    t.SetPixel32(1, 0, Color32(255, 255, 255, 255));
    t.Resize(4, 2);
    ASSERT_EQ(t.width(), 4);
    ASSERT_EQ(t.height(), 2);
    EXPECT_EQ(t.GetPixel32(0, 0).r, 0);
    EXPECT_NEAR(t.GetPixel32(1, 0).r, 64, 1);
    EXPECT_NEAR(t.GetPixel32(2, 1).r, 191, 1);
    EXPECT_EQ(t.GetPixel32(3, 1).r, 255);
}

TEST(Texture2D, RefusesPixelListsOfTheWrongSize) {
    testing_support::CapturedLog log;
    Texture2D t(3, 3);
    EXPECT_FALSE(t.SetPixels32(std::vector<Color32>(8)));
    EXPECT_TRUE(t.SetPixels32(std::vector<Color32>(9, Color32(1, 2, 3, 4))));
    EXPECT_EQ(t.GetPixel32(2, 2), Color32(1, 2, 3, 4));
}

TEST(Texture2D, Rgb24ReadsBackOpaque) {
    Texture2D t(1, 1, TextureFormat::RGB24);
    t.SetPixel32(0, 0, Color32(10, 20, 30, 0));
    EXPECT_EQ(t.GetPixel32(0, 0), Color32(10, 20, 30, 255));
}

} // namespace
} // namespace engine
