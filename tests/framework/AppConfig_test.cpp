/*
 * Checks how the app configuration is chosen: the configured asset first, then the default asset
 * with a warning, then none. Each test writes JSON files into a temporary folder that serves as
 * the resource root, loads the configuration and looks at both its values and the captured log.
 */
#include "framework/AppConfig.h"

#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/HeadlessApp.h"
#include "tests/support/TempFolder.h"

namespace QX {
namespace {

using testing_support::CapturedLog;
using testing_support::TempFolder;

class AppConfigTest : public ::testing::Test {
protected:
    AppConfigTest() { engine::Resources::SetRoot(m_Root / "Resources"); }
    // InitAppConfig changes the log level for the whole process, so it is put back for the tests
    // that follow.
    ~AppConfigTest() override { Log::SetLevel(LogLevel::Max); }

    TempFolder m_Root;
    testsupport::HeadlessApp m_App;
    CapturedLog m_Log;
};

TEST_F(AppConfigTest, TheConfiguredAssetWinsOverTheDefault) {
    // Level 2 reads as Error and beats the default's 4. The unknown key is passed over, and
    // dumpToFile, which is not given here, comes out true.
    m_Root.Write("Resources/Config/AppConfig.json", R"({"m_LogLevel": 2, "m_IsGuideActive": true, "m_Unknown": 1})");
    m_Root.Write("Resources/Config/DefaultAppConfig.json", R"({"m_LogLevel": 4})");
    std::shared_ptr<AppConfig> config = AppConfig::LoadInstance();
    ASSERT_TRUE(config);
    EXPECT_TRUE(config->isGuideActive());
    EXPECT_TRUE(config->dumpToFile());
    config->InitAppConfig();
    EXPECT_EQ(Log::Level(), LogLevel::Error);
    EXPECT_FALSE(m_Log.Has("Not Find App Config"));
}

TEST_F(AppConfigTest, AMissingOrUnreadableAssetFallsBackToTheDefaultWithAWarning) {
    // The empty text stands for no configured file at all, the other for a file that is there but
    // can't be parsed. Both must end in the same fallback.
    for (const char* configured : {"", "{not json"}) {
        TempFolder root;
        engine::Resources::SetRoot(root / "Resources");
        if (*configured) root.Write("Resources/Config/AppConfig.json", configured);
        root.Write("Resources/Config/DefaultAppConfig.json", R"({"m_LogLevel": 3, "m_AppMode": 2})");
        m_Log.Clear();
        std::shared_ptr<AppConfig> config = AppConfig::LoadInstance();
        ASSERT_TRUE(config) << configured;
        EXPECT_EQ(config->logLevel(), LogLevel::Warning);
        EXPECT_EQ(config->appMode(), APP_MODE::ReleaseMode);
        EXPECT_TRUE(m_Log.Has(engine::LogChannel::Warning, "Not Find App Config, Will Use Default App Config."))
            << configured;
        EXPECT_FALSE(m_Log.Has("Not Find Default App Config File!")) << configured;
    }
}

// A failed read is not remembered: once the file exists, the next call finds it. A successful one
// is kept, so later calls return the same object.
TEST_F(AppConfigTest, NoAssetAtAllGivesNoneAndTheNextReadTriesAgain) {
    EXPECT_EQ(AppConfig::S(), nullptr);
    EXPECT_TRUE(m_Log.Has("Not Find Default App Config File!"));
    m_Root.Write("Resources/Config/AppConfig.json", R"({"m_ServerPort": 80})");
    ASSERT_TRUE(AppConfig::S());
    EXPECT_EQ(AppConfig::S()->serverPort(), 80u);
    EXPECT_EQ(AppConfig::S(), AppConfig::S());
}

} // namespace
} // namespace QX
