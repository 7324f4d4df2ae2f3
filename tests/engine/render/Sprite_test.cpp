/*
 * Packs small solid images into atlases on disk, loads them back and checks where each sprite
 * ended up. AtlasBuilder writes a JSON sheet that names its texture, SpriteAtlas reads one sheet,
 * and SpriteLibrary searches all the atlases of a folder. Further tests feed in faulty entries and
 * unreadable sheets: a bad entry costs just that entry, while a bad sheet gives no atlas at all.
 */
#include "engine/render/Sprite.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "tests/support/CapturedLog.h"
#include "tests/support/TempFolder.h"

namespace engine {
namespace {

// A single colour per image makes it easy to tell from one pixel which image a place in the atlas
// belongs to.
Texture2D Solid(int w, int h, Color32 c) {
    Texture2D t(w, h);
    t.Fill(c);
    return t;
}

TEST(SpriteAtlas, WrittenAtlasLoadsBackWithEverySpriteInPlace) {
    testing_support::TempFolder folder;
    AtlasBuilder builder;
    builder.Add("Red", Solid(40, 20, Color32(255, 0, 0, 255)), {0.5f, 0});
    // The optional arguments are the pivot and then the border, and both must survive the trip
    // through the JSON file.
    builder.Add("Green", Solid(300, 30, Color32(0, 255, 0, 255)), {0.5f, 0.5f}, {8, 4, 8, 4});
    builder.Add("Blue", Solid(16, 64, Color32(0, 0, 255, 128)));
    ASSERT_TRUE(builder.Write(folder.Path().string(), "Test"));

    auto atlas = SpriteAtlas::Load(folder / "Test.json");
    ASSERT_TRUE(atlas);
    // Names come back sorted, not in the order they were added.
    EXPECT_EQ(atlas->names(), (std::vector<std::string>{"Blue", "Green", "Red"}));
    struct Expected {
        const char* name;
        float w, h;
        Color32 colour;
    };
    const Expected expected[] = {
        {"Red", 40, 20, {255, 0, 0, 255}}, {"Green", 300, 30, {0, 255, 0, 255}}, {"Blue", 16, 64, {0, 0, 255, 128}}};
    for (const Expected& e : expected) {
        auto sprite = atlas->GetSprite(e.name);
        ASSERT_TRUE(sprite) << e.name;
        EXPECT_EQ(sprite->rect.width, e.w);
        EXPECT_EQ(sprite->rect.height, e.h);
        const Texture2D& t = *sprite->texture;
        // Corners of the rectangle hold the image; just outside it does not.
        EXPECT_EQ(t.GetPixel32(static_cast<int>(sprite->rect.x), static_cast<int>(sprite->rect.y)), e.colour) << e.name;
        // xMax and yMax lie one past the last pixel, hence the - 1. Without it, at xMax, the
        // colour must already differ, so neighbouring sprites don't touch.
        EXPECT_EQ(t.GetPixel32(static_cast<int>(sprite->rect.xMax()) - 1, static_cast<int>(sprite->rect.yMax()) - 1),
                  e.colour);
        EXPECT_NE(t.GetPixel32(static_cast<int>(sprite->rect.xMax()), static_cast<int>(sprite->rect.y)), e.colour);
    }
    const Texture2D& texture = *atlas->GetSprite("Red")->texture;
    // Green alone is 300 wide, which rules out 256. The three widths add up to 356, so one row of
    // 512 can hold them all, and the tallest image is 64 high, well under the 100 checked next.
    EXPECT_EQ(texture.width(), 512) << "the narrowest power of two the images fit";
    EXPECT_LT(texture.height(), 100) << "cut to the rows the images fill";
    EXPECT_EQ(atlas->GetSprite("Red")->pivot, Vector2(0.5f, 0));
    EXPECT_EQ(atlas->GetSprite("Green")->border, Vector4(8, 4, 8, 4));
    EXPECT_EQ(atlas->GetSprite("Missing"), nullptr);
}

TEST(SpriteAtlas, BadEntriesAreSkippedAndTheRestKept) {
    testing_support::CapturedLog log;
    auto texture = std::make_shared<Texture2D>(64, 64);
    // Outside ends at 40 + 32 = 72, past the 64 pixels of the texture. Empty has no width, one
    // entry has no name, and the second Good repeats a name, so the first one's rectangle stays.
    // OddPivot is kept, with the centre in place of the pivot that can't be read.
    nlohmann::json sheet = nlohmann::json::parse(R"({"texture": "t.png", "sprites": [
        {"name": "Good", "x": 0, "y": 0, "w": 32, "h": 32},
        {"name": "Outside", "x": 40, "y": 0, "w": 32, "h": 32},
        {"name": "Empty", "x": 0, "y": 0, "w": 0, "h": 10},
        {"x": 0, "y": 0, "w": 8, "h": 8},
        {"name": "Good", "x": 32, "y": 32, "w": 8, "h": 8},
        {"name": "OddPivot", "x": 0, "y": 0, "w": 8, "h": 8, "pivot": "middle"}]})");
    auto atlas = SpriteAtlas::FromSheet(texture, sheet, "test sheet");
    EXPECT_EQ(atlas->names(), (std::vector<std::string>{"Good", "OddPivot"}));
    EXPECT_EQ(atlas->GetSprite("Good")->rect, Rect(0, 0, 32, 32));
    EXPECT_EQ(atlas->GetSprite("OddPivot")->pivot, Vector2(0.5f, 0.5f));
    EXPECT_TRUE(log.Has(LogChannel::Error, "Outside lies outside"));
    EXPECT_TRUE(log.Has(LogChannel::Warning, "Good named twice"));
}

