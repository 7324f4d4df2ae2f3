/*
 * Loads the project's path settings from JSON assets in a temporary Resources folder and checks
 * the fallbacks and the paths built from them. The project asset is tried first, then the default
 * asset, then the built-in values. The loaded settings are shared and kept until Reset, so a test
 * that rewrites an asset has to reset before the change shows.
 */
#include "resources/ProjectPathConfig.h"

#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "resources/FilePath.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/PlatformFolders.h"
#include "tests/support/TempFolder.h"

namespace QX {
namespace {

using engine::LogChannel;
using testing_support::CapturedLog;
using testing_support::TempFolder;

class ProjectPathConfigTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing_support::UsePlatformFolders(m_Root / "data", m_Root / "streaming", m_Root / "p.apk");
        engine::Resources::SetRoot(m_Root / "Resources");
        ProjectPathConfig::Reset();
    }
    // The settings outlive a test, so they are dropped afterwards as well as before; values read
    // from this temporary folder would otherwise reach whatever runs next.
    void TearDown() override { ProjectPathConfig::Reset(); }
    TempFolder m_Root;
    CapturedLog m_Log;
};

TEST_F(ProjectPathConfigTest, TheProjectAssetWinsAndMissingFieldsKeepDefaults) {
    m_Root.Write("Resources/Config/ProjectConfig.json", R"({"m_ABRelativePath": "Bundles/"})");
    m_Root.Write("Resources/Config/DefaultProjectConfig.json", R"({"m_ABRelativePath": "Other/"})");
    EXPECT_EQ(ProjectPathConfig::S()->abRelativePath(), "Bundles/");
    // The asset leaves this field out, so the built-in name serves. The default asset is not
    // consulted to fill such gaps, and the spelling is part of the expected value.
    EXPECT_EQ(ProjectPathConfig::S()->abConfigfileName(), "asset_bindle_config.bin");
    EXPECT_EQ(ProjectPathConfig::AssetBundleName2ExterUrl("ui"), FilePath::persistentDataPath4Res() + "Bundles/ui");
    EXPECT_FALSE(m_Log.Has(LogChannel::Warning, "Not Find Project Config File"));
}

TEST_F(ProjectPathConfigTest, FallsBackToTheDefaultAssetThenToDefaults) {
    m_Root.Write("Resources/Config/DefaultProjectConfig.json", R"({"m_TableFolder": "tables/"})");
    EXPECT_EQ(ProjectPathConfig::S()->tableFolder(), "tables/");
    EXPECT_TRUE(m_Log.Has(LogChannel::Warning, "Not Find Project Config File, Try Load Default Config."));

    m_Root.Write("Resources/Config/DefaultProjectConfig.json", "not json");
    // Without this, S() would go on returning the settings that hold tables/.
    ProjectPathConfig::Reset();
    // A text that cannot be parsed counts like a missing asset, so the built-in folder is used.
    EXPECT_EQ(ProjectPathConfig::S()->tableFolder(), "config/");
    EXPECT_TRUE(m_Log.Has(LogChannel::Error, "Not Find Default Project Config File!"));
    EXPECT_FALSE(ProjectPathConfig::LoadInstance());
}

TEST_F(ProjectPathConfigTest, WithNeitherAssetTheDefaultsServeAndTheMissingAssetsAreReportedOnce) {
    // Three calls log one error and one warning in all, so the defaults are kept after the first
    // failed load and the assets are not searched again.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(ProjectPathConfig::S()->tableFolder(), "config/");
    EXPECT_EQ(m_Log.Count(LogChannel::Error), 1u);
    EXPECT_EQ(m_Log.Count(LogChannel::Warning), 1u);
}

TEST_F(ProjectPathConfigTest, AHeldConfigOutlivesAReset) {
    m_Root.Write("Resources/Config/ProjectConfig.json", R"({"m_TableFolder": "first/"})");
    // The shared pointer keeps the first settings alive; Reset lets go of the shared instance
    // without touching holders such as this one.
    const std::shared_ptr<const ProjectPathConfig> held = ProjectPathConfig::S();
    m_Root.Write("Resources/Config/ProjectConfig.json", R"({"m_TableFolder": "second/"})");
    ProjectPathConfig::Reset();
    EXPECT_EQ(ProjectPathConfig::S()->tableFolder(), "second/");
    EXPECT_EQ(held->tableFolder(), "first/");
}

TEST_F(ProjectPathConfigTest, PathConversions) {
    EXPECT_EQ(ProjectPathConfig::ResourcesPath2Path("Resources/Config/AppConfig"), "Config/AppConfig");
    std::string streaming = FilePath::streamingAssetsPath() + "Assets/";
    EXPECT_EQ(ProjectPathConfig::AssetBundleUrl2Name(streaming + "ui/fx"), "ui/fx");
    // A text without the streaming prefix comes back unchanged, so a plain bundle name may be
    // passed too.
    EXPECT_EQ(ProjectPathConfig::AssetBundleUrl2Name("ui/fx"), "ui/fx");
    EXPECT_EQ(ProjectPathConfig::AssetBundleName2Url("ui"), streaming + "ui");
    EXPECT_EQ(ProjectPathConfig::S()->exportRootFolder(), "StreamingAssets/Assets/");
    EXPECT_EQ(ProjectPathConfig::S()->absExportRootFolder(), streaming);
}

} // namespace
} // namespace QX
