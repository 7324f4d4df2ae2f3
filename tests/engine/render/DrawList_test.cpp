/*
 * Draws small scenes through RenderDrawList on a real GL context and judges them by the pixels
 * that come back. A test builds materials and a list of items that point to them and to the
 * fixture's meshes, draws the list from a fixed front camera, then reads single pixels. Where a
 * pixel should lie is either worked out by the same CameraView that drew the scene or taken near
 * the middle of the window. The later tests also cover render textures: drawing into them, copying
 * them to the screen and reusing temporary ones.
 */
#include "engine/render/DrawList.h"

#include "engine/render/BuiltinShaders.h"
#include "engine/render/MeshBuilder.h"
#include "tests/support/GLTestContext.h"

namespace engine {
namespace {

// A camera five units behind the origin looking along +z, drawing the whole test window.
ViewSetup FrontView(RenderTexture* target = nullptr) {
    // The camera's size has to follow the target it draws into; with the window's size, a 64 x 32
    // texture would get the aspect of the square window and a stretched picture.
    ViewSetup view;
    view.camera.position = {0, 0, -5};
    view.camera.targetWidth = target ? target->width() : testing::GLTest::kWidth;
    view.camera.targetHeight = target ? target->height() : testing::GLTest::kHeight;
    view.background = Color(0.1f, 0.1f, 0.1f, 1);
    view.target = target;
    return view;
}

// Items hold plain pointers to these meshes, so the meshes live in the fixture and outlast each
// draw. GoogleTest makes a new fixture for each test, so fog switched on in one test does not
// carry over to the next.
class SceneDrawing : public testing::GLTest {
protected:
    Mesh cube_ = MeshBuilder::Box({1, 1, 1});
    Mesh quad_ = MeshBuilder::Quad(2, 2);
    RenderSettings settings_;
};

TEST_F(SceneDrawing, LitCubeShowsWhereTheCameraProjectsIt) {
    Material red(shaders::kLit);
    red.set_color(Color::red());
    const Vector3 places[] = {{1.2f, -0.8f, 0}, {-1.5f, 1, 1}, {0, 0, 3}};
    for (Vector3 place : places) {
        ViewSetup view = FrontView();
        std::vector<DrawItem> items = {{&cube_, 0, &red, Matrix4x4::Translate(place)}};
        RenderDrawList(view, items, settings_);
        Vector3 screen = view.camera.WorldToScreenPoint(place);
        Color32 inside = PixelAt(static_cast<int>(screen.x), static_cast<int>(screen.y));
        // Shading makes the exact red depend on the light, so the test asks only for clearly red
        // and hardly any green.
        EXPECT_GT(inside.r, 60) << place.x;
        EXPECT_LT(inside.g, 20) << place.x;
        // The opposite corner of the view shows only the background.
        int farX = screen.x < kWidth / 2 ? kWidth - 3 : 2, farY = screen.y < kHeight / 2 ? kHeight - 3 : 2;
        // The background of 0.1 is 25.5 of 255, which is stored as 26.
        EXPECT_EQ(PixelAt(farX, farY), Color32(26, 26, 26, 255)) << place.x;
    }
}

TEST_F(SceneDrawing, LinearFogDarkensWithDistance) {
    Material white(shaders::kUnlit);
    settings_.fog = true;
    settings_.fogColor = Color::black();
    settings_.fogStartDistance = 0;
    settings_.fogEndDistance = 20;
    ViewSetup view = FrontView();
    // The cube is one unit wide, so its front face is half a unit nearer than its centre: -1 - 0.5
    // + 5 = 3.5 and 9 - 0.5 + 5 = 13.5 from the camera. The fog takes 3.5 / 20 = 0.175 and 13.5 /
    // 20 = 0.675 of the white. The sideways offsets keep the near cube from covering the far one.
    Vector3 nearPlace{-0.6f, 0, -1}, farPlace{2.5f, 0, 9};
    std::vector<DrawItem> items = {{&cube_, 0, &white, Matrix4x4::Translate(nearPlace)},
                                   {&cube_, 0, &white, Matrix4x4::Translate(farPlace)}};
    RenderDrawList(view, items, settings_);
    auto seen = [&](Vector3 p) {
        Vector3 s = view.camera.WorldToScreenPoint(p);
        return PixelAt(static_cast<int>(s.x), static_cast<int>(s.y));
    };
    Color32 nearPixel = seen(nearPlace), farPixel = seen(farPlace);
    // Front faces at view depths 3.5 and 13.5 of 20: about 82% and 32% of white.
    EXPECT_NEAR(nearPixel.r, 0.825 * 255, 6);
    EXPECT_NEAR(farPixel.r, 0.325 * 255, 6);

    settings_.fog = false;
    RenderDrawList(view, items, settings_);
    EXPECT_EQ(seen(nearPlace), Color32(255, 255, 255, 255));
    EXPECT_EQ(seen(farPlace), Color32(255, 255, 255, 255));
}

TEST_F(SceneDrawing, SortingOrderPutsOneQuadOverAnother) {
    Material red(shaders::kUnlitTransparent), blue(shaders::kUnlitTransparent);
    red.set_color(Color::red());
    blue.set_color(Color::blue());
    struct Case {
        int nearOrder, farOrder;
        Color32 expected;
    };
    const Case cases[] = {
        {0, 1, Color32(0, 0, 255, 255)}, // the far quad's higher order wins
        {1, 0, Color32(255, 0, 0, 255)},
        {0, 0, Color32(255, 0, 0, 255)}, // equal orders: farthest first, so the near one ends on top
    };
    for (const Case& c : cases) {
        ViewSetup view = FrontView();
        std::vector<DrawItem> items = {
            {&quad_, 0, &red, Matrix4x4::Translate({0, 0, 0}), 0, c.nearOrder},
            {&quad_, 0, &blue, Matrix4x4::Translate({0.3f, 0, 2}), 0, c.farOrder},
        };
        RenderDrawList(view, items, settings_);
        // Four pixels right of the middle both quads cover the pixel, so the colour tells which
        // was drawn last.
        EXPECT_EQ(PixelAt(kWidth / 2 + 4, kHeight / 2), c.expected) << c.nearOrder << " " << c.farOrder;
    }
}

TEST_F(SceneDrawing, OpaqueDepthHidesWhatIsBehindWhateverTheListOrder) {
    Material red(shaders::kUnlit), blue(shaders::kUnlit);
    red.set_color(Color::red());
    blue.set_color(Color::blue());
    ViewSetup view = FrontView();
    std::vector<DrawItem> items = {{&cube_, 0, &blue, Matrix4x4::Translate({0, 0, 2})},
                                   {&cube_, 0, &red, Matrix4x4::Translate({0, 0, 0})}};
    RenderDrawList(view, items, settings_);
    EXPECT_EQ(PixelAt(kWidth / 2, kHeight / 2), Color32(255, 0, 0, 255));
    // The first list has the far cube first and this one has it last; the near red cube must win
    // both times, which drawing in list order without a depth test would not give.
    std::swap(items[0], items[1]);
    RenderDrawList(view, items, settings_);
    EXPECT_EQ(PixelAt(kWidth / 2, kHeight / 2), Color32(255, 0, 0, 255));
}

TEST_F(SceneDrawing, RenderTextureRoundTrips) {
    for (RenderTextureFormat format : {RenderTextureFormat::ARGB32, RenderTextureFormat::ARGBHalf}) {
        auto target = RenderTexture::GetTemporary(64, 32, 24, format);
        Material green(shaders::kUnlit);
        green.set_color(Color::green());
        ViewSetup view = FrontView(target.get());
        std::vector<DrawItem> items = {{&cube_, 0, &green, Matrix4x4::Translate({0, 0, 0})}};
        RenderDrawList(view, items, settings_);

        Texture2D read(64, 32, TextureFormat::RGB24);
        // ReadPixels takes its pixels from the active render texture, so the target has to be made
        // active before the read.
        RenderTexture::set_active(target.get());
        read.ReadPixels(Rect(0, 0, 64, 32), 0, 0);
        EXPECT_EQ(read.GetPixel32(32, 16), Color32(0, 255, 0, 255));
        // The corner is compared loosely because 0.1 passes through a different storage format in
        // each round and may round differently.
        EXPECT_TRUE(testing::NearColour(read.GetPixel32(1, 1), Color32(26, 26, 26, 255)));

        // Drawn back onto the screen, the texture shows the same picture, stretched.
        RenderTexture::set_active(nullptr);
        // A null destination stands for the screen. The active texture was cleared first so that
        // PixelAt reads the window and not the target.
        Blit(target, nullptr);
        EXPECT_EQ(PixelAt(kWidth / 2, kHeight / 2), Color32(0, 255, 0, 255));
        EXPECT_TRUE(testing::NearColour(PixelAt(1, 1), Color32(26, 26, 26, 255)));
        RenderTexture::ReleaseTemporary(target);
    }
}

TEST_F(SceneDrawing, TemporaryTexturesAreReusedOnlyOnceReleased) {
    auto a = RenderTexture::GetTemporary(32, 32);
    auto b = RenderTexture::GetTemporary(32, 32);
    EXPECT_NE(a, b);
    RenderTexture::ReleaseTemporary(a);
    // Both textures were in use until the release, so a second request of the same size had to
    // make a new one; now the released one is handed out again.
    EXPECT_EQ(RenderTexture::GetTemporary(32, 32), a);
    EXPECT_NE(RenderTexture::GetTemporary(32, 32, 24), a);
}

TEST_F(SceneDrawing, TextureOffsetShiftsWhatTheSurfaceShows) {
    auto halves = std::make_shared<Texture2D>(2, 1);
    halves->SetPixel32(0, 0, Color32(255, 0, 0, 255));
    halves->SetPixel32(1, 0, Color32(0, 0, 255, 255));
    // Point filtering keeps the two texels from blending, so the samples can be compared with
    // exact colours.
    halves->set_filterMode(FilterMode::Point);
    Material m(shaders::kUnlit);
    m.set_mainTexture(halves);
    ViewSetup view = FrontView();
    std::vector<DrawItem> items = {{&quad_, 0, &m, Matrix4x4::Scale({3, 3, 1})}};
    RenderDrawList(view, items, settings_);
    int leftX = kWidth / 2 - 10, rightX = kWidth / 2 + 10;
    EXPECT_EQ(PixelAt(leftX, kHeight / 2), Color32(255, 0, 0, 255));
    EXPECT_EQ(PixelAt(rightX, kHeight / 2), Color32(0, 0, 255, 255));
    // Half the texture's width is one texel here. The left sample moves from the red texel to the
    // blue one, and the right sample passes the texture's end and wraps round to red.
    m.set_mainTextureOffset({0.5f, 0});
    RenderDrawList(view, items, settings_);
    EXPECT_EQ(PixelAt(leftX, kHeight / 2), Color32(0, 0, 255, 255));
    EXPECT_EQ(PixelAt(rightX, kHeight / 2), Color32(255, 0, 0, 255));
}

} // namespace
} // namespace engine
