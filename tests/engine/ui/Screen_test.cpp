#include <memory>

#include <gtest/gtest.h>

#include "engine/render/GLContext.h"
#include "engine/render/RenderPipeline.h"
#include "engine/ui/ImmediateGui.h"
#include "engine/ui/Text.h"
#include "tests/support/GLTestContext.h"
#include "tests/support/UIScene.h"

namespace engine::testing {
namespace {

constexpr int kWidth = 180;
constexpr int kHeight = 320; // a quarter of the reference screen

// Draws a yellow square in the top-left corner over everything, and counts GUI clicks.
class Overlay : public MonoBehaviour {
public:
    int clicks = 0;
    std::shared_ptr<Texture2D> yellow = [] {
        auto t = std::make_shared<Texture2D>(1, 1);
        t->SetPixel32(0, 0, Color32(255, 230, 0));
        t->Apply();
        return t;
    }();

protected:
    void OnGUI() override {
        GUI::DrawTexture(Rect(0, 0, 20, 20), yellow);
        if (GUI::Button(Rect(100, 280, 60, 30), "OK")) ++clicks;
    }
};

class UIScreen : public UIScene {
protected:
    void SetUp() override {
        context = GLContext::CreateHidden(kWidth, kHeight);
        if (!context) GTEST_SKIP() << "no GL context on this machine";
        Screen::SetWindowSize(kWidth, kHeight);
        // Cameras and overlays drawn in the render step, as the render system does.
        app.engine().AddSystem(FrameStep::Render, "draw", [] { RenderPipeline::RenderFrame(); });
    }
    static Color32 At(int x, int y) {
        Texture2D one(1, 1);
        one.ReadPixels(Rect(static_cast<float>(x), static_cast<float>(y), 1, 1), 0, 0);
        return one.GetPixel32(0, 0);
    }
    std::unique_ptr<GLContext> context;
};

std::shared_ptr<Sprite> FramedSprite() {
    // 32 x 32: an 8 px red frame round a green centre.
    auto texture = std::make_shared<Texture2D>(32, 32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            bool frame = x < 8 || y < 8 || x >= 24 || y >= 24;
            texture->SetPixel32(x, y, frame ? Color32(255, 0, 0) : Color32(0, 255, 0));
        }
    texture->set_filterMode(FilterMode::Point);
    texture->Apply();
    auto sprite = std::make_shared<Sprite>();
    sprite->texture = texture;
    sprite->rect = Rect(0, 0, 32, 32);
    sprite->border = {8, 8, 8, 8};
    return sprite;
}

TEST_F(UIScreen, ASmallScreenDrawsItsPartsWhereTheLayoutSays) {
    Canvas* canvas = MakeCanvas("Canvas");
    MakeImage(*canvas, "Backdrop", {0, 0}, {720, 1280}, Color::black());
    // Sliced panel over the top half: 720 x 400 canvas units, 180 x 100 pixels.
    Image* panel = MakeImage(*canvas, "Panel", {0, 400}, {720, 400});
    panel->set_sprite(FramedSprite());
    panel->set_type(ImageType::Sliced);
    // A blue bar filled to one half, in the lower part.
    Image* bar = MakeImage(*canvas, "Bar", {0, -400}, {400, 80}, Color::blue());
    bar->set_type(ImageType::Filled);
    bar->set_fillAmount(0.5f);
    // Large white text in the middle.
    GameObject* label = GameObject::Create("Label", &canvas->transform());
    Place(*label, {0, 0}, {720, 200});
    auto* text = label->AddComponent<Text>();
    text->set_fontSize(120);
    text->set_fontStyle(FontStyle::Bold);
    text->set_alignment(TextAnchor::MiddleCenter);
    text->set_text("HELLO");
    GameObject::Create("Overlay")->AddComponent<Overlay>();
    app.RunFrames(2);

    // The panel: its frame stays 8 canvas units (2 px) wide, the centre is green.
    EXPECT_TRUE(NearColour(At(90, 260), Color32(0, 255, 0, 255)));
    EXPECT_TRUE(NearColour(At(0, 260), Color32(255, 0, 0, 255)));
    EXPECT_TRUE(NearColour(At(4, 260), Color32(0, 255, 0, 255)));
    // The bar (x 40..140 px, y 50..70 px) is blue on its left half only.
    EXPECT_TRUE(NearColour(At(60, 60), Color32(0, 0, 255, 255)));
    EXPECT_TRUE(NearColour(At(120, 60), Color32(0, 0, 0, 255)));
    // The text leaves bright pixels across its middle band, and none far above it.
    int bright = 0;
    for (int y = 145; y < 175; ++y)
        for (int x = 10; x < 170; ++x)
            if (At(x, y).r > 200) ++bright;
    EXPECT_GT(bright, 200);
    EXPECT_LT(bright, 160 * 30);
    EXPECT_TRUE(NearColour(At(90, 195), Color32(0, 0, 0, 255)));
    // The GUI draws over everything.
    EXPECT_TRUE(NearColour(At(5, 315), Color32(255, 230, 0, 255)));
}

TEST_F(UIScreen, ARawImageRepeatsMirrorsOrClampsItsTextureByTheWrapMode) {
    // Two texels: red below, blue above, shown three times over the screen's height.
    auto texture = std::make_shared<Texture2D>(1, 2);
    texture->SetPixel32(0, 0, Color32(255, 0, 0));
    texture->SetPixel32(0, 1, Color32(0, 0, 255));
    texture->set_filterMode(FilterMode::Point);
    texture->Apply();
    Canvas* canvas = MakeCanvas("Canvas");
    GameObject* object = GameObject::Create("Stripes", &canvas->transform());
    Place(*object, {0, 0}, {720, 1280});
    auto* image = object->AddComponent<RawImage>();
    image->set_texture(texture);
    image->set_uvRect({0, 0, 1, 3});
    struct Case {
        TextureWrapMode mode;
        int redBands;
    };
    for (const Case c :
         {Case{TextureWrapMode::Repeat, 3}, Case{TextureWrapMode::Mirror, 2}, Case{TextureWrapMode::Clamp, 1}}) {
        texture->set_wrapMode(c.mode);
        app.RunFrames(1);
        int bands = 0;
        bool inBand = false;
        for (int y = 0; y < kHeight; ++y) {
            const bool red = At(kWidth / 2, y).r > 200;
            if (red && !inBand) ++bands;
            inBand = red;
        }
        EXPECT_EQ(bands, c.redBands) << static_cast<int>(c.mode);
    }
}

TEST_F(UIScreen, GuiButtonsClickOnRelease) {
    auto* overlay = GameObject::Create("Overlay")->AddComponent<Overlay>();
    Vector2 button{130, kHeight - 295.f};
    Press(button);
    EXPECT_EQ(overlay->clicks, 0);
    Release(button);
    EXPECT_EQ(overlay->clicks, 1);
    Press({10, 10});
    Release(button);
    EXPECT_EQ(overlay->clicks, 1) << "a press elsewhere does not count";
}

} // namespace
} // namespace engine::testing
