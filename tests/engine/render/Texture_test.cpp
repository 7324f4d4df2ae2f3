/*
 * Exercises the pixel side of Texture2D: encoding and decoding images, refusing bad ones,
 * resizing, sampling and setting pixels. Test images come from the class's own encoders, from stb
 * and libpng, from hand-built bytes and from a data file, so decoding isn't checked against its
 * own writer alone. Two rules run through the tests: rows are stored bottom-up while image files
 * start with the top row, and a failed LoadImage leaves the texture as it was and logs an error.
 */
#include "engine/render/Texture.h"

#include <optional>

#include <gtest/gtest.h>
#include <png.h>
#include <stb_image_write.h>

#include "engine/render/FileBytes.h"
#include "tests/support/GLTestContext.h"
#include "tests/support/CapturedLog.h"

namespace engine {
namespace {

// Red follows x and green follows y, so a mirrored or flipped copy can't pass for the original.
// Values stay within a byte up to x = 6 and y = 4 (both 240); a larger pattern would wrap around.
Texture2D Pattern(int w, int h, TextureFormat format) {
    Texture2D t(w, h, format);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            t.SetPixel32(x, y,
                         Color32(static_cast<std::uint8_t>(x * 40), static_cast<std::uint8_t>(y * 60),
                                 static_cast<std::uint8_t>(200 - x * 10), static_cast<std::uint8_t>(255 - y * 50)));
        }
    }
    return t;
}

TEST(Texture2D, PngRoundTripKeepsEveryPixelAndRowOrder) {
    for (TextureFormat format : {TextureFormat::RGBA32, TextureFormat::RGB24}) {
        Texture2D original = Pattern(5, 3, format);
        // Starts at 1 x 1, so the 5 x 3 checked below must come from the file.
        Texture2D decoded(1, 1, format);
        ASSERT_TRUE(decoded.LoadImage(original.EncodeToPNG()));
        ASSERT_EQ(decoded.width(), 5);
        ASSERT_EQ(decoded.height(), 3);
        for (int y = 0; y < 3; ++y) {
            // Comparing through GetPixel32 works for both formats: RGB24 keeps no alpha and reads
            // as 255 on either side.
            for (int x = 0; x < 5; ++x) EXPECT_EQ(decoded.GetPixel32(x, y), original.GetPixel32(x, y)) << x << "," << y;
        }
    }
}

TEST(Texture2D, JpegRoundTripIsCloseAndOpaque) {
    Texture2D flat(16, 16);
    // The alpha of 90 is there to be lost: JPEG has no alpha channel, so the decoded pixel is
    // expected at 255. The colour may be off by 4, as the compression is lossy.
    flat.Fill(Color32(40, 120, 200, 90));
    Texture2D decoded(1, 1);
    ASSERT_TRUE(decoded.LoadImage(flat.EncodeToJPG(95)));
    EXPECT_EQ(decoded.width(), 16);
    EXPECT_TRUE(testing::NearColour(decoded.GetPixel32(8, 8), Color32(40, 120, 200, 255), 4));
}

TEST(Texture2D, BytesThatAreNoImageLeaveTheTextureAsItWas) {
    testing_support::CapturedLog log;
    Texture2D t = Pattern(2, 2, TextureFormat::RGBA32);
    // Nothing at all, bytes of no known format, and the start of a PNG signature that then breaks
    // off. The last one looks right for its first four bytes, so checking those alone isn't
    // enough.
    const std::vector<std::vector<std::uint8_t>> inputs = {{}, {1, 2, 3, 4}, {0x89, 'P', 'N', 'G', 0, 0}};
    for (const auto& bytes : inputs) {
        EXPECT_FALSE(t.LoadImage(bytes));
        EXPECT_EQ(t.width(), 2);
        EXPECT_EQ(t.GetPixel32(1, 1), Pattern(2, 2, TextureFormat::RGBA32).GetPixel32(1, 1));
    }
    EXPECT_TRUE(log.Has(LogChannel::Error, "not an image"));
}

// Found by the asset fuzzer: 48 bytes whose IDAT chunk claims 700 MB, which the decoder would
// set aside before finding the file cut short.
TEST(Texture2D, APngChunkRunningPastTheEndIsRefusedBeforeDecoding) {
    testing_support::CapturedLog log;
    Texture2D t(2, 2);
    EXPECT_FALSE(
        t.LoadImage(ReadFileBytes(std::string(CHOPROAD_TEST_DATA_DIR) + "/fuzz/assets/png-chunk-past-the-end.png")));
    EXPECT_TRUE(log.Has(LogChannel::Error, "a PNG chunk runs past the end of the file"));
    // The size is unchanged, so the refusal came before the texture was touched.
    EXPECT_EQ(t.width(), 2);
}

