/*
 * Checks how colours are read, blended and served, from single helpers up to the module.
 * Hexadecimal texts and packed integers become colours, lists of colours become gradients, and a
 * JSON asset becomes the config from which the module answers. The module tests pack a real bundle
 * and register it in the asset index before they reset the module, because the module looks for
 * its asset as soon as it is made. Bad input either throws, or is logged and answered with
 * transparent black or no config, depending on the layer.
 */
#include "ui/ColorModule.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/ui/Image.h"
#include "resources/AssetDataTable.h"
#include "resources/BundlePacker.h"
#include "resources/FileMgr.h"
#include "resources/ResFactory.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/HeadlessApp.h"
#include "tests/support/PlatformFolders.h"
#include "tests/support/TempFolder.h"
#include "ui/AlphaGradient.h"
#include "ui/ColorGradientHelper.h"
#include "ui/CommonPalette.h"
#include "tests/support/PackedBundles.h"

namespace QX {
namespace {

using engine::Color;
using engine::LogChannel;
using testing_support::CapturedLog;
using testing_support::TempFolder;

const Color kBlack{0, 0, 0, 1}, kWhite{1, 1, 1, 1}, kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1};

// Blended channels are floating-point results, so they are compared within a tolerance. The text
// names the failing case.
void ExpectColorNear(const Color& actual, const Color& expected, const std::string& what) {
    EXPECT_NEAR(actual.r, expected.r, 1e-6) << what;
    EXPECT_NEAR(actual.g, expected.g, 1e-6) << what;
    EXPECT_NEAR(actual.b, expected.b, 1e-6) << what;
    EXPECT_NEAR(actual.a, expected.a, 1e-6) << what;
}

std::string ShippedConfigText() {
    return testing_support::ReadWholeFile(std::string(CHOPROAD_TEST_DATA_DIR) +
                                          "/../../Bundles/config/CustomColorConfig.json");
}

TEST(ColorGradientTest, ColoursBlendBetweenNeighboursAlongTheList) {
    const Color grey{0.5f, 0.5f, 0.5f, 1};
    struct Case {
        std::vector<Color> colors;
        float precent;
        Color expected;
    };
    // The list spans 0 to 1 in equal steps. With three colours 0.75 lies at 1.5 steps, halfway
    // from grey to white, which gives 0.75. Alpha blends like the other channels, values outside
    // the range stop at the end colours, and an empty list gives transparent black.
    const std::vector<Case> cases = {
        {{kBlack, kWhite}, 0.25f, {0.25f, 0.25f, 0.25f, 1}},
        {{kBlack, kWhite}, 1.5f, kWhite},
        {{kBlack, kWhite}, 1.0f, kWhite},
        {{kBlack, kWhite}, 0.0f, kBlack},
        {{kBlack, kWhite}, -0.5f, kBlack},
        {{kBlack, grey, kWhite}, 0.75f, {0.75f, 0.75f, 0.75f, 1}},
        {{kRed, Color{0, 0, 1, 0}}, 0.5f, {0.5f, 0, 0.5f, 0.5f}},
        {{kGreen}, 0.3f, kGreen},
        {{}, 0.3f, {0, 0, 0, 0}},
    };
    for (const Case& c : cases)
        ExpectColorNear(ColorGradientHelper::CalcualteColor(c.colors, c.precent), c.expected,
                        std::to_string(c.colors.size()) + " colours at " + std::to_string(c.precent));
    // The middle of three is hit exactly, not approximately.
    EXPECT_EQ(ColorGradientHelper::CalcualteColor({kBlack, grey, kWhite}, 0.5f), grey);
}

TEST(ColorGradientTest, TextsAreSteppedNotBlended) {
    const std::vector<std::string> texts = {"FF0000", "00FF00", "0000FF"};
    struct Case {
        float precent;
        Color expected;
    };
    // The position is cut down to a whole index: over three texts 0.4 gives 0.8 and so the first,
    // 0.99 gives 1.98 and so still the second. Only 1.0 reaches the last.
    for (const Case& c : std::vector<Case>{{0.0f, kRed}, {0.4f, kRed}, {0.6f, kGreen}, {0.99f, kGreen}, {1.0f, kBlue}})
        EXPECT_EQ(ColorGradientHelper::CalcualteColor(texts, c.precent), c.expected) << c.precent;
    EXPECT_THROW(ColorGradientHelper::CalcualteColor(std::vector<std::string>{"red"}, 0), std::invalid_argument);
}

TEST(CommonPaletteTest, HexadecimalTextsAndPackedIntegersGiveOpaqueColours) {
    struct Case {
        const char* text;
        Color expected;
    };
    const Color orange{1, 128 / 255.f, 0, 1};
    // The value counts, not the number of digits. Its low 24 bits are red, green and blue, so the
    // leading 12 of "12FF8000" is dropped and alpha is still 1. The empty text is the exception
    // and gives transparent black.
    for (const Case& c : std::vector<Case>{{"", {0, 0, 0, 0}},
                                           {"00ff00", kGreen},
                                           {"FF8000", orange},
                                           {"12FF8000", orange},
                                           {"000000000FF", kBlue},
                                           {"ffffffff", kWhite}})
        EXPECT_EQ(CommonPalette::StringToColor(c.text), c.expected) << c.text;
    // The top byte is ignored here as well: 0x7F does not become an alpha of one half. In -1 all
    // bits are set, hence white.
    EXPECT_EQ(CommonPalette::IntToColor(0x7F0000FF), kBlue);
    EXPECT_EQ(CommonPalette::IntToColor(-1), kWhite);
}

TEST(CommonPaletteTest, TextsThatAreNotPlainHexadecimalOf32BitsAreRefused) {
    // The standard number parsers accept a 0x prefix, a sign or leading spaces in base 16, so
    // these have to be refused explicitly. "1FFFFFFFF" has valid digits but needs 33 bits.
    for (const char* text : {"0xFF", "-1", "+1", " FF", "FF ", "GG", "1FFFFFFFF", "12 34"})
        EXPECT_THROW(CommonPalette::StringToColor(text), std::invalid_argument) << text;
}

TEST(ColorConfigTest, TheShippedAssetHoldsAGradientOfValidColours) {
    CapturedLog log;
    std::shared_ptr<CustomColorConfig> config = ColorModule::ParseConfig(ShippedConfigText());
    ASSERT_TRUE(config);
    ASSERT_FALSE(config->Colors.empty());
    // Both lists of the asset are checked, but only the gradient has to be non-empty.
    for (const auto* list : {&config->Colors, &config->StockColors})
        for (const ColorEntry& entry : *list)
            for (float channel : {entry.r, entry.g, entry.b, entry.a}) {
                EXPECT_GE(channel, 0.f);
                EXPECT_LE(channel, 1.f);
            }
}

// The shipped asset packed into a bundle "config" that the bundle index knows.
class ColorModuleTest : public ::testing::Test {
protected:
    void Pack(bool withAsset) {
        // Without the asset the bundle still exists and holds the same text under another name, so
        // only the lookup of the config fails, not the loading of the bundle.
        m_Root.Write("Bundles/config/" + std::string(withAsset ? "CustomColorConfig" : "Other") + ".json",
                     ShippedConfigText());
        testing_support::PackBundlesWithBuiltins(m_Root.Path());
        AssetDataTable& table = AssetDataTable::ResetInstance();
        AssetDataPackage* package = nullptr;
        // The call hands back the package through its last argument, and the asset is then entered
        // there under the bundle's index.
        const std::int32_t bundle = table.AddAssetBundleName("config", {}, "", 0, 0, &package);
        if (withAsset)
            package->AddAssetData({"CustomColorConfig", bundle, static_cast<std::int16_t>(eResType::kABAsset)});
        table.SwitchLanguage("cn");
    }

