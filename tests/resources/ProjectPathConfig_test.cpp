#include "resources/ProjectPathConfig.h"

#include <gtest/gtest.h>

#include "resources/FilePath.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/TempFolder.h"

namespace QX {
namespace {

using engine::LogChannel;
using testing_support::CapturedLog;
using testing_support::TempFolder;

class ProjectPathConfigTest : public ::testing::Test {
protected:
    void SetUp() override { FilePath::SetPlatformFolders({m_Root / "data", m_Root / "streaming", m_Root / "p.apk"}); }
    void TearDown() override { ProjectPathConfig::SetAssetReader(nullptr); }
    TempFolder m_Root;
    CapturedLog m_Log;
};

TEST_F(ProjectPathConfigTest, TheProjectAssetWinsAndMissingFieldsKeepDefaults) {
    std::vector<std::string> asked;
    ProjectPathConfig::SetAssetReader([&](std::string_view path) -> std::optional<std::string> {
        asked.emplace_back(path);
        if (path == "Config/ProjectConfig") return R"({"m_ABRelativePath": "Bundles/"})";
        return std::nullopt;
    });
    EXPECT_EQ(ProjectPathConfig::S().abRelativePath(), "Bundles/");
    EXPECT_EQ(ProjectPathConfig::S().abConfigfileName(), "asset_bindle_config.bin");
    EXPECT_EQ(asked, (std::vector<std::string>{"Config/ProjectConfig"}));
    EXPECT_EQ(ProjectPathConfig::AssetBundleName2ExterUrl("ui"), FilePath::persistentDataPath4Res() + "Bundles/ui");
}

TEST_F(ProjectPathConfigTest, FallsBackToTheDefaultAssetThenToDefaults) {
    ProjectPathConfig::SetAssetReader([](std::string_view path) -> std::optional<std::string> {
        if (path == "Config/DefaultProjectConfig") return R"({"m_TableFolder": "tables/"})";
        return std::nullopt;
    });
    EXPECT_EQ(ProjectPathConfig::S().tableFolder(), "tables/");
    EXPECT_TRUE(m_Log.Has(LogChannel::Warning, "Not Find Project Config File, Try Load Default Config."));

    ProjectPathConfig::SetAssetReader([](std::string_view) -> std::optional<std::string> { return "not json"; });
    EXPECT_EQ(ProjectPathConfig::S().tableFolder(), "config/");
    EXPECT_TRUE(m_Log.Has(LogChannel::Error, "Not Find Default Project Config File!"));
    EXPECT_FALSE(ProjectPathConfig::LoadInstance());
}

TEST_F(ProjectPathConfigTest, PathConversions) {
    ProjectPathConfig::SetAssetReader(nullptr);
    EXPECT_EQ(ProjectPathConfig::ResourcesPath2Path("Resources/Config/AppConfig"), "Config/AppConfig");
    std::string streaming = FilePath::streamingAssetsPath() + "Assets/";
    EXPECT_EQ(ProjectPathConfig::AssetBundleUrl2Name(streaming + "ui/fx"), "ui/fx");
    EXPECT_EQ(ProjectPathConfig::AssetBundleUrl2Name("ui/fx"), "ui/fx");
    EXPECT_EQ(ProjectPathConfig::AssetBundleName2Url("ui"), streaming + "ui");
    EXPECT_EQ(ProjectPathConfig::S().exportRootFolder(), "StreamingAssets/Assets/");
    EXPECT_EQ(ProjectPathConfig::S().absExportRootFolder(), streaming);
}

} // namespace
} // namespace QX
