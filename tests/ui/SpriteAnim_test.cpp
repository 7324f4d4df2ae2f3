/*
 * The tests cover a flip book that steps an image through named sprites on a timer, and a raw
 * image that loads its texture by name over several frames. Both take their pictures from a bundle
 * that the fixture writes and packs afresh, and both are judged by the width of the texture on
 * show. Time passes only through the app's run calls, so a sequence of widths shows exactly which
 * picture was up at which step.
 */
#include "ui/SpriteAnim.h"

#include <fstream>

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "framework/Timer.h"
#include "tests/support/UIScene.h"
#include "tests/support/PackedBundles.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/TempFolder.h"

namespace QX {
namespace {

// A bundle of three pictures told apart by their widths: A 4, B 8, C 16 pixels.
class SpriteAnimTest : public engine::testing::UIScene {
protected:
    // The pictures must be on disk before they are packed, and the index must be in the app's data
    // folder before a component asks for a name.
    void SetUp() override {
        for (auto [name, width] : {std::pair{"A", 4}, {"B", 8}, {"C", 16}}) {
            engine::Texture2D image(width, 4);
            std::vector<std::uint8_t> png = image.EncodeToPNG();
            const std::string path = m_Root / ("Bundles/pictures/" + std::string(name) + ".png");
            std::filesystem::create_directories(std::filesystem::path(path).parent_path());
            std::ofstream(path, std::ios::binary)
                .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
        }
        testing_support::PackAndIndexBundles(m_Root.Path(), app.dataDir());
        m_Canvas = MakeCanvas("Canvas");
    }
    // A missing texture or sprite counts as width 0, which none of the pictures has, so a failed
    // load reads as a wrong number and not as a crash.
    static int WidthOf(const std::shared_ptr<engine::Texture>& texture) { return texture ? texture->width() : 0; }
    static int Shown(engine::Image* image) { return image->sprite() ? WidthOf(image->sprite()->texture) : 0; }

    testing_support::TempFolder m_Root;
    testing_support::CapturedLog m_Log;
    engine::Canvas* m_Canvas = nullptr;
};

TEST_F(SpriteAnimTest, AFlipBookStepsThroughItsFramesFromTheOneAfterItsIndex) {
    engine::Image* image = MakeImage(*m_Canvas, "Book", {0, 0}, {100, 100});
    auto* anim = image->gameObject().AddComponent<SpriteAnim>();
    EXPECT_EQ(anim->timerID(), 0);
    // The duration is set ahead of the names, because setting the names starts the timer.
    anim->m_Duration = 0.5f;
    anim->set_spriteNames({"A", "B", "C"});
    const int firstTimer = anim->timerID();
    // Takes one sample at once and one after each step. The extra 0.05 seconds put the later
    // samples just behind the timer's ticks, so a rounding error in the frame times cannot decide
    // which picture is seen.
    auto frames = [&](int steps) {
        std::vector<int> seen{Shown(image)};
        app.RunFor(0.05);
        for (int step = 0; step < steps; ++step) {
            app.RunFor(0.5);
            seen.push_back(Shown(image));
        }
        return seen;
    };
    // The index starts at 0 and is advanced before the first picture, so the book opens on B (8),
    // goes on to C (16), wraps to A (4) and ends on C with index 2.
    EXPECT_EQ(frames(4), (std::vector<int>{8, 16, 4, 8, 16}));

    // New names replace the timer (two would step twice at a time); the index goes on,
    // taken modulo the new count: it was 2, so B shows first.
    anim->set_spriteNames({"A", "B"});
    EXPECT_NE(anim->timerID(), firstTimer);
    EXPECT_EQ(frames(3), (std::vector<int>{8, 4, 8, 4}));
    anim->set_spriteNames({"C"});
    // With a single name the index modulo 1 is 0 at every step, so the same picture stays up.
    EXPECT_EQ(frames(2), (std::vector<int>{16, 16, 16}));
    anim->set_spriteNames({});
    EXPECT_EQ(anim->timerID(), 0);
}

TEST_F(SpriteAnimTest, AnAsyncTextureShowsOnlyTheLastNameAskedFor) {
    engine::GameObject* object = engine::GameObject::Create("Picture", &m_Canvas->transform());
    Place(*object, {0, 0}, {100, 100});
    auto* image = object->AddComponent<engine::RawImage>();
    auto* picture = object->AddComponent<AsyncTexture>();
    picture->set_texturePath("A");
    EXPECT_FALSE(image->enabled());
    // The second name arrives while the first is still loading. Ten frames leave time for both, so
    // a late A would show here as width 4 instead of 8.
    picture->set_texturePath("B");
    app.RunFrames(10);
    EXPECT_TRUE(image->enabled());
    EXPECT_EQ(WidthOf(image->texture()), 8);

    // The same name again loads nothing and keeps what is shown.
    picture->set_texturePath("B");
    EXPECT_EQ(WidthOf(image->texture()), 8);
    picture->set_texturePath("");
    EXPECT_FALSE(image->enabled());
    EXPECT_EQ(image->texture(), nullptr);
    // The image was hidden without waiting for a frame; these frames show that no leftover load
    // switches it on again.
    app.RunFrames(5);
    EXPECT_FALSE(image->enabled());

    // A sprite shows at once; a later load of the path replaces it.
    auto sprite = std::make_shared<engine::Sprite>();
    // A width of 32 belongs to none of the bundled pictures, so it can come only from this sprite.
    sprite->texture = std::make_shared<engine::Texture2D>(32, 4);
    picture->set_sprite(sprite);
    EXPECT_TRUE(image->enabled());
    EXPECT_EQ(WidthOf(image->texture()), 32);
    picture->set_texturePath("C");
    app.RunFrames(10);
    EXPECT_EQ(WidthOf(image->texture()), 16);
}

} // namespace
} // namespace QX