    // Members are destroyed in reverse order, so the folder with the bundles outlives the app that
    // reads from it.
    TempFolder m_Root;
    testsupport::HeadlessApp m_App;
    CapturedLog m_Log;
};

TEST_F(ColorModuleTest, TheModuleLoadsItsGradientOnceWhenFirstUsed) {
    Pack(true);
    // A fresh instance is needed after packing, since one made earlier would have looked for its
    // asset before the index knew it.
    ColorModule& module = ColorModule::ResetInstance();
    ASSERT_TRUE(module.colorConfig());
    const std::vector<Color> colors = module.colorConfig()->colors();
    ASSERT_GE(colors.size(), 2u);
    // 0 and 1 are the ends of the gradient, whereas GetColorByIndex takes a place in the list and
    // does not blend.
    EXPECT_EQ(module.GetColor(0), colors.front());
    EXPECT_EQ(module.GetColor(1), colors.back());
    EXPECT_EQ(module.GetColorByIndex(1), colors[1]);
    EXPECT_FALSE(m_Log.Has("Init ColorModule.")) << "loading is not initialising";
    module.Init();
    EXPECT_TRUE(m_Log.Has(LogChannel::Info, "Init ColorModule."));

    // One past the end and -1 are the nearest indices outside the list. Both give transparent
    // black instead of reading beyond it.
    EXPECT_EQ(module.GetColorByIndex(static_cast<int>(colors.size())), Color(0, 0, 0, 0));
    EXPECT_EQ(module.GetColorByIndex(-1), Color(0, 0, 0, 0));
    EXPECT_TRUE(m_Log.Has(LogChannel::Warning, "ColorModule has no colour at index -1"));
}

TEST_F(ColorModuleTest, AMissingAssetIsLoggedAndLeavesTheModuleWithoutAConfig) {
    Pack(false);
    ColorModule& module = ColorModule::ResetInstance();
    // The error is expected before anything is asked of the module, so the lookup happens while
    // the instance is made.
    EXPECT_TRUE(m_Log.Has(LogChannel::Error, "Not Find Color Config."));
    EXPECT_FALSE(module.colorConfig());
    EXPECT_EQ(module.GetColor(0.5f), Color(0, 0, 0, 0));
    EXPECT_EQ(module.GetColorByIndex(0), Color(0, 0, 0, 0));
}

TEST(ColorConfigTest, AnUnreadableAssetIsLoggedAndGivesNoConfig) {
    CapturedLog log;
    // The first text is valid JSON with a word where a number belongs, the second is no JSON at
    // all. Both must end in a null config and a log entry, not in an exception.
    EXPECT_FALSE(ColorModule::ParseConfig(R"({"Colors": [{"r": "red"}]})"));
    EXPECT_FALSE(ColorModule::ParseConfig("not json"));
    EXPECT_TRUE(log.Has(LogChannel::Error, "Unreadable CustomColorConfig"));
}

TEST(AlphaGradientTest, SiblingsFadeFromTheLastWithAFloorOf02) {
    testsupport::HeadlessApp app;
    struct Case {
        int siblings;
        std::vector<float> alphas;
    };
    // The last sibling gets 0.8 and each one before it 0.2 less. With five, the second reaches 0.2
    // and the first would reach 0, so the floor holds it at 0.2.
    for (const Case& c : std::vector<Case>{{5, {0.2f, 0.2f, 0.4f, 0.6f, 0.8f}}, {2, {0.6f, 0.8f}}, {1, {0.8f}}}) {
        engine::GameObject* list = engine::GameObject::Create("List");
        std::vector<engine::Image*> images;
        for (int i = 0; i < c.siblings; ++i) {
            engine::GameObject* item = engine::GameObject::Create("Item", &list->transform());
            images.push_back(item->AddComponent<engine::Image>());
            images.back()->set_color({0.1f, 0.2f, 0.3f, 1});
            item->AddComponent<AlphaGradient>();
        }
        app.RunFrames(1);
        for (int i = 0; i < c.siblings; ++i) {
            EXPECT_NEAR(images[i]->color().a, c.alphas[i], 1e-6) << c.siblings << " siblings, item " << i;
            EXPECT_EQ(images[i]->color().g, 0.2f) << "the colour itself is kept";
        }
        engine::Object::Destroy(list);
    }
}

} // namespace
} // namespace QX
