/*
 * The tests run the image and camera effects on a real canvas and judge them in two ways: by the
 * values the component hands to its material or mesh, and by the mean colour of small patches of
 * the drawn screen. Each test builds its object, adds the effect component, lets the app run for a
 * known time and then reads the result. What the effect reads on being added, such as the sprite,
 * has to be in place before the component is.
 */
#include "ui/ShaderEffects.h"

#include "engine/render/BuiltinShaders.h"
#include "engine/render/Sprite.h"
#include "tests/ui/EffectScreen.h"

namespace QX::testeffects {
namespace {

using engine::Color32;

// The white sprite leaves the colour of the image to its tint alone, so an unlit grey of 0.3 draws
// as 0.3 * 255 = 76.5, the 77 that the flow light test compares with.
class ShaderEffectsTest : public EffectScreen {
protected:
    static std::shared_ptr<engine::Sprite> WhiteSprite() {
        auto texture = std::make_shared<engine::Texture2D>(8, 8);
        texture->Fill(Color32(255, 255, 255, 255));
        texture->Apply();
        auto sprite = std::make_shared<engine::Sprite>();
        sprite->texture = texture;
        sprite->rect = engine::Rect(0, 0, 8, 8);
        return sprite;
    }
};

TEST_F(ShaderEffectsTest, AFlowLightSweepsABandOfItsColourAcrossTheImage) {
    engine::Canvas* canvas = MakeCanvas("Canvas");
    engine::Image* card = MakeImage(*canvas, "Card", {0, 0}, {600, 600}, engine::Color(0.3f, 0.3f, 0.3f, 1));
    card->set_sprite(WhiteSprite());
    auto* light = card->gameObject().AddComponent<SetFlowLight>();
    // The length of 0.8 is deliberately too long: once the effect runs, both the component and the
    // material are expected to hold 0.5.
    light->stepSpeed = 1;
    light->length = 0.8f;
    ASSERT_TRUE(light->isStart);
    // At one second the band's centre crosses the middle of the image.
    app.RunFor(1);
    EXPECT_FLOAT_EQ(light->length, 0.5f);
    ASSERT_NE(light->imageMat(), nullptr);
    EXPECT_FLOAT_EQ(light->imageMat()->GetFloat("_Lengthlitandlar"), 0.5f);
    // Both patches are 8 pixels square on the same row. The first is centred on (90, 160), the
    // middle of the screen, and the second lies 66 pixels to its left, where the band does not
    // reach at this moment.
    const Color32 band = Mean(86, 156, 8, 8), side = Mean(20, 156, 8, 8);
    EXPECT_GT(band.r, side.r + 60);
    // Red and green rise well above blue, so the band must carry its own colour and not merely
    // brighten the grey.
    EXPECT_GT(band.g, band.b + 60);
    EXPECT_TRUE(engine::testing::NearColour(side, Color32(77, 77, 77, 255), 12));

    // Switched off, the image draws as a plain image again.
    light->set_enabled(false);
    // One frame has to be drawn after the switch, because the patch is read from the drawn screen.
    app.RunFrames(1);
    EXPECT_FALSE(light->isStart);
    EXPECT_TRUE(engine::testing::NearColour(Mean(86, 156, 8, 8), Color32(77, 77, 77, 255), 6));
}

// The sprite is the right half of a 512 x 256 texture, so its share of the width is 256 / 512 =
// 0.5, its share of the height 256 / 256 = 1, and its offset 256 / 512 = 0.5 across and 0 up. No
// frame runs before the checks: the rates are worked out when the component is added, which is why
// the sprite is set first.
TEST_F(ShaderEffectsTest, AFlowLightMapsItsSpriteBackToTheSpritesOwnSquare) {
    engine::Canvas* canvas = MakeCanvas("Canvas");
    engine::Image* card = MakeImage(*canvas, "Card", {0, 0}, {200, 200});
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->texture = std::make_shared<engine::Texture2D>(512, 256);
    sprite->rect = engine::Rect(256, 0, 256, 256);
    card->set_sprite(sprite);
    auto* light = card->gameObject().AddComponent<SetFlowLight>();
    EXPECT_FLOAT_EQ(light->widthRate, 0.5f);
    EXPECT_FLOAT_EQ(light->heightRate, 1);
    EXPECT_FLOAT_EQ(light->xOffsetRate, 0.5f);
    EXPECT_FLOAT_EQ(light->yOffsetRate, 0);
}

TEST_F(ShaderEffectsTest, TheSwitchCoverClosesAndOpensItsRadiusCallingEachCallbackOnce) {
    engine::Canvas* canvas = MakeCanvas("Canvas");
    engine::GameObject* object = engine::GameObject::Create("Cover", &canvas->transform());
    Place(*object, {0, 0}, {720, 1280});
    object->AddComponent<engine::RawImage>()->set_color(engine::Color::black());
    auto* cover = object->AddComponent<SwitchAnimShaderEffect>();
    cover->m_Material = std::make_shared<engine::Material>(engine::Shader::Find(engine::shaders::kCircleSwitch));
    // The counters are compared only at the end, after both fades, so a callback that fires twice
    // or during the other fade shows up as well.
    int closed = 0, opened = 0;
    cover->FadeIn([&] { ++closed; });
    // FadeIn starts from the open radius of 0.46 at once, then shrinks it to -0.1 within the 1.05
    // seconds that follow.
    EXPECT_FLOAT_EQ(cover->radium(), 0.46f);
    app.RunFor(1.05);
    EXPECT_FLOAT_EQ(cover->m_Material->GetFloat("_Radium"), -0.1f);
    // Covered: the centre of the screen is black.
    EXPECT_LT(Brightness(Mean(80, 150, 20, 20)), 10);
    cover->FadeOut([&] { ++opened; });
    // Half way through the opening the radius must lie strictly between its two ends, which rules
    // out a jump.
    app.RunFor(0.5);
    EXPECT_GT(cover->radium(), -0.1f);
    EXPECT_LT(cover->radium(), 0.46f);
    app.RunFor(0.6);
    EXPECT_FLOAT_EQ(cover->m_Material->GetFloat("_Radium"), 0.46f);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(opened, 1);
}

TEST_F(ShaderEffectsTest, TheWaterWaveSpreadsFromTheMomentItIsEnabled) {
    engine::GameObject* eye = engine::GameObject::Create("Eye");
    eye->AddComponent<engine::Camera>();
    // The half second before the component exists tells the two possible clocks apart. Two seconds
    // after enabling, the wave stands at 0.6, or 0.3 per second; counted from the start of the app
    // it would be at 0.3 * 2.5 = 0.75, far outside the tolerance.
    app.RunFor(0.5);
    auto* wave = eye->AddComponent<WaterWaveEffect>();
    wave->shader = engine::Shader::Find(engine::shaders::kWaterWave);
    app.RunFor(2);
    ASSERT_NE(wave->_Material(), nullptr);
    EXPECT_NEAR(wave->_Material()->GetFloat("_curWaveDis"), 0.6f, 0.02f);
    EXPECT_FLOAT_EQ(wave->_Material()->GetFloat("_distanceFactor"), 60);
    // Without a shader there is no material, and the frame still draws.
    wave->shader = nullptr;
    auto* dry = engine::GameObject::Create("Dry")->AddComponent<WaterWaveEffect>();
    EXPECT_EQ(dry->_Material(), nullptr);
}

TEST_F(ShaderEffectsTest, AMeshModifyPutsTheQuadOnItsFourCornersOrLeavesItWithFewer) {
    engine::Canvas* canvas = MakeCanvas("Canvas");
    engine::Image* quad = MakeImage(*canvas, "Quad", {0, 0}, {100, 100});
    auto* modify = quad->gameObject().AddComponent<UIMeshModify>();
    // Three points are one too few for a quad, so the mesh must stay as the image made it: 100
    // units wide about its centre, with the first corner at x = -50.
    modify->m_BindPos = {{-10, -10, 0}, {-20, 30, 0}, {40, 50, 0}};
    app.RunFrames(1);
    const std::vector<engine::UIVertex> plain = quad->vertices().vertices();
    ASSERT_EQ(plain.size(), 4u);
    EXPECT_FLOAT_EQ(plain[0].position.x, -50);

    modify->m_BindPos.push_back({30, -5, 0});
    // Adding to the vector tells the image nothing, so the mesh has to be marked dirty to be
    // rebuilt in the next frame.
    quad->SetVerticesDirty();
    app.RunFrames(1);
    const auto& bent = quad->vertices().vertices();
    ASSERT_EQ(bent.size(), 4u);
    EXPECT_EQ(bent[1].position, (engine::Vector3{-20, 30, 0}));
    // Only the positions move. The texture coordinates stay with their corners, and the two
    // triangles still share the diagonal from 0 to 2.
    EXPECT_EQ(bent[2].uv0, (engine::Vector2{1, 1}));
    EXPECT_EQ(bent[3].uv0, (engine::Vector2{1, 0}));
    EXPECT_EQ(quad->vertices().indices(), (std::vector<std::uint32_t>{0, 1, 2, 0, 2, 3}));
}

} // namespace
} // namespace QX::testeffects
