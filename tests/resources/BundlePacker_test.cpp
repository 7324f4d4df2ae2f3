/*
 * Packs a small source tree with BundlePacker and reads the result back through the layers the
 * game uses. The first test points the platform folders at the produced package and streaming
 * folder, reloads the table and compares assets, config, manifest and index data with the inputs.
 * The second feeds broken trees and expects Pack to throw a message naming the problem and to
 * leave no package behind.
 */
#include "resources/BundlePacker.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/codec/Zip.h"
#include "resources/ABTableReload.h"
#include "resources/AssetDataTable.h"
#include "resources/FileMgr.h"
#include "resources/FilePath.h"
#include "tests/support/PackedBundles.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/PlatformFolders.h"
#include "tests/support/TempFolder.h"

namespace QX {
namespace {

using testing_support::CapturedLog;
using testing_support::TempFolder;

class BundlePackerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Each folder directly under Bundles becomes one bundle. The sprites subfolder does not
        // make its own, so Icon ends up in ui.
        m_Root.Write("Bundles/ui/HomePanel.json", R"({"name": "HomePanel"})");
        m_Root.Write("Bundles/ui/sprites/Icon.png", "png bytes");
        m_Root.Write("Bundles/sounds/CutSound.wav", "wav bytes");
        m_Root.Write("config/Level.txt", "ID\tAim\n1\t10\n");
        m_Root.Write("config/notes.md", "not a table");
        // Exercises the list format: text after # is dropped, blank lines are skipped, surrounding
        // spaces are trimmed and case is ignored, so "  cutsound  " matches CutSound.wav.
        m_Root.Write("required.txt", "# names the code loads\nHomePanel\n  cutsound  \n\nicon # sprites too\n");
    }
    BundlePacker::Options Options() const {
        return {m_Root / "Bundles", m_Root / "config", m_Root / "required.txt", m_Root / "out/choproad.apk",
                m_Root / "out/StreamingAssets"};
    }

    TempFolder m_Root;
    CapturedLog m_Log;
};

TEST_F(BundlePackerTest, PackageIndexAndBundlesServeTheFileLayer) {
    // Has to come first, since the folders set next point at its output and the reload reads the
    // index from there.
    BundlePacker::Pack(Options());
    testing_support::UsePlatformFolders(m_Root / "data", m_Root / "out/StreamingAssets", m_Root / "out/choproad.apk");
    FileMgr::ResetInstance();
    AssetDataTable::ResetInstance();
    testing_support::NoInstallMarkers preferences;
    ABTableReload::ReloadABTable(preferences);

    const AssetDataTable& table = AssetDataTable::S();
    for (const char* name : {"HomePanel", "icon", "CUTSOUND", "ui", "sounds"})
        EXPECT_NE(table.GetAssetData(name), nullptr) << name;
    EXPECT_EQ(table.GetAssetData("ui")->m_AssetType, 0);
    EXPECT_EQ(table.GetAssetData("Icon")->m_AssetType, 1);
    EXPECT_EQ(*table.GetAssetBundleName("Icon", table.GetAssetData("Icon")->m_AbIndex), "ui");
    EXPECT_EQ(engine::ToText(*FileMgr::S().ReadSync("config/Level.txt")), "ID\tAim\n1\t10\n");
    // Just the .txt table is taken from the config folder; notes.md is left out without failing
    // the build.
    EXPECT_FALSE(FileMgr::S().FileExists("config/notes.md"));

    // A packed bundle is itself a zip archive, with bundle.json listing its assets beside the
    // files, which keep their path relative to the bundle folder.
    auto bundle = engine::ZipReader::Open(FilePath::GetResPathInPersistentOrStream("Assets/ui"));
    ASSERT_TRUE(bundle);
    auto manifest = nlohmann::json::parse(engine::ToText(*bundle->Read(*bundle->Find("bundle.json"))));
    EXPECT_EQ(manifest["name"], "ui");
    EXPECT_EQ(manifest["assets"][1]["file"], "sprites/Icon.png");
    EXPECT_EQ(engine::ToText(*bundle->Read(*bundle->Find("sprites/Icon.png"))), "png bytes");
    const ABUnit* unit = table.GetABUnit("ui");
    // The index records the size of the finished archive on disk, not the sum of its contents.
    EXPECT_EQ(unit->fileSize,
              static_cast<std::int32_t>(std::filesystem::file_size(m_Root / "out/StreamingAssets/Assets/ui")));
    EXPECT_EQ(unit->md5.size(), 32u);
    EXPECT_TRUE(FileMgr::S().FindResInAppInternal("Assets/sounds"));
}

TEST_F(BundlePackerTest, BadInputFailsTheBuildNamingTheProblem) {
    struct Case {
        const char* what;
        std::function<void(const TempFolder&)> arrange;
        const char* message;
    };
    // The required-name message lists just the missing names, so HomePanel is absent from it. In
    // the last case homepanel.txt clashes with HomePanel.json because folder, extension and case
    // do not count.
    const Case cases[] = {
        {"required name missing",
         [](const TempFolder& root) { root.Write("required.txt", "HomePanel\nGamePlayRoot\nKnife0\n"); },
         "required assets that no bundle holds: GamePlayRoot Knife0"},
        {"bundle name with a space", [](const TempFolder& root) { root.Write("Bundles/bad name/x.json", "{}"); },
         "bundle name refused"},
        {"two assets of one name", [](const TempFolder& root) { root.Write("Bundles/ui/other/homepanel.txt", ""); },
         "two assets named homepanel"},
    };
    for (const auto& c : cases) {
        // A fresh folder per case keeps one case's broken files out of the next. Each starts from
        // one valid bundle, so the failure comes from what arrange adds.
        TempFolder root;
        root.Write("Bundles/ui/HomePanel.json", "{}");
        c.arrange(root);
        BundlePacker::Options options{root / "Bundles", root / "config", root / "required.txt", root / "out/p.apk",
                                      root / "out/s"};
        try {
            BundlePacker::Pack(options);
            // Reached when Pack returns normally, which would otherwise let the case pass
            // unnoticed.
            ADD_FAILURE() << "packed: " << c.what;
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << c.what << ": " << error.what();
        }
        EXPECT_FALSE(std::filesystem::exists(root / "out/p.apk")) << c.what;
    }
}

} // namespace
} // namespace QX
