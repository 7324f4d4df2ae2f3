// The game started on its package with one bundled asset broken: the asset loads as missing
// with an error naming it, and the game still reaches the home screen.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/codec/Zip.h"
#include "tests/support/StartUpFixture.h"
#include "tests/support/TempFolder.h"
#include "ui/UIDefine.h"
#include "ui/UIMgr.h"

namespace QX {
namespace {

// One broken entry and the error expected for it. The name becomes part of the test's name, where
// GoogleTest accepts only letters, digits and underscores.
struct BrokenAsset {
    const char* name;
    const char* entry; // in the gameplay bundle
    const char* text;
    const char* logged;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// BrokenAsset; without it, failures would show the struct as raw bytes.
void PrintTo(const BrokenAsset& asset, std::ostream* out) { *out << asset.name; }

class BrokenAssetTest : public test::StartUpTest, public ::testing::WithParamInterface<BrokenAsset> {
protected:
    // A copy of the built streaming folder whose gameplay bundle holds the broken entry.
    void UseStreamingFolderWithTheBrokenEntry() {
        const std::filesystem::path built = std::filesystem::path(CHOPROAD_BINARY_DIR) / "app";
        const std::filesystem::path streaming = m_Folder.Path() / "StreamingAssets";
        std::filesystem::copy(built / "StreamingAssets", streaming, std::filesystem::copy_options::recursive);
        const std::string bundle = (streaming / "Assets" / "gameplay").string();
        // Read from the built folder, not from the copy, because the writer below replaces the
        // copy's bundle while entries are still being read.
        std::unique_ptr<engine::ZipReader> original =
            engine::ZipReader::Open((built / "StreamingAssets" / "Assets" / "gameplay").string());
        ASSERT_TRUE(original);
        engine::ZipWriter rewritten(bundle);
        bool replaced = false;
        for (const engine::ZipReader::Entry& entry : original->Entries()) {
            if (entry.folder) continue;
            if (entry.name == GetParam().entry) {
                rewritten.Add(entry.name, engine::ToBytes(GetParam().text));
                replaced = true;
                continue;
            }
            std::optional<engine::Bytes> bytes = original->Read(entry);
            ASSERT_TRUE(bytes) << entry.name;
            rewritten.Add(entry.name, *bytes);
        }
        // The archive has to be complete on disk before the game opens it.
        rewritten.Close();
        // If the asset were renamed, nothing would be broken and the test would lose its point, so
        // a missing entry fails here.
        ASSERT_TRUE(replaced) << GetParam().entry;
        // Only the streaming folder is redirected; the data folder stays the one the app already
        // uses.
        testing_support::UsePlatformFolders(m_App.dataDir().string(), streaming.string(),
                                            (built / "choproad.apk").string());
    }

    testing_support::TempFolder m_Folder;
};

TEST_P(BrokenAssetTest, LoadsAsMissingAndTheGameReachesTheHomeScreen) {
    // Must come before the boot, which loads from whichever folders are set by then.
    UseStreamingFolderWithTheBrokenEntry();
    m_App.BootFirstScene();
    // The manager may not exist during the first steps, so it is tested before its panel is looked
    // up.
    EXPECT_TRUE(RunUntil([] { return UIMgr::Existing() && UIMgr::Existing()->FindPanel(UIID::HomePanel); }, 1200));
    EXPECT_TRUE(m_Log.Has(engine::LogChannel::Error, GetParam().logged)) << GetParam().logged;
}

// The texts are well-formed JSON with one field of the wrong type, so each case reaches the check
// of that field instead of failing in the parser. The expected message names the asset's path, the
// field and the type wanted.
INSTANTIATE_TEST_SUITE_P(
    Assets, BrokenAssetTest,
    ::testing::Values(BrokenAsset{"RoadColourNotNumbers", "RoadMat0.mat",
                                  R"({"shader": "Lit", "color": [1, "x", 0, 1]})",
                                  "Assets/gameplay/RoadMat0.mat: \"color\": expected numbers"},
                      BrokenAsset{"RoadShaderANumber", "RoadMat0.mat", R"({"shader": 5, "color": [1, 1, 1, 1]})",
                                  "Assets/gameplay/RoadMat0.mat: \"shader\": expected a text"},
                      BrokenAsset{"ItemShapeANumber", "AppleMesh.mesh", R"({"shape": 3, "length": 0.7})",
                                  "Assets/gameplay/AppleMesh.mesh: \"shape\": expected a text"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

} // namespace
} // namespace QX
