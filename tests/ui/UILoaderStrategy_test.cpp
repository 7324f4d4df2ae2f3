/*
 * Checks the asset names UILoaderStrategy derives from file names, and that loading a bundle by
 * its name brings in all its assets. The bundle test packs two screens into a temporary app folder
 * and runs once with a blocking load and once with a load spread over frames.
 */
#include "ui/UILoaderStrategy.h"

#include <gtest/gtest.h>

#include "resources/ResMgr.h"
#include "tests/support/PackedBundles.h"
#include "tests/support/HeadlessApp.h"
#include "tests/support/TempFolder.h"

namespace QX {
namespace {

TEST(UILoaderStrategyTest, AssetNamesLoseTheirExtensionThenTheirFolders) {
    const struct {
        const char* file;
        const char* name;
    } cases[] = {
        {"Panels/HomePanel.json", "HomePanel"},
        {"HomePanel", "HomePanel"},
        {".hidden", ".hidden"},
        {"/Root.json", "/Root"},
        {"x/y.z/w.json", "w"},
    };
    for (const auto& c : cases) EXPECT_EQ(UILoaderStrategy::AssetName(c.file), c.name) << c.file;
}

// One bundle of two screens: loading the bundle by name brings both in, whichever way it loads.
class UILoaderStrategyBundleTest : public ::testing::TestWithParam<bool> {
protected:
    UILoaderStrategyBundleTest() {
        // The files must be in place before the packing call below, which turns them into bundles
        // in the app's data folder.
        m_Root.Write("Bundles/screens/FirstPanel.json", R"({"name": "FirstPanel", "components": []})");
        m_Root.Write("Bundles/screens/SecondPanel.json", R"({"name": "SecondPanel", "components": []})");
        m_Root.Write("required.txt", "");
        testing_support::PackAndIndexBundles(m_Root.Path(), m_App.dataDir());
    }
    // Declared before the app, so it is destroyed after it and the folder outlives the app.
    testing_support::TempFolder m_Root;
    testsupport::HeadlessApp m_App;
};

TEST_P(UILoaderStrategyBundleTest, ABundleLoadQueuesEveryAssetOfIt) {
    auto loader = ResLoader::Allocate("ui", UILoaderStrategy::Shared());
    // Names the bundle alone; neither screen is asked for by name before the final lookup.
    loader->Add2Load("screens");
    const bool async = GetParam();
    bool finished = false;
    if (async) {
        loader->LoadAsync([&] { finished = true; });
        // The limit of 60 frames makes a load that never finishes fail the test instead of hanging
        // it.
        for (int frame = 0; frame < 60 && !finished; ++frame) m_App.RunFrames(1);
        EXPECT_TRUE(finished);
    } else {
        loader->LoadSync();
    }
    EXPECT_TRUE(loader->IsAllResLoadSuccess());
    for (const char* name : {"FirstPanel", "SecondPanel"})
        EXPECT_NE(ResMgr::S()->GetRes(name, false), nullptr) << name << (async ? " (async)" : " (sync)");
}

INSTANTIATE_TEST_SUITE_P(SyncAndAsync, UILoaderStrategyBundleTest, ::testing::Bool());

} // namespace
} // namespace QX
