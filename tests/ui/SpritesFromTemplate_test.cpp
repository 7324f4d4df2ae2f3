/*
 * The tests follow sprite collections from sheet files in a bundle, through a panel template that
 * names them, to the sprites a panel finds by name. The fixture writes images, sheets and
 * templates into a temporary folder, packs the art into bundles and points the resource loader at
 * the templates, so opening a panel runs the whole loading path. Widths are chosen to differ, so
 * that a check on a rectangle tells which sheet a sprite came from. The last test leaves the
 * fixture aside and loads the collections that the build itself has packed.
 */
#include "ui/SpritesData.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/assets/Resources.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/core/Transform.h"
#include "tests/support/PackedBundles.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/HeadlessApp.h"
#include "tests/support/TempFolder.h"
#include "ui/AbstractPanel.h"
#include "ui/UIData.h"
#include "ui/UIDataModule.h"
#include "ui/UIMgr.h"

namespace QX {
namespace {

constexpr std::int32_t kSpritePanel = 601, kBrokenPanel = 602;

// A bundle with two collections, each an atlas sheet beside its texture, that both hold a
// sprite "Star", and a panel template that names both.
class SpritesFromTemplateTest : public ::testing::Test {
protected:
    // The order matters: the art has to be written before it is packed, and the panel entries are
    // added while the bundle mode is off, so the templates come from the Resources folder and not
    // from a bundle. A failed assertion in here keeps the test body from running.
    void SetUp() override {
        WriteImage("Bundles/art/Pics.png", 64, 32);
        // Star is 8 wide in this sheet and 12 wide in the next one, which lets a test see which
        // collection answered. Only Coin has a border.
        m_Root.Write("Bundles/art/PicsSprites.json",
                     R"({"texture": "Pics.png", "width": 64, "height": 32, "sprites": [
                          {"name": "Coin", "x": 0, "y": 0, "w": 16, "h": 16, "border": [2, 2, 2, 2]},
                          {"name": "Star", "x": 16, "y": 0, "w": 8, "h": 8}]})");
        WriteImage("Bundles/art/Shine.png", 16, 16);
        m_Root.Write("Bundles/art/ShineSprites.json",
                     R"({"texture": "Shine.png", "sprites": [{"name": "Star", "x": 0, "y": 0, "w": 12, "h": 12}]})");
        // This is valid JSON with neither a texture nor a list of sprites, so it parses and fails
        // only as a collection.
        m_Root.Write("Bundles/art/NotASheet.json", R"({"colors": []})");
        testing_support::PackAndIndexBundles(m_Root.Path(), m_App.dataDir());

        UIDataModule::InitUIPath();
        UIDataTable::SetABMode(false);
        UIDataTable::AddPanelData(kSpritePanel, nullptr, "Test/Sprites", true, 0);
        UIDataTable::AddPanelData(kBrokenPanel, nullptr, "Test/Broken", true, 0);
        m_Mgr = UIMgr::S();
        ASSERT_NE(m_Mgr, nullptr);
        m_Root.Write("Resources/Panels/Test/Sprites.json", PanelTemplate(R"(["PicsSprites", "ShineSprites"])"));
        m_Root.Write("Resources/Panels/Test/Broken.json", PanelTemplate(R"(["NotASheet"])"));
        engine::Resources::SetRoot(m_Root.Path() / "Resources");
        // The panel's path replaces the {0}: "Test/Sprites" becomes
        // "Resources/Panels/Test/Sprites", which matches the file written above.
        PanelData::PREFIX_PATH = "Resources/Panels/{0}";
    }

    // The argument is pasted in as JSON text, so it must be a complete array with its brackets and
    // quotes. Icon names its sprite as collection and sprite, while Whole names an image file
    // without a sheet.
    static std::string PanelTemplate(const std::string& collections) {
        return R"({"name": "Sprites", "layer": 5, "components": [{"type": "Canvas"},
                   {"type": "AbstractPanel", "fields": {"m_SpritesData": )" +
               collections + R"(}}],
                 "children": [{"name": "Icon", "components": [{"type": "Image", "fields": {"sprite": "PicsSprites/Coin"}}]},
                              {"name": "Whole", "components": [{"type": "Image", "fields": {"sprite": "Shine"}}]}]})";
    }
    // An output stream does not create folders, so they are made first. The stream is a temporary
    // that closes at the end of its statement, so the file is complete when the method returns.
    void WriteImage(const std::string& relative, int width, int height) const {
        engine::Texture2D image(width, height);
        std::vector<std::uint8_t> png = image.EncodeToPNG();
        std::filesystem::create_directories(std::filesystem::path(m_Root / relative).parent_path());
        std::ofstream(m_Root / relative, std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    }
    // Runs one frame after the request before looking the panel up. The result is null if the
    // panel did not open, so callers assert on it first.
    AbstractPanel* Open(std::int32_t uiID) {
        m_Mgr->OpenPanel(uiID);
        m_App.RunFrames(1);
        return m_Mgr->FindPanel(uiID);
    }

    // Members are destroyed in reverse order, so the app goes first, while the log capture and the
    // folder it works with still exist.
    testing_support::TempFolder m_Root;
    testing_support::CapturedLog m_Log;
    testsupport::HeadlessApp m_App;
    UIMgr* m_Mgr = nullptr;
};

