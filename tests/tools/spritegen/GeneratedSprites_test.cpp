/*
 * Checks the images that the sprite generator leaves in the build folder. The fixture loads the
 * whole folder into a library, and its tests ask for sprites by name to see that they exist, are
 * not blank, differ from each other and have borders that can stretch. One test takes the names it
 * needs from the task table, so new rewards are covered without a change here. The last test
 * stands apart: it decodes a single PNG of the UI bundle and measures it. Tests are skipped when
 * the build did not produce their images.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace {

const std::string kSpriteFolder = std::string(CHOPROAD_BINARY_DIR) + "/Resources/Sprites";

class GeneratedSprites : public ::testing::Test {
protected:
    void SetUp() override {
        // A skip in SetUp also keeps the test body from running, so no test sees an empty library
        // because the folder is absent.
        if (!std::filesystem::exists(kSpriteFolder)) GTEST_SKIP() << "the sprite generator is not part of this build";
        library_.LoadFolder(kSpriteFolder);
    }

    // Opaque pixels inside a sprite's rectangle: a drawing that came out empty has none.
    static int InkOf(const engine::Sprite& s) {
        int ink = 0;
        // The loops run in texture coordinates from the sprite's own corner, so other sprites on
        // the same texture are not counted.
        for (int y = static_cast<int>(s.rect.y); y < static_cast<int>(s.rect.yMax()); ++y) {
            for (int x = static_cast<int>(s.rect.x); x < static_cast<int>(s.rect.xMax()); ++x) {
                if (s.texture->GetPixel32(x, y).a > 128) ++ink;
            }
        }
        return ink;
    }

    engine::SpriteLibrary library_;
};

TEST_F(GeneratedSprites, EveryNameTheScreensAskForIsDrawn) {
    // The names must match to the letter, including the spaces in "good _" and the spelling of
    // "AggresiveButton", because the lookup is by exact name.
    std::vector<std::string> names = {"Coin",
                                      "LiangCoin",
                                      "AnCoin",
                                      "Coin_GetPanel",
                                      "good _",
                                      "great _",
                                      "Excellent _",
                                      "perfect _",
                                      "LevelComplete",
                                      "SweetsComplete",
                                      "Tap1",
                                      "Tap2",
                                      "use1",
                                      "use2",
                                      "hui",
                                      "Button_ShopPanel",
                                      "Button1_ShopPanel",
                                      "Unlock_ShopPanel",
                                      "Unlock2_ShopPanel",
                                      "AggresiveButton",
                                      "NormalButton",
                                      "on_SettingPanel",
                                      "off_SettingPanel",
                                      "lock",
                                      "use_TaskPanel",
                                      "unuse_TaskPanel",
                                      "Open_TaskPanel",
                                      "Close_TaskPanel",
                                      "LiangGet",
                                      "AnGet",
                                      "Panel",
                                      "White"};
    names.insert(names.end(), {"GetHui", "GetHuiBut", "Get2Hui", "Get2HuiBut", "组 2_SignInPanel", "GET_SignInPanel",
                               "ad_SignInPanel", "组 56_SignInPanel", "7_SignInPanel"});
    // Gives 30 names: each digit plain, dim and in the style of the relife panel.
    for (int i = 0; i <= 9; ++i) {
        for (const char* suffix : {"", "_an", "_RelifePanel"}) names.push_back(std::to_string(i) + suffix);
    }
    for (int i = 1; i <= 5; ++i) names.push_back("JD" + std::to_string(i));
    names.push_back("Vibrate_SettingPanel");
    for (int i = 0; i < 36; ++i) {
        names.push_back("Knife" + std::to_string(i));
        names.push_back("Fruit" + std::to_string(i));
    }
    for (const std::string& name : names) {
        auto sprite = library_.GetSprite(name);
        // Stops at the first missing name, since the next line dereferences the sprite.
        ASSERT_TRUE(sprite) << name;
        // More than a twentieth of the area must be opaque: a sprite of 100 by 100 pixels needs
        // over 500 such pixels. A few stray dots do not pass as a drawing.
        EXPECT_GT(InkOf(*sprite), sprite->rect.width * sprite->rect.height / 20) << name;
    }
}

// A task cell shows its reward as two numbers, reward / 10 and reward % 10, lit or dim ("_an").
TEST_F(GeneratedSprites, EveryTaskRewardInTheTableHasTheNumbersOfItsCell) {
    std::ifstream table(std::string(CHOPROAD_SOURCE_DIR) + "/config/Task.txt");
    std::vector<std::vector<std::string>> rows;
    for (std::string line; std::getline(table, line);) {
        std::vector<std::string> cells;
        std::stringstream split(line);
        for (std::string cell; std::getline(split, cell, '\t');) cells.push_back(cell);
        rows.push_back(std::move(cells));
    }
    // Rows 0 to 2 are the header, so more than three rows means at least one reward is checked. It
    // also makes rows[2] below valid to read.
    ASSERT_GT(rows.size(), 3u);
    const auto& names = rows[2];
    const auto column = std::find(names.begin(), names.end(), "Reward") - names.begin();
    // If no column is called "Reward", the index equals the number of names, and this stops the
    // test before the index is used.
    ASSERT_LT(column, static_cast<long>(names.size()));
    for (std::size_t row = 3; row < rows.size(); ++row) {
        // A row too short for the column or a reward that is no number throws here and fails the
        // test, so a broken row is not passed over.
        const int reward = std::stoi(rows[row].at(static_cast<std::size_t>(column)));
        // Reward 25 asks for "2" and "5", and reward 5 for "0" and "5", each in both styles. A
        // reward of 120 would ask for a sprite named "12", so rewards above 99 need more than the
        // ten digits.
        for (const std::string& number : {std::to_string(reward / 10), std::to_string(reward % 10)})
            for (const char* suffix : {"", "_an"})
                EXPECT_TRUE(library_.GetSprite(number + suffix)) << reward << ": " << number << suffix;
    }
}

TEST_F(GeneratedSprites, ButtonsAndPanelsStretchByTheirBorders) {
    for (const char* name : {"Button_ShopPanel", "Panel", "use_TaskPanel"}) {
        auto sprite = library_.GetSprite(name);
        ASSERT_TRUE(sprite) << name;
        const engine::Vector4& b = sprite->border;
        EXPECT_GT(b.x, 0) << name;
        // The two side borders together must be narrower than the sprite, or no middle part is
        // left to stretch: borders of 20 and 20 leave 20 pixels of a width of 60. The next check
        // does the same for the height.
        EXPECT_LT(b.x + b.z, sprite->rect.width) << name;
        EXPECT_LT(b.y + b.w, sprite->rect.height) << name;
    }
}

TEST_F(GeneratedSprites, IconsOfDifferentItemsAndWeaponsDiffer) {
    // Copies the pixels relative to the sprite's corner, so two equal drawings compare as equal
    // wherever they lie in their textures.
    auto pixels = [](const engine::Sprite& s) {
        std::vector<engine::Color32> all;
        for (int y = 0; y < static_cast<int>(s.rect.height); ++y) {
            for (int x = 0; x < static_cast<int>(s.rect.width); ++x) {
                all.push_back(s.texture->GetPixel32(static_cast<int>(s.rect.x) + x, static_cast<int>(s.rect.y) + y));
            }
        }
        return all;
    };
    for (const char* prefix : {"Knife", "Fruit"}) {
        // Starts empty for each prefix, so knives are compared only with knives and fruit only
        // with fruit, 630 pairs each. A sprite's place in the list is its number, which the
        // failure message uses.
        std::vector<std::vector<engine::Color32>> seen;
        for (int i = 0; i < 36; ++i) {
            auto sprite = library_.GetSprite(prefix + std::to_string(i));
            ASSERT_TRUE(sprite);
            auto mine = pixels(*sprite);
            for (std::size_t j = 0; j < seen.size(); ++j)
                EXPECT_TRUE(mine != seen[j]) << prefix << i << " looks like " << prefix << j;
            seen.push_back(std::move(mine));
        }
    }
}

// The hand's template pins it at its fingertip (39% across, near the top); a drawing that moved
// the fingertip would point beside the node.
TEST(BundleSprites, TheTutorialHandShipsInTheUiBundleWithItsFingertipWhereItsTemplatePinsIt) {
    const std::filesystem::path file = std::string(CHOPROAD_BINARY_DIR) + "/bundle_sources/ui/GuideHand.png";
    if (!std::filesystem::exists(file)) GTEST_SKIP() << "the bundle sprites are not part of this build";
    std::ifstream in(file, std::ios::binary);
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    engine::Texture2D hand(1, 1);
    ASSERT_TRUE(hand.LoadImage(bytes));
    // left starts past the last column and right before the first, so the first opaque pixel found
    // sets both.
    int top = -1, left = hand.width(), right = -1;
    // Rows count upwards from the bottom of the image, so the last row that matches is the highest
    // one with an opaque pixel.
    for (int y = 0; y < hand.height(); ++y)
        for (int x = 0; x < hand.width(); ++x)
            if (hand.GetPixel32(x, y).a > 128) top = y;
    for (int x = 0; x < hand.width(); ++x)
        if (hand.GetPixel32(x, top).a > 128) {
            left = std::min(left, x);
            right = std::max(right, x);
        }
    // The fingertip is the middle of the opaque pixels in that top row: with a width of 100, left
    // 36 and right 42 give 0.39. Anything from 0.36 to 0.42 passes.
    EXPECT_NEAR((left + right) / 2.0 / hand.width(), 0.39, 0.03);
    EXPECT_NEAR(static_cast<double>(top) / hand.height(), 0.96, 0.03);
}

} // namespace
