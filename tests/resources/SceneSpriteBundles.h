#pragma once
// The fixture of the scene and sprite tests: the bundles of tests/data/resources/updater
// ("levels" with scene documents, "icons" with a text and two images drawn here) packed into
// a temporary folder, an index naming them by hand (the packer lists no scenes), and the
// built-in resources of that folder with one more image.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/render/Texture.h"
#include "resources/AssetDataTable.h"
#include "resources/BundlePacker.h"
#include "resources/FileMgr.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/HeadlessApp.h"
#include "tests/support/PlatformFolders.h"
#include "tests/support/TempFolder.h"
#include "tests/support/PackedBundles.h"

namespace QX {

class SceneSpriteBundlesTest : public ::testing::Test {
protected:
    void SetUp() override {
        namespace fs = std::filesystem;
        const fs::path data = fs::path(CHOPROAD_TEST_DATA_DIR) / "resources/updater";
        fs::copy(data, m_Root.Path(), fs::copy_options::recursive);
        WriteImage(m_Root / "Bundles/icons/Coin.png", 8, 4);
        WriteImage(m_Root / "Bundles/icons/Gem.png", 2, 6);
        WriteImage(m_Root / "Resources/Sprites/Star.png", 5, 5);
        testing_support::PackBundlesWithBuiltins(m_Root.Path());

        AssetDataTable& table = AssetDataTable::ResetInstance();
        AssetDataPackage* package = nullptr;
        const std::int32_t levels = table.AddAssetBundleName("levels", {}, "", 0, 0, &package);
        for (const char* scene : {"Forest", "Broken", "Ghost"})
            package->AddAssetData({scene, levels, static_cast<std::int16_t>(eResType::kABScene)});
        package->AddAssetData({"Lost", 7, static_cast<std::int16_t>(eResType::kABScene)});
        const std::int32_t icons = table.AddAssetBundleName("icons", {}, "", 0, 0, &package);
        for (const char* asset : {"Coin", "Gem", "Notes"})
            package->AddAssetData({asset, icons, static_cast<std::int16_t>(eResType::kABAsset)});
        table.SwitchLanguage("cn");
    }

    static void WriteImage(const std::string& path, int width, int height) {
        engine::Texture2D image(width, height);
        std::vector<std::uint8_t> png = image.EncodeToPNG();
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    }

    testing_support::TempFolder m_Root;
    testsupport::HeadlessApp m_App;
    testing_support::CapturedLog m_Log;
};

} // namespace QX