// A PNG whose header claims `w` x `h`, with an IDAT holding an empty zlib stream.
std::vector<std::uint8_t> PngHeader(std::uint32_t w, std::uint32_t h) {
    std::vector<std::uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // Appends one chunk: the data length as four bytes, high byte first, then the four letters of
    // the type without their terminating zero, the data and the checksum. For the 13 bytes of IHDR
    // the length is written as 0, 0, 0, 13.
    auto chunk = [&](const char* type, std::vector<std::uint8_t> data) {
        for (int shift = 24; shift >= 0; shift -= 8) png.push_back(static_cast<std::uint8_t>(data.size() >> shift));
        png.insert(png.end(), type, type + 4);
        png.insert(png.end(), data.begin(), data.end());
        png.insert(png.end(), 4, 0); // checksum, not checked by the decoder
    };
    std::vector<std::uint8_t> header;
    for (std::uint32_t v : {w, h})
        for (int shift = 24; shift >= 0; shift -= 8) header.push_back(static_cast<std::uint8_t>(v >> shift));
    // Two sizes of four bytes each and these five single bytes make the 13 that an IHDR chunk must
    // have.
    header.insert(header.end(), {8, 6, 0, 0, 0});
    chunk("IHDR", header);
    chunk("IDAT", {0x78, 0x9C, 0x03, 0x00, 0x00, 0x00, 0x00, 0x01});
    chunk("IEND", {});
    return png;
}

TEST(Texture2D, ImagesTooLargeOrOfOtherFormatsAreRefusedBeforeDecoding) {
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
        const char* logged;
    };
    // An 18-byte uncompressed true-colour image header of 65535 x 65535.
    const std::vector<std::uint8_t> otherFormat = {0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 32, 0};
    // The limit is 4096 * 4096 = 16777216 pixels. One more column, 4097 x 4096, gives 16781312 and
    // must be refused. The byte arrays are tiny, so the size has to be judged from what the header
    // claims.
    const Case cases[] = {
        {"a PNG of 16000 x 16000", PngHeader(16000, 16000),
         "image of 16000x16000 is larger than the limit of 16777216 pixels"},
        {"a PNG one pixel past the limit", PngHeader(4097, 4096), "image of 4097x4096 is larger than the limit"},
        {"another format", otherFormat, "only PNG and JPEG are read"},
    };
    for (const Case& c : cases) {
        // A fresh log for each case, so a message from an earlier case can't satisfy a later one.
        testing_support::CapturedLog log;
        Texture2D t(2, 2);
        EXPECT_FALSE(t.LoadImage(c.bytes)) << c.what;
        EXPECT_EQ(t.width(), 2) << c.what;
        EXPECT_TRUE(log.Has(LogChannel::Error, c.logged)) << c.what;
    }
}

TEST(Texture2D, GreyPngsDecodeToOpaqueOrTranslucentGrey) {
    // The same four bytes serve both rounds. With one channel the two rows are the greys 10 and
    // 200; with two they are grey 10 with alpha 200 and grey 30 with alpha 40.
    for (int channels : {1, 2}) {
        const std::uint8_t pixels[] = {10, 200, 30, 40}; // top row first: one pixel of one or two channels
        std::vector<std::uint8_t> png;
        // stb hands the file over in pieces through a plain function pointer, so the lambda
        // captures nothing and gets the vector through `out`.
        stbi_write_png_to_func(
            [](void* out, void* data, int size) {
                auto* bytes = static_cast<std::uint8_t*>(data);
                static_cast<std::vector<std::uint8_t>*>(out)->insert(
                    static_cast<std::vector<std::uint8_t>*>(out)->end(), bytes, bytes + size);
            },
            &png, 1, 2, channels, pixels, channels);
        Texture2D t(1, 1);
        ASSERT_TRUE(t.LoadImage(png)) << channels;
        ASSERT_EQ(t.height(), 2);
        // Stored rows run bottom-up: the file's first row is y = 1.
        if (channels == 1) EXPECT_EQ(t.GetPixel32(0, 1), Color32(10, 10, 10, 255));
        else EXPECT_EQ(t.GetPixel32(0, 1), Color32(10, 10, 10, 200));
    }
}

// A 2 x 2 PNG of the given kind written by libpng: `samples` holds the top row first, each
// pixel's samples in the file's order (palette indices, or channels of `bitDepth` bits; below
// 8 bits, whole bytes of packed samples).
struct PngKind {
    const char* what;
    int colourType;
    int bitDepth;
    bool interlaced;
    // Wide enough for 16-bit samples; for smaller depths just the low byte is used.
    std::vector<std::uint16_t> samples;
    std::vector<png_color> palette;
    // One alpha per palette entry, in palette order. Left empty, the file gets no transparency for
    // its palette.
    std::vector<png_byte> paletteAlpha;
    // The one colour that counts as fully transparent, for images without a palette or alpha
    // channel.
    std::optional<png_color_16> colourKey;
    Color32 expected[4]; // top left, top right, bottom left, bottom right
};

