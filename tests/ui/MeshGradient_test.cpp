/*
 * Checks two effects that rewrite a graphic's vertices: a vertical colour gradient and a grid that
 * takes the place of an image's quad. The gradient is judged once by the pixels on screen and once
 * by the vertex colours of a text; the grid is judged by its vertices alone. Each test attaches
 * the effect to a graphic and runs frames first, because the vertices and pixels are only read
 * after the graphic has been rebuilt.
 */
#include "ui/MeshGradient.h"

#include "engine/ui/Text.h"
#include "tests/ui/EffectScreen.h"

namespace QX::testeffects {
namespace {

using engine::Color32;

class MeshGradientTest : public EffectScreen {};

TEST_F(MeshGradientTest, AGradientRunsFromTheBottomColourToTheTopOverTheWholeGraphic) {
    engine::Canvas* canvas = MakeCanvas("Canvas");
    MakeImage(*canvas, "Backdrop", {0, 0}, {720, 1280}, engine::Color::black());
    engine::Image* bar = MakeImage(*canvas, "Bar", {0, 0}, {400, 800});
    auto* gradient = bar->gameObject().AddComponent<Gradient>();
    gradient->bottomColor = Color32(0, 0, 255);
    gradient->topColor = Color32(255, 255, 0);
    app.RunFrames(2);
    // The screen shows 180 x 320 pixels of the 720 x 1280 canvas: the bar is 100 x 200 pixels
    // around the centre.
    const Color32 top = Mean(70, 235, 40, 20), middle = Mean(70, 150, 40, 20), bottom = Mean(70, 65, 40, 20);
    // The bar covers y 60 to 260, counted from the bottom of the screen. The top patch is centred
    // on 245, or 0.925 of the way up, so red is about 236 and blue about 19; the bottom patch at
    // 75 mirrors that. The middle patch is centred on 160, exactly halfway.
    EXPECT_GT(top.r, 200);
    EXPECT_LT(top.b, 60);
    EXPECT_LT(bottom.r, 60);
    EXPECT_GT(bottom.b, 200);
    EXPECT_TRUE(engine::testing::NearColour(middle, Color32(128, 128, 128, 255), 24));

    // Replaced, not multiplied: the image's own colour does not show.
    bar->set_color(engine::Color(1, 0, 0, 1));
    app.RunFrames(1);
    // The top is yellow, so its green is high; multiplied by the image's red it would fall to 0.
    EXPECT_GT(Mean(70, 235, 40, 20).g, 200);
}

TEST_F(MeshGradientTest, TheLowerLineOfATextIsDarkerThanTheUpperOne) {
    engine::Canvas* canvas = MakeCanvas("Canvas");
    engine::GameObject* object = engine::GameObject::Create("Words", &canvas->transform());
    Place(*object, {0, 0}, {700, 400});
    auto* text = object->AddComponent<engine::Text>();
    text->set_fontSize(120);
    text->set_text("HHHH\nHHHH");
    auto* gradient = object->AddComponent<Gradient>();
    app.RunFrames(1);
    // Vertices are sorted into lines by the sign of y. Both counts are asserted before they divide
    // the sums.
    float upperSum = 0, lowerSum = 0;
    int upper = 0, lower = 0;
    const auto& vertices = text->vertices().vertices();
    ASSERT_FALSE(vertices.empty());
    for (const engine::UIVertex& v : vertices) {
        (v.position.y > 0 ? upperSum : lowerSum) += v.color.r;
        ++(v.position.y > 0 ? upper : lower);
    }
    ASSERT_GT(upper, 0);
    ASSERT_GT(lower, 0);
    EXPECT_GT(upperSum / static_cast<float>(upper), lowerSum / static_cast<float>(lower) + 60);
    // The extremes are the graphic's own: white at its top, black at its bottom.
    Color32 highest = vertices[0].color, lowest = vertices[0].color;
    float top = vertices[0].position.y, bottom = top;
    for (const engine::UIVertex& v : vertices) {
        // Starting from vertex 0 and accepting ties means that even a text whose first vertex is
        // an extreme gets the right colour.
        if (v.position.y >= top) top = v.position.y, highest = v.color;
        if (v.position.y <= bottom) bottom = v.position.y, lowest = v.color;
    }
    EXPECT_EQ(highest, gradient->topColor);
    EXPECT_EQ(lowest, gradient->bottomColor);
}

TEST_F(MeshGradientTest, TheMeshGridReplacesTheQuadAndDrawsNothingWithoutRows) {
    engine::Canvas* canvas = MakeCanvas("Canvas");
    engine::Image* page = MakeImage(*canvas, "Page", {0, 0}, {400, 400});
    auto* grid = page->gameObject().AddComponent<TestMeshEffect>();
    app.RunFrames(1);
    const auto& vertices = page->vertices().vertices();
    // Six vertices make the two triangles of a grid cell, so 600 stand for 100 cells.
    ASSERT_EQ(vertices.size(), 600u);
    // The grid's texture coordinates run over 0..1 and its corners are the quad's.
    EXPECT_EQ(vertices[0].uv0, (engine::Vector2{0, 0}));
    EXPECT_FLOAT_EQ(vertices[0].position.x, -200);
    // 599 - 3 is 596, the third vertex of the last cell's six (594 to 599): the corner diagonally
    // opposite vertex 0.
    EXPECT_FLOAT_EQ(vertices[599 - 3].position.x, 200);
    EXPECT_FLOAT_EQ(vertices[599 - 3].uv0.y, 1);

    // With no rows the original quad must not come back: the effect leaves the graphic without
    // vertices.
    grid->m_CountY = 0;
    app.RunFrames(1);
    EXPECT_TRUE(page->vertices().vertices().empty());
}

} // namespace
} // namespace QX::testeffects