TEST(SpriteAtlas, SheetsThatCannotBeReadGiveNoAtlas) {
    testing_support::CapturedLog log;
    testing_support::TempFolder folder;
    struct Case {
        const char* file;
        const char* content;
    };
    // In turn: text that doesn't parse, a sheet naming no texture, a texture path leading out of
    // the sheet's folder, and a texture that isn't there. Load answers null for all of them
    // instead of throwing.
    const Case cases[] = {
        {"notjson.json", "{ not json"},
        {"notexture.json", R"({"sprites": []})"},
        {"escape.json", R"({"texture": "../outside.png", "sprites": []})"},
        {"missing.json", R"({"texture": "nothere.png", "sprites": []})"},
    };
    for (const Case& c : cases) EXPECT_EQ(SpriteAtlas::Load(folder.Write(c.file, c.content)), nullptr) << c.file;
    EXPECT_EQ(SpriteAtlas::Load(folder / "absent.json"), nullptr);
}

TEST(SpriteLibrary, FindsSpritesAcrossTheAtlasesOfAFolder) {
    testing_support::TempFolder folder;
    AtlasBuilder first, second;
    first.Add("A", Solid(8, 8, Color32(255, 0, 0, 255)));
    first.Add("Shared", Solid(8, 8, Color32(0, 255, 0, 255)));
    second.Add("B", Solid(8, 8, Color32(0, 0, 255, 255)));
    second.Add("Shared", Solid(8, 8, Color32(0, 0, 0, 255)));
    ASSERT_TRUE(first.Write(folder.Path().string(), "First"));
    ASSERT_TRUE(second.Write(folder.Path().string(), "Second"));
    // A file that doesn't parse must not stop the folder from loading. It isn't counted either, so
    // atlasCount stays at 2.
    folder.Write("Broken.json", "{");
    testing_support::CapturedLog log;
    SpriteLibrary library;
    library.LoadFolder(folder.Path().string());
    EXPECT_EQ(library.atlasCount(), 2);
    ASSERT_TRUE(library.GetSprite("A"));
    ASSERT_TRUE(library.GetSprite("B"));
    // Atlases are searched in name order.
    auto shared = library.GetSprite("Shared");
    // Both atlases have a Shared sprite, green in First and black in Second. Green shows that the
    // first match wins.
    EXPECT_EQ(shared->texture->GetPixel32(static_cast<int>(shared->rect.x), static_cast<int>(shared->rect.y)),
              Color32(0, 255, 0, 255));
    EXPECT_EQ(library.GetSprite("C"), nullptr);
}

TEST(SpriteAtlas, UvRectIsTheRectangleOverTheTextureSize) {
    Sprite s;
    s.texture = std::make_shared<Texture2D>(512, 256);
    s.rect = Rect(256, 0, 256, 256);
    // Position and size are divided by the texture's: x 256 / 512 = 0.5, width 256 / 512 = 0.5,
    // height 256 / 256 = 1.
    EXPECT_EQ(s.uvRect(), Rect(0.5f, 0, 0.5f, 1));
}

} // namespace
} // namespace engine