// Follows the order libpng asks for: header, then palette and transparency, then png_write_info,
// the rows and the end. Settings made after png_write_info would come too late for the file.
std::vector<std::uint8_t> WritePng(const PngKind& kind) {
    std::vector<std::uint8_t> out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // libpng passes its output to this function, which finds the vector through the pointer
    // registered along with it.
    png_set_write_fn(
        png, &out,
        [](png_structp p, png_bytep data, png_size_t length) {
            auto* bytes = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(p));
            bytes->insert(bytes->end(), data, data + length);
        },
        nullptr);
    png_set_IHDR(png, info, 2, 2, kind.bitDepth, kind.colourType,
                 kind.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_BASE,
                 PNG_FILTER_TYPE_BASE);
    if (!kind.palette.empty()) png_set_PLTE(png, info, kind.palette.data(), static_cast<int>(kind.palette.size()));
    if (!kind.paletteAlpha.empty())
        png_set_tRNS(png, info, kind.paletteAlpha.data(), static_cast<int>(kind.paletteAlpha.size()), nullptr);
    if (kind.colourKey) png_set_tRNS(png, info, nullptr, 0, &*kind.colourKey);
    png_write_info(png, info);
    std::vector<std::uint8_t> rows; // 16-bit samples go high byte first
    for (std::uint16_t sample : kind.samples) {
        // A 16-bit sample 0x1234 becomes 0x12, 0x34. At other depths the sample goes in as one
        // byte.
        if (kind.bitDepth == 16) rows.push_back(static_cast<std::uint8_t>(sample >> 8));
        rows.push_back(static_cast<std::uint8_t>(sample));
    }
    // Every image here has two rows, so half the bytes make one row: 6 of 12 for 8-bit RGB, 1 of 2
    // for packed 4-bit grey. The pointers below are taken once `rows` has stopped growing.
    const std::size_t rowBytes = rows.size() / 2;
    png_bytep rowPointers[] = {rows.data(), rows.data() + rowBytes};
    // Takes the whole image at once, so libpng can make the passes of an interlaced file by
    // itself.
    png_write_image(png, rowPointers);
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return out;
}

TEST(Texture2D, EveryKindOfPngDecodesToRgbaRowsBottomUp) {
    const Color32 red(255, 0, 0, 255), green(0, 255, 0, 255), blue(0, 0, 255, 255);
    const std::vector<png_color> palette = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}};
    // Samples of 16 bits come down to their high byte: 0x80FF becomes 128 and 0x0011 becomes 0.
    // Samples of 4 bits are spread over the full range, so 0x1F holds the pixels 1 and F, read as
    // 0x11 and 0xFF. A pixel equal to the key colour keeps its colour and gets alpha 0.
    const PngKind kinds[] = {
        {"a palette", PNG_COLOR_TYPE_PALETTE, 8, false, {0, 1, 2, 0}, palette, {}, {}, {red, green, blue, red}},
        {"a palette with alpha",
         PNG_COLOR_TYPE_PALETTE,
         8,
         false,
         {0, 1, 2, 0},
         palette,
         {255, 128, 0},
         {},
         {red, Color32(0, 255, 0, 128), Color32(0, 0, 255, 0), red}},
        {"colours with a transparent key",
         PNG_COLOR_TYPE_RGB,
         8,
         false,
         {255, 0, 0, 0, 255, 0, 0, 0, 255, 255, 0, 0},
         {},
         {},
         png_color_16{0, 0, 0, 255, 0},
         {red, green, Color32(0, 0, 255, 0), red}},
        {"16-bit colours with alpha",
         PNG_COLOR_TYPE_RGBA,
         16,
         false,
         {0xFF00, 0x0011, 0, 0xFFFF, 0, 0xFFFF, 0, 0x80FF, 0, 0, 0xFFFF, 0xFFFF, 0x1234, 0x5678, 0x9ABC, 0xDEF0},
         {},
         {},
         {},
         {red, Color32(0, 255, 0, 128), blue, Color32(0x12, 0x56, 0x9A, 0xDE)}},
        {"interlaced colours",
         PNG_COLOR_TYPE_RGB,
         8,
         true,
         {255, 0, 0, 0, 255, 0, 0, 0, 255, 10, 20, 30},
         {},
         {},
         {},
         {red, green, blue, Color32(10, 20, 30, 255)}},
        {"4-bit grey",
         PNG_COLOR_TYPE_GRAY,
         4,
         false,
         {0x1F, 0x80},
         {},
         {},
         {},
         {Color32(0x11, 0x11, 0x11), Color32(0xFF, 0xFF, 0xFF), Color32(0x88, 0x88, 0x88), Color32(0, 0, 0)}},
    };
    for (const PngKind& kind : kinds) {
        Texture2D t(1, 1);
        ASSERT_TRUE(t.LoadImage(WritePng(kind))) << kind.what;
        ASSERT_EQ(t.width(), 2) << kind.what;
        ASSERT_EQ(t.height(), 2) << kind.what;
        // `expected` starts with the top row, which is y = 1 in the texture; the bottom row is y =
        // 0.
        EXPECT_EQ(t.GetPixel32(0, 1), kind.expected[0]) << kind.what;
        EXPECT_EQ(t.GetPixel32(1, 1), kind.expected[1]) << kind.what;
        EXPECT_EQ(t.GetPixel32(0, 0), kind.expected[2]) << kind.what;
        EXPECT_EQ(t.GetPixel32(1, 0), kind.expected[3]) << kind.what;
    }
}

