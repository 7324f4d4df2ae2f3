/*
 * Checks the geometry and colours that text, images and mesh effects write into their vertices.
 * TextLayout runs the text generator directly and measures character quads, and is skipped when
 * there is no default font. The Graphics tests build objects on a canvas, change a setting, force
 * a canvas update and only then read the vertices, because the mesh is rebuilt in that update.
 * Image vertices are relative to the image's centre, with y pointing up.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "engine/ui/TextGenerator.h"
#include "tests/support/UIScene.h"
#include "tests/support/BareEngine.h"

namespace engine::testing {
namespace {

class TextLayout : public ::testing::Test {
protected:
    // Skipping in SetUp also keeps the test body from running, so the tests can use the font
    // without checking it.
    void SetUp() override {
        if (!Text::DefaultFont(FontStyle::Normal)) GTEST_SKIP() << "no system font";
    }
    // Only font, size and rectangle are set; alignment, wrapping and overflow keep their defaults
    // until a test changes them.
    TextGenerationSettings Settings(Rect rect) {
        TextGenerationSettings s;
        s.font = Text::DefaultFont(FontStyle::Normal);
        s.fontSize = 20;
        s.rect = rect;
        return s;
    }
    // Rebuilds a character's box from its four vertices: 0 gives the left and top, 1 the right, 3
    // the bottom. The index counts source characters, so index 5 starts at vertex 20. It must be
    // below characterCount, as nothing here checks it.
    static Rect QuadOf(const TextGenerator& g, int index) {
        const UIVertex* v = &g.verts()[static_cast<std::size_t>(index) * 4];
        return Rect(v[0].position.x, v[3].position.y, v[1].position.x - v[0].position.x,
                    v[0].position.y - v[3].position.y);
    }
    // Being a member, it is built before SetUp asks for the font and lives until the test is over.
    testsupport::BareEngine running_;
};

TEST_F(TextLayout, FourVerticesPerSourceCharacterWithColourTags) {
    std::string text = "a<color=#FF000080>b c</color>\nd";
    TextGenerator g;
    ASSERT_TRUE(g.Populate(text, Settings(Rect(0, 0, 500, 200))));
    // The count includes tag characters and the line break, so a position found in the source
    // string is also a quad index.
    EXPECT_EQ(g.characterCount(), static_cast<int>(text.size()));
    EXPECT_EQ(g.lineCount(), 2);
    int b = static_cast<int>(text.find('b'));
    // The tag's last two hex digits are the alpha: 80 is 128.
    EXPECT_EQ(g.verts()[static_cast<std::size_t>(b) * 4].color, Color32(255, 0, 0, 128));
    EXPECT_EQ(g.verts()[0].color, Color32(255, 255, 255, 255));
    int d = static_cast<int>(text.find('d'));
    // After the closing tag the colour returns to the default white.
    EXPECT_EQ(g.verts()[static_cast<std::size_t>(d) * 4].color, Color32(255, 255, 255, 255));
    // Tags and spaces take no room; visible letters do; 'd' is on the second line.
    EXPECT_EQ(QuadOf(g, 1).width, 0);
    EXPECT_GT(QuadOf(g, b).width, 0);
    // With y pointing up, a lower line has its top edge below the bottom edge of the line before.
    EXPECT_LT(QuadOf(g, d).yMax(), QuadOf(g, 0).yMin());
}

// The four strings have too few digits, digits that are not hex, a closing tag with nothing open,
// and a tag that never ends. Index 0 is the '<' in each, and a quad with width there means it was
// laid out as plain text.
TEST_F(TextLayout, MalformedTagsShowAsText) {
    for (std::string text : {"<color=#12>x", "<color=#GGGGGG>x", "</color>x", "<color=#FFFFFF"}) {
        SCOPED_TRACE(text);
        TextGenerator g;
        ASSERT_TRUE(g.Populate(text, Settings(Rect(0, 0, 900, 100))));
        EXPECT_GT(QuadOf(g, 0).width, 0) << "the '<' is drawn";
    }
}

TEST_F(TextLayout, WrapAlignAndTruncate) {
    TextGenerationSettings s = Settings(Rect(0, 0, 120, 1000));
    float wordWidth = TextGenerator::GetPreferredWidth("wwww", s);
    // Three words wider than 40 cannot share a line of 120, so the text has to wrap.
    ASSERT_GT(wordWidth, 40);
    TextGenerator g;
    g.Populate("wwww wwww wwww", s);
    EXPECT_EQ(g.lineCount(), 3);
    s.alignment = TextAnchor::UpperRight;
    g.Populate("wwww", s);
    // The tolerance is there because a glyph's quad need not reach the edge of the space it takes
    // up.
    EXPECT_NEAR(QuadOf(g, 3).xMax(), 120, 4);
    s.alignment = TextAnchor::MiddleCenter;
    g.Populate("wwww", s);
    // The middle between the first and last quad is compared with half the width, 120 / 2 = 60.
    EXPECT_NEAR((QuadOf(g, 0).xMin() + QuadOf(g, 3).xMax()) / 2, 60, 4);
    // One line's height shows one line; the rest are kept as empty quads.
    float lineHeight = TextGenerator::GetPreferredHeight("w", s);
    s.rect = Rect(0, 0, 120, lineHeight * 1.5f);
    g.Populate("wwww wwww wwww", s);
    EXPECT_EQ(g.visibleLineCount(), 1);
    // "wwww " fills indices 0 to 4, so 5 is the first letter of the second word, on a line that
    // was cut.
    EXPECT_EQ(QuadOf(g, 5).width, 0);
    s.verticalOverflow = VerticalWrapMode::Overflow;
    g.Populate("wwww wwww wwww", s);
    EXPECT_EQ(g.visibleLineCount(), 3);
    // Without wrapping one long line overflows the rectangle.
    s.horizontalOverflow = HorizontalWrapMode::Overflow;
    g.Populate("wwww wwww wwww", s);
    EXPECT_EQ(g.lineCount(), 1);
}

using Graphics = UIScene;

// Replaces every colour, as an effect on a graphic's object would.
class Tint : public BaseMeshEffect {
public:
    // Works on the flat triangle list, where corners shared by two triangles are repeated, and
    // hands the list back. The test below finds the tint on vertex 0, so the returned stream takes
    // the place of the earlier mesh.
    void ModifyMesh(VertexHelper& vh) override {
        std::vector<UIVertex> stream;
        vh.GetUIVertexStream(stream);
        for (UIVertex& v : stream) v.color = Color32(1, 2, 3, 4);
        vh.AddUIVertexTriangleStream(stream);
    }
};

TEST_F(Graphics, MeshModifiersRewriteTheTriangles) {
    Canvas* canvas = MakeCanvas("Canvas");
    Image* image = MakeImage(*canvas, "Image", {0, 0}, {100, 50});
    Canvas::ForceUpdateCanvases();
    std::vector<UIVertex> stream;
    image->vertices().GetUIVertexStream(stream);
    // One quad is two triangles of three vertices.
    ASSERT_EQ(stream.size(), 6u);
    // First triangle: bottom left, top left, top right.
    EXPECT_EQ(stream[0].position, Vector3(-50, -25));
    EXPECT_EQ(stream[1].position, Vector3(-50, 25));
    EXPECT_EQ(stream[2].position, Vector3(50, 25));
    auto* tint = image->gameObject().AddComponent<Tint>();
    Canvas::ForceUpdateCanvases();
    EXPECT_EQ(image->vertices().vertices()[0].color, Color32(1, 2, 3, 4));
    // White must return once the effect is off, which shows that the mesh is made afresh from the
    // image and not from the tinted vertices.
    tint->set_enabled(false);
    Canvas::ForceUpdateCanvases();
    EXPECT_EQ(image->vertices().vertices()[0].color, Color32(255, 255, 255, 255));
}

// Halfway, alpha goes from 255 to 55 through 155. Fractions of -1 and 2 act as 0 and 1 and give
// the end colours exactly.
TEST(VertexColours, LerpPerChannelWithTheFractionClamped) {
    Color32 a(0, 100, 200, 255), b(100, 200, 0, 55);
    EXPECT_EQ(LerpColor32(a, b, 0.5f), Color32(50, 150, 100, 155));
    EXPECT_EQ(LerpColor32(a, b, -1), a);
    EXPECT_EQ(LerpColor32(a, b, 2), b);
}

// The area covered by a graphic's triangles.
float Area(const Graphic& graphic) {
    std::vector<UIVertex> s;
    graphic.vertices().GetUIVertexStream(s);
    float area = 0;
    // An empty stream gives an area of 0, and the bound keeps the loop from reading past an
    // incomplete triangle.
    for (std::size_t i = 0; i + 2 < s.size(); i += 3) {
        Vector3 a = s[i + 1].position - s[i].position, b = s[i + 2].position - s[i].position;
        // Half the cross product of two edges; the absolute value keeps triangles of opposite
        // winding from cancelling out.
        area += std::fabs(a.x * b.y - a.y * b.x) / 2;
    }
    return area;
}

TEST_F(Graphics, FilledImagesCoverTheirShare) {
    Canvas* canvas = MakeCanvas("Canvas");
    Image* image = MakeImage(*canvas, "Image", {0, 0}, {200, 100});
    image->set_type(ImageType::Filled);
    struct Case {
        FillMethod method;
        int origin;
        float amount;
    } cases[] = {{FillMethod::Horizontal, 0, 0.5f},
                 {FillMethod::Vertical, 1, 0.25f},
                 {FillMethod::Radial360, 2, 0.375f},
                 {FillMethod::Radial360, 0, 1},
                 {FillMethod::Horizontal, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << static_cast<int>(c.method) << " " << c.amount);
        // One image serves all cases, so method, origin and amount are set every time and nothing
        // carries over from the case before.
        image->set_fillMethod(c.method);
        image->set_fillOrigin(c.origin);
        image->set_fillAmount(c.amount);
        Canvas::ForceUpdateCanvases();
        // The full image covers 20000, so an amount of 0.375 should cover 7500 and an amount of 0
        // nothing.
        EXPECT_NEAR(Area(*image), 200 * 100 * c.amount, 1);
    }
    image->set_fillMethod(FillMethod::Horizontal);
    image->set_fillOrigin(1);
    image->set_fillAmount(0.5f);
    Canvas::ForceUpdateCanvases();
    // Half of 200 filled from the right covers x 0 to 100, which puts the first, left-hand vertex
    // at 0.
    EXPECT_EQ(image->vertices().vertices()[0].position.x, 0) << "filled from the right";
}

TEST_F(Graphics, SlicedImagesKeepTheirBorders) {
    Canvas* canvas = MakeCanvas("Canvas");
    auto sprite = std::make_shared<Sprite>();
    sprite->texture = std::make_shared<Texture2D>(32, 32);
    sprite->rect = Rect(0, 0, 32, 32);
    sprite->border = {8, 8, 8, 8};
    Image* image = MakeImage(*canvas, "Panel", {0, 0}, {200, 100});
    image->set_sprite(sprite);
    image->set_type(ImageType::Sliced);
    Canvas::ForceUpdateCanvases();
    const auto& v = image->vertices().vertices();
    // Nine pieces of four vertices.
    ASSERT_EQ(v.size(), 36u);
    // The bottom-left corner piece stays 8 x 8 with the corner of the texture.
    EXPECT_EQ(v[2].position, Vector3(-92, -42));
    EXPECT_EQ(v[2].uv0, Vector2(0.25f, 0.25f));
    // Smaller than its borders: the borders shrink to fit.
    image->rectTransform().set_sizeDelta({8, 8});
    Canvas::ForceUpdateCanvases();
    // Borders of 8 + 8 do not fit in a size of 8, so they are halved to 4 and the inner corner
    // lands at -4 + 4 = 0.
    EXPECT_EQ(image->vertices().vertices()[2].position, Vector3(0, 0));
    // Set to a size unlike the sprite's first, so that 32 x 32 can only come from SetNativeSize.
    image->rectTransform().set_sizeDelta({1, 1});
    image->SetNativeSize();
    EXPECT_EQ(image->rectTransform().sizeDelta(), Vector2(32, 32));
}

// A 64 x 32 sprite is twice as wide as high, so within 100 x 100 it becomes 100 x 50, centred:
// corners at (-50, -25) and (50, 25).
TEST_F(Graphics, PreserveAspectFitsTheSpriteInside) {
    Canvas* canvas = MakeCanvas("Canvas");
    auto sprite = std::make_shared<Sprite>();
    sprite->texture = std::make_shared<Texture2D>(64, 32);
    sprite->rect = Rect(0, 0, 64, 32);
    Image* image = MakeImage(*canvas, "Icon", {0, 0}, {100, 100});
    image->set_sprite(sprite);
    image->set_preserveAspect(true);
    Canvas::ForceUpdateCanvases();
    EXPECT_EQ(image->vertices().vertices()[0].position, Vector3(-50, -25));
    EXPECT_EQ(image->vertices().vertices()[2].position, Vector3(50, 25));
}

TEST_F(Graphics, TextReportsPreferredSizesToTheLayout) {
    if (!Text::DefaultFont(FontStyle::Normal)) GTEST_SKIP() << "no system font";
    Canvas* canvas = MakeCanvas("Canvas");
    GameObject* object = GameObject::Create("Label", &canvas->transform());
    Place(*object, {0, 0}, {1000, 100});
    auto* text = object->AddComponent<Text>();
    text->set_fontSize(30);
    text->set_text("Level 12");
    float one = text->preferredWidth();
    text->set_text("Level 12 Level 12");
    // The longer text holds the first one twice plus a space, hence more than double the width.
    // Both widths are read before any canvas update.
    EXPECT_GT(text->preferredWidth(), 2 * one);
    EXPECT_GT(text->preferredHeight(), 30);
    Canvas::ForceUpdateCanvases();
    // Two times 8 characters and the space between them.
    EXPECT_EQ(text->cachedTextGenerator().characterCount(), 17);
    EXPECT_EQ(text->mainTexture(), text->font()->texture());
}

} // namespace
} // namespace engine::testing
