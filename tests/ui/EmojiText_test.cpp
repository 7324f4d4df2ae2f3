/*
 * Checks text with inline emoji, first by the mesh it builds and then by the pixels it draws.
 * Words are laid out on a canvas and a frame is run, and the vertices are then grouped into quads,
 * where a second texture coordinate marks the emoji. The tags come from the sheet of the built
 * game, so the platform folders have to point there before the index is reloaded.
 */
#include "ui/EmojiText.h"

#include <algorithm>

#include "tests/support/PlatformFolders.h"
#include "tests/ui/EffectScreen.h"

namespace QX::testeffects {
namespace {

using engine::Color32;

// The sprite generator's emoji sheet of the built game: "[coin]" is the cell at (0, 0).
class EmojiTextTest : public EffectScreen {
protected:
    void SetUp() override {
        const std::string app_dir = std::string(CHOPROAD_BINARY_DIR) + "/app";
        testing_support::UsePlatformFolders(app.dataDir().string(), app_dir + "/StreamingAssets",
                                            app_dir + "/choproad.apk");
        // Reloaded after the folders are set, so that an index read earlier from elsewhere is not
        // used.
        EmojiText::ReloadEmoji();
        EffectScreen::SetUp();
    }
    EmojiText* Make(const std::string& words, int fontSize = 60) {
        engine::Canvas* canvas = MakeCanvas("Canvas");
        engine::GameObject* object = engine::GameObject::Create("Words", &canvas->transform());
        Place(*object, {0, 0}, {700, 300});
        auto* text = object->AddComponent<EmojiText>();
        text->set_fontSize(fontSize);
        // Centred words lie around the middle of the canvas, which the pixel positions in the
        // drawing test count from.
        text->set_alignment(engine::TextAnchor::MiddleCenter);
        text->set_text(words);
        // The mesh is built during a frame, so the vertices can be read only after one has run.
        app.RunFrames(1);
        return text;
    }
    // The quads of the mesh, each as its four stream vertices.
    static std::vector<std::array<engine::UIVertex, 4>> Quads(const EmojiText& text) {
        const auto& v = text.vertices().vertices();
        std::vector<std::array<engine::UIVertex, 4>> quads;
        for (std::size_t i = 0; i + 3 < v.size(); i += 4) quads.push_back({v[i], v[i + 1], v[i + 2], v[i + 3]});
        return quads;
    }
    // Plain glyphs leave this coordinate at zero. The coin's cell also starts at zero, but its
    // inset of 0.25 / 64, about 0.004, keeps its first corner above it.
    static bool IsEmoji(const std::array<engine::UIVertex, 4>& q) { return q[0].uv1.x + q[0].uv1.y > 0; }
    static float Left(const std::array<engine::UIVertex, 4>& q) { return q[0].position.x; }
    // Vertices run from the lower left to the upper left and then to the upper right, so 0 and 2
    // are opposite corners.
    static float Right(const std::array<engine::UIVertex, 4>& q) { return q[2].position.x; }
};

TEST_F(EmojiTextTest, AKnownTagBecomesOneSquareQuadAndTheLineClosesUp) {
    ASSERT_TRUE(EmojiText::EmojiIndex().count("[coin]"));
    EmojiText* text = Make("ab[coin]cd");
    const auto quads = Quads(*text);
    // a, b, the emoji, c, d.
    ASSERT_EQ(quads.size(), 5u);
    EXPECT_FALSE(IsEmoji(quads[1]));
    ASSERT_TRUE(IsEmoji(quads[2]));
    const auto& emoji = quads[2];
    EXPECT_NEAR(Right(emoji) - Left(emoji), emoji[1].position.y - emoji[0].position.y, 1e-3);
    // Inset by 1/64 of the cell inside the coin's cell (0, 0, 0.25).
    EXPECT_NEAR(emoji[0].uv1.x, 0.25f / 64, 1e-5);
    EXPECT_NEAR(emoji[2].uv1.y, 0.25f - 0.25f / 64, 1e-5);
    // c follows the emoji (up to its own side bearing), not the tag's last bracket.
    EXPECT_NEAR(Left(quads[3]), Right(emoji), 8);
    EXPECT_GT(Left(quads[3]), Right(quads[1]));
}

TEST_F(EmojiTextTest, UnknownCodesPlainTextAndOtherCharactersAreNoTags) {
    struct Case {
        const char* words;
        bool richText;
        std::size_t quads;
    };
    // Tags that are not recognised are drawn letter by letter: "a[nope]b" gives 8 quads and
    // "a[co_in]b" 9. "a[co in]b" also has 9 characters, but the space gets no quad.
    for (const Case& c : {Case{"a[nope]b", true, 8}, Case{"a[coin]b", false, 8}, Case{"a[co_in]b", true, 9},
                          Case{"a[co in]b", true, 8}}) {
        EmojiText* text = Make(c.words);
        text->set_supportRichText(c.richText);
        // The text was already built once with its default setting, so the change needs another
        // frame to reach the mesh.
        app.RunFrames(1);
        const auto quads = Quads(*text);
        EXPECT_EQ(quads.size(), c.quads) << c.words;
        EXPECT_TRUE(std::none_of(quads.begin(), quads.end(), IsEmoji)) << c.words;
        engine::Object::Destroy(&text->gameObject());
        app.RunFrames(1);
    }
}

TEST_F(EmojiTextTest, TheEmojiDrawsInItsOwnColoursAmongTheWhiteGlyphs) {
    EmojiText* text = Make("[coin][gift]", 160);
    const auto quads = Quads(*text);
    ASSERT_EQ(quads.size(), 2u);
    // The canvas shows at a quarter: centre of the coin's quad in screen pixels.
    const engine::Vector3 coin = (quads[0][0].position + quads[0][2].position) * 0.5f;
    const engine::Vector3 gift = (quads[1][0].position + quads[1][2].position) * 0.5f;
    // The middle of the canvas is pixel (90, 160) of the 180 x 320 screen. A quad centred at x =
    // -80 would be sampled around pixel 90 - 20 = 70, over a square of 4 pixels.
    const Color32 gold =
        Mean(static_cast<int>(90 + coin.x * 0.25f) - 2, static_cast<int>(160 + coin.y * 0.25f) - 2, 4, 4);
    // The gift is sampled off its centre, about 9 pixels to the left and 6 below.
    const Color32 red =
        Mean(static_cast<int>(90 + gift.x * 0.25f) - 11, static_cast<int>(160 + gift.y * 0.25f) - 8, 4, 4);
    EXPECT_GT(gold.r, 180);
    EXPECT_GT(gold.g, 120);
    // Low blue is what tells the coin from a white glyph, which would pass the two checks above as
    // well.
    EXPECT_LT(gold.b, 120);
    EXPECT_GT(red.r, 150);
    EXPECT_LT(red.g, 100);
}

} // namespace
} // namespace QX::testeffects
