/*
 * Checks text handling from bytes to glyphs: decoding UTF-8, laying out and measuring a line, and
 * keeping glyph pictures in a shared atlas texture. Most tests run on the default font, loaded
 * once per test by the fixture, and are skipped when that font is not on the machine. Expected
 * sizes are loose bounds and proportions instead of exact pixels.
 */
#include "engine/render/Font.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/CapturedLog.h"

namespace engine {
namespace {

class FontTest : public ::testing::Test {
protected:
    // The folder is set before Default() looks for the font. Skipping here also keeps the test
    // body from running, so the tests can use font_ without a null check.
    void SetUp() override {
        Font::set_fontFolder(CHOPROAD_FONT_DIR);
        font_ = Font::Default();
        if (!font_) GTEST_SKIP() << "no DejaVu Sans in " << CHOPROAD_FONT_DIR;
    }

    // Sum of the atlas alpha under a glyph's rectangle.
    int InkUnder(const GlyphInfo& g) const {
        const Texture2D& atlas = *font_->texture();
        // The glyph's uv is a fraction of the atlas size. Rounding is needed because the product
        // can land just below a whole texel, and cutting it off would read one column or row too
        // early.
        int x0 = static_cast<int>(std::lround(g.uv.x * atlas.width()));
        int y0 = static_cast<int>(std::lround(g.uv.y * atlas.height()));
        int ink = 0;
        for (int y = 0; y < g.height; ++y) {
            for (int x = 0; x < g.width; ++x) ink += atlas.GetPixel32(x0 + x, y0 + y).a;
        }
        return ink;
    }

    std::shared_ptr<Font> font_;
};

TEST(Utf8, DecodesCodePointsAndReplacesBrokenBytes) {
    struct Case {
        const char* text;
        std::u32string expected;
    };
    // Each byte that cannot be decoded gives one U+FFFD: the cut-off sequence E4 B8 gives two. A
    // valid character after a broken one is kept, as the bracket after C3 shows.
    const Case cases[] = {
        {"a", U"a"},
        {"\xC3\xA9", U"\u00E9"},
        {"\xE4\xB8\xAD!", U"\u4E2D!"},
        {"\xF0\x9F\x98\x80", U"\U0001F600"},
        {"\xE4\xB8", U"\uFFFD\uFFFD"},
        {"\x80x", U"\uFFFDx"},
        {"\xC3(", U"\uFFFD("},
    };
    for (const Case& c : cases) EXPECT_EQ(DecodeUtf8(c.text), c.expected) << c.text;
}

TEST_F(FontTest, LaysOutOneGlyphPerCodePointLeftToRight) {
    LineLayout line = LayoutLine(*font_, "Ab c\xC3\xA9!", 24);
    // The text has seven bytes but six code points, since C3 A9 is the single character U+00E9.
    ASSERT_EQ(line.glyphs.size(), 6u);
    EXPECT_EQ(line.glyphs[2].character, U' ');
    EXPECT_EQ(line.glyphs[2].rect.width, 0);
    EXPECT_GT(line.glyphs[2].advance, 0);
    EXPECT_EQ(line.glyphs[4].character, U'\u00E9');
    for (std::size_t i = 1; i < line.glyphs.size(); ++i)
        EXPECT_GT(line.glyphs[i].rect.x, line.glyphs[i - 1].rect.x) << i;
    float sum = 0;
    for (const PlacedGlyph& g : line.glyphs) sum += g.advance;
    EXPECT_NEAR(line.width, sum, 2.f);
}

TEST_F(FontTest, MeasuresGrowWithSizeAndGlyphWidth) {
    float small = MeasureLine(*font_, "Hello, world", 16), large = MeasureLine(*font_, "Hello, world", 32);
    EXPECT_GT(small, 60);
    EXPECT_NEAR(large / small, 2.f, 0.15f);
    EXPECT_LT(MeasureLine(*font_, "iiii", 24), MeasureLine(*font_, "WWWW", 24));
    EXPECT_EQ(MeasureLine(*font_, "", 24), 0);
}

TEST_F(FontTest, GlyphsSitOnTheBaseline) {
    LineLayout line = LayoutLine(*font_, "Tg", 40);
    const PlacedGlyph& t = line.glyphs[0];
    const PlacedGlyph& g = line.glyphs[1];
    EXPECT_NEAR(t.rect.y, 0, 1);                                // T stands on the baseline
    EXPECT_LT(g.rect.y, -5);                                    // g hangs below it
    EXPECT_NEAR(t.rect.yMax(), font_->Ascender(40) * 0.75f, 6); // capitals reach about 3/4 of the ascent
    EXPECT_GT(font_->LineHeight(40), 40);
    EXPECT_LT(font_->Descender(40), 0);
}

TEST_F(FontTest, AtlasHoldsTheInkOfEachGlyphAndKeepsItWhenGrowing) {
    GlyphInfo a = font_->GetCharacterInfo(U'A', 30);
    int ink = InkUnder(a);
    // The sum counts alpha, so this asks for the worth of at least 20 fully opaque texels.
    EXPECT_GT(ink, 255 * 20);
    int version = font_->atlasVersion();
    // Enough large glyphs to outgrow the first atlas.
    for (int size = 60; size < 140; size += 10) font_->RequestCharactersInTexture("ABCDEFGHIJKLMNOPQRSTUVWXYZ", size);
    EXPECT_NE(font_->atlasVersion(), version);
    // The glyph is looked up again because its uv depends on the atlas size, which has changed.
    // Equal ink shows that its picture survived the move to the larger atlas.
    GlyphInfo again = font_->GetCharacterInfo(U'A', 30);
    EXPECT_EQ(InkUnder(again), ink);
}

TEST_F(FontTest, MissingCharactersStillTakeASlot) {
    EXPECT_FALSE(font_->HasCharacter(U'\uE000'));
    // The bytes EE 80 80 are U+E000. The literal is split before the b because b is a hex digit
    // and would otherwise be read as part of the last escape.
    LineLayout line = LayoutLine(*font_,
                                 "a\xEE\x80\x80"
                                 "b",
                                 20);
    ASSERT_EQ(line.glyphs.size(), 3u);
    EXPECT_GT(line.glyphs[1].advance, 0); // drawn as the font's missing-glyph box
}

TEST_F(FontTest, CjkTextComesFromTheSystemFallbackWhenThereIsOne) {
    bool systemHasCjk = false;
    // Either outcome is valid, so the expectation follows from which candidate files exist on this
    // machine.
    for (const std::string& path : Font::CjkCandidates()) systemHasCjk = systemHasCjk || std::filesystem::exists(path);
    EXPECT_EQ(font_->fallbackCount() > 0, systemHasCjk);
    EXPECT_EQ(font_->HasCharacter(U'\u4E2D'), systemHasCjk);
}

TEST(Font, UnreadableFileIsNoFont) {
    testing_support::CapturedLog log;
    EXPECT_EQ(Font::Load("/nonexistent/font.ttf"), nullptr);
    EXPECT_EQ(Font::Load(__FILE__), nullptr); // a text file
    EXPECT_TRUE(log.Has(LogChannel::Error, "cannot read"));
}

} // namespace
} // namespace engine