TEST(Texture2D, BilinearResizeBlendsNeighbours) {
    Texture2D t(2, 1);
    t.SetPixel32(0, 0, Color32(0, 0, 0, 255));
    t.SetPixel32(1, 0, Color32(255, 255, 255, 255));
    // New pixels sample at their centres. Pixel 1 falls at 1.5 / 4 * 2 - 0.5 = 0.25 between the
    // old two, giving 0.25 * 255 = 64, and pixel 2 at 0.75, giving 191. Pixels 0 and 3 fall
    // outside the old centres and take the edge colours.
    t.Resize(4, 2);
    ASSERT_EQ(t.width(), 4);
    ASSERT_EQ(t.height(), 2);
    EXPECT_EQ(t.GetPixel32(0, 0).r, 0);
    EXPECT_NEAR(t.GetPixel32(1, 0).r, 64, 1);
    EXPECT_NEAR(t.GetPixel32(2, 1).r, 191, 1);
    EXPECT_EQ(t.GetPixel32(3, 1).r, 255);
}

TEST(Texture2D, BilinearSamplesPastTheEdgesFollowTheWrapMode) {
    Texture2D t(4, 1);
    // Reds of 0, 80, 160 and 240, so the value read tells which texel was sampled.
    for (int x = 0; x < 4; ++x) t.SetPixel32(x, 0, Color32(static_cast<std::uint8_t>(80 * x), 0, 0, 255));
    // The red of the texel centres one before the left edge, the second inside, and one and
    // two past the right edge.
    struct Case {
        TextureWrapMode mode;
        int red[4];
    };
    // Texel 5 shows the difference best: Repeat wraps it to texel 1 (80), Clamp holds it at texel
    // 3 (240), and Mirror counts back from the edge to texel 2 (160). Texel -1 is 3 for Repeat and
    // 0 for the other two.
    for (const Case& c :
         {Case{TextureWrapMode::Repeat, {240, 80, 0, 80}}, Case{TextureWrapMode::Clamp, {0, 80, 240, 240}},
          Case{TextureWrapMode::Mirror, {0, 80, 240, 160}}}) {
        t.set_wrapMode(c.mode);
        // Half a texel is added below to hit the centre, where no neighbour is blended in. Texel
        // -1 is sampled at -0.5 / 4 = -0.125.
        const int texels[4] = {-1, 1, 4, 5};
        for (int i = 0; i < 4; ++i)
            EXPECT_NEAR(t.GetPixelBilinear((texels[i] + 0.5f) / 4, 0.5f).r * 255, c.red[i], 0.5f)
                << static_cast<int>(c.mode) << " at texel " << texels[i];
    }
}

TEST(Texture2D, RefusesPixelListsOfTheWrongSize) {
    testing_support::CapturedLog log;
    Texture2D t(3, 3);
    // A 3 x 3 texture takes exactly 9 pixels. A list of 8 is refused by returning false, not
    // padded.
    EXPECT_FALSE(t.SetPixels32(std::vector<Color32>(8)));
    EXPECT_TRUE(t.SetPixels32(std::vector<Color32>(9, Color32(1, 2, 3, 4))));
    EXPECT_EQ(t.GetPixel32(2, 2), Color32(1, 2, 3, 4));
}

TEST(Texture2D, Rgb24ReadsBackOpaque) {
    Texture2D t(1, 1, TextureFormat::RGB24);
    // The alpha of 0 has nowhere to go in a three-channel format, so the pixel reads back with
    // 255.
    t.SetPixel32(0, 0, Color32(10, 20, 30, 0));
    EXPECT_EQ(t.GetPixel32(0, 0), Color32(10, 20, 30, 255));
}

} // namespace
} // namespace engine