TEST_F(SpritesFromTemplateTest, APageFindsTheSpritesOfTheCollectionsItsTemplateNames) {
    AbstractPanel* panel = Open(kSpritePanel);
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->m_SpritesData.size(), 2u);
    // The list keeps the order of the template, which the rule for equal names below depends on.
    EXPECT_EQ(panel->m_SpritesData[0]->atlasName(), "Pics");

    std::shared_ptr<engine::Sprite> coin = panel->FindSprite("Coin", false);
    ASSERT_NE(coin, nullptr);
    ASSERT_NE(coin->texture, nullptr);
    // The texture is the whole sheet, 64 wide; the rectangle cuts out the 16 that belong to Coin.
    EXPECT_EQ(coin->texture->width(), 64);
    EXPECT_EQ(coin->rect.width, 16);
    EXPECT_EQ(coin->border.x, 2);
    // The later collection wins.
    std::shared_ptr<engine::Sprite> star = panel->FindSprite("Star", false);
    ASSERT_NE(star, nullptr);
    EXPECT_EQ(star->rect.width, 12);

    // Images of the template name their sprites by collection, or an image asset shown whole.
    auto* icon = panel->transform().Find("Icon")->gameObject().GetComponent<engine::Image>();
    // This compares pointers: the image and the panel's lookup share one sprite object and do not
    // hold two equal copies.
    EXPECT_EQ(icon->sprite(), coin);
    auto* whole = panel->transform().Find("Whole")->gameObject().GetComponent<engine::Image>();
    ASSERT_NE(whole->sprite(), nullptr);
    // The width of 16 is that of the complete Shine picture, where the Star cut from it would give
    // 12.
    EXPECT_EQ(whole->sprite()->rect.width, 16);

    EXPECT_EQ(panel->FindSprite("Moon", false), nullptr);
    EXPECT_TRUE(m_Log.Has(engine::LogChannel::Warning, "Not Find Sprite:Moon"));
}

TEST_F(SpritesFromTemplateTest, TheSpritesOutliveTheSweepOfTheAssetsTheyWereReadFrom) {
    AbstractPanel* panel = Open(kSpritePanel);
    ASSERT_NE(panel, nullptr);
    std::shared_ptr<engine::Sprite> coin = panel->FindSprite("Coin", false);
    ASSERT_NE(coin, nullptr);
    // The resource manager unloads unreferenced assets every frame.
    m_App.RunFrames(3);
    ASSERT_NE(coin->texture, nullptr);
    EXPECT_EQ(coin->texture->width(), 64);
    // The lookup still returns the same object after the sweeps, so the sprite was neither dropped
    // nor read again.
    EXPECT_EQ(panel->FindSprite("Coin", false), coin);
}

TEST_F(SpritesFromTemplateTest, ACollectionThatIsNotASheetIsLoggedAndThePageStillOpens) {
    AbstractPanel* panel = Open(kBrokenPanel);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->m_SpritesData.empty());
    EXPECT_TRUE(m_Log.Has(engine::LogChannel::Error, "Not a sprite collection: NotASheet"));
    // Coin exists in PicsSprites, but this panel's list does not name that collection, so the
    // lookup must not find it.
    EXPECT_EQ(panel->FindSprite("Coin", false), nullptr);
}

// The build's own bundles: the generator's atlases are collections the screens can name.
TEST(GeneratedSpriteCollections, EveryAtlasOfTheGeneratorLoadsAsACollectionFromTheBuiltBundles) {
    testing_support::TempFolder data;
    testing_support::CapturedLog log;
    testsupport::HeadlessApp app;
    const std::filesystem::path app_dir = std::filesystem::path(CHOPROAD_BINARY_DIR) / "app";
    testing_support::UsePlatformFolders(data.Path().string(), (app_dir / "StreamingAssets").string(),
                                        (app_dir / "choproad.apk").string());
    // The folders are switched before this, and then both singletons are dropped, so that no paths
    // or table entries of an earlier test are carried over when the table is loaded again.
    FileMgr::ResetInstance();
    AssetDataTable::ResetInstance();
    testing_support::NoInstallMarkers markers;
    ABTableReload::ReloadABTable(markers);
    for (const char* name : {"CommonSprites", "ItemsSprites", "WeaponsSprites"}) {
        std::shared_ptr<SpritesData> collection = SpritesData::Load(name);
        // The collection is dereferenced on the next line, so a null must end the test here; the
        // name in the message tells which atlas failed.
        ASSERT_NE(collection, nullptr) << name;
        EXPECT_FALSE(collection->spritesList().empty()) << name;
        for (const auto& sprite : collection->spritesList()) ASSERT_NE(sprite->texture, nullptr) << sprite->name;
    }
}

} // namespace
} // namespace QX
