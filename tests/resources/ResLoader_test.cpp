/*
 * Tests resource loading from name lookup to unloading, against bundles packed into a temporary
 * folder. A name goes through ResFactory to a resource object, ResMgr keeps that object under its
 * name, and a ResLoader holds a reference to it, brings in the bundles it needs and tells
 * listeners the outcome. Synchronous loads finish inside the call, while asynchronous ones move on
 * as the headless app runs frames. The same frames sweep released resources out of ResMgr, so the
 * checks depend on exactly when frames are run.
 */
#include "resources/ResLoader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "resources/AssetDataTable.h"
#include "resources/BundlePacker.h"
#include "resources/FileMgr.h"
#include "resources/LoadedAsset.h"
#include "resources/ResFactory.h"
#include "resources/ResKinds.h"
#include "resources/ResMgr.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/HeadlessApp.h"
#include "tests/support/PlatformFolders.h"
#include "tests/support/TempFolder.h"
#include "tests/support/PackedBundles.h"

namespace QX {
namespace {

using testing_support::CapturedLog;
using testing_support::TempFolder;

// Two packed bundles, "ui" depending on "common", and a few built-in files. The index is
// built here so that it can carry the dependency.
class ResTest : public ::testing::Test {
protected:
    // The files must be on disk before they are packed, and the index is replaced only after
    // packing, so the tests see the entries made by hand. Forest and Orphan have no file behind
    // them: one is only created, never loaded, and the other is meant to fail because no bundle
    // has index 99.
    void SetUp() override {
        m_Root.Write("Bundles/common/Shared.txt", "shared text");
        m_Root.Write("Bundles/ui/HomePanel.json", R"({"name": "HomePanel"})");
        m_Root.Write("Resources/Config/AppConfig.json", R"({"m_LogLevel": 1})");
        m_Root.Write("Resources/Other.txt", "other");
        testing_support::PackBundlesWithBuiltins(m_Root.Path());

        AssetDataTable& table = AssetDataTable::ResetInstance();
        AssetDataPackage* package = nullptr;
        const std::int32_t common = table.AddAssetBundleName("common", {}, "", 0, 0, &package);
        package->AddAssetData({"Shared", common, static_cast<std::int16_t>(eResType::kABAsset)});
        const std::int32_t ui = table.AddAssetBundleName("ui", {"common"}, "", 0, 0, &package);
        package->AddAssetData({"HomePanel", ui, static_cast<std::int16_t>(eResType::kABAsset)});
        package->AddAssetData({"Forest", ui, static_cast<std::int16_t>(eResType::kABScene)});
        package->AddAssetData({"Missing", ui, static_cast<std::int16_t>(eResType::kABAsset)});
        package->AddAssetData({"Orphan", 99, static_cast<std::int16_t>(eResType::kABAsset)});
        table.SwitchLanguage("cn");
    }

    static std::string TextOf(const std::shared_ptr<AbstractRes>& res) {
        const auto* text = std::any_cast<std::shared_ptr<TextAsset>>(&res->asset());
        return text && *text ? (*text)->text : std::string("<none>");
    }

    // Members are destroyed in reverse order, so the folder outlives the app that reads from it.
    TempFolder m_Root;
    testsupport::HeadlessApp m_App;
    CapturedLog m_Log;
};

TEST_F(ResTest, NamesResolveThroughTheIndexFirstThenByCaseSensitivePrefix) {
    struct Case {
        const char* name;
        const char* kind; // empty: no resource
    };
    // The index ignores case, so HOMEPANEL and homepanel both give an asset. The "Resources/"
    // prefix does not, so "resources/Other" matches neither the index nor the prefix and gives no
    // resource.
    const std::vector<Case> cases = {
        {"ui", "bundle"},    {"HOMEPANEL", "asset"},          {"homepanel", "asset"},
        {"Forest", "scene"}, {"Resources/Other", "internal"}, {"resources/Other", ""},
        {"NoSuchThing", ""},
    };
    for (const Case& c : cases) {
        std::shared_ptr<AbstractRes> res = ResFactory::Create(c.name);
        std::string kind;
        // Scene is tried before asset, so an object that passed both casts would count as a scene.
        if (std::dynamic_pointer_cast<SceneRes>(res)) kind = "scene";
        else if (std::dynamic_pointer_cast<AssetRes>(res)) kind = "asset";
        else if (std::dynamic_pointer_cast<AssetBundleRes>(res)) kind = "bundle";
        else if (std::dynamic_pointer_cast<InternalRes>(res)) kind = "internal";
        EXPECT_EQ(kind, c.kind) << c.name;
    }
    EXPECT_TRUE(m_Log.Has("Not Find ResCreate For Res:NoSuchThing"));
    // The prefix is cut off the path: "Resources/Config/AppConfig" keeps "Config/AppConfig".
    EXPECT_EQ(std::dynamic_pointer_cast<InternalRes>(ResFactory::Create("Resources/Config/AppConfig"))->path(),
              "Config/AppConfig");
    // A type given by the caller skips the lookup by name, and a value outside the known types
    // gives null and a log entry instead of a resource.
    EXPECT_EQ(ResFactory::Create("x", static_cast<eResType>(9)), nullptr);
    EXPECT_TRUE(m_Log.Has("Invalid assetType :9"));
}

TEST_F(ResTest, RegistryKeepsNamesDifferingInCaseApartAndNeverCreatesOnLookup) {
    ResMgr* mgr = ResMgr::S();
    // The second argument decides whether a missing resource is created. With false the registry
    // must stay empty, which the count of 0 confirms.
    EXPECT_EQ(mgr->GetRes("HomePanel", false), nullptr);
    EXPECT_EQ(mgr->totalResCount(), 0);
    auto upper = mgr->GetRes("HomePanel", true);
    auto lower = mgr->GetRes("homepanel", true);
    ASSERT_TRUE(upper && lower);
    // The registry key is the name as spelled, so the two spellings are two objects with their own
    // state and reference counts, even though the index leads both to the same asset in bundle ui.
    EXPECT_NE(upper, lower);
    EXPECT_EQ(mgr->GetRes("HomePanel", true), upper);
    EXPECT_EQ(mgr->totalResCount(), 2);
    EXPECT_EQ(*std::dynamic_pointer_cast<AssetRes>(lower)->assetBundleName(), "ui");
}

TEST_F(ResTest, SyncLoadBringsDependenciesFirstAndBothCaseNamesLoadTheSameAsset) {
    auto loader = ResLoader::Allocate("test");
    // Only the assets are added by name. The loader finds through the index that HomePanel lies in
    // ui and that ui depends on common, and adds both bundles itself.
    ASSERT_TRUE(loader->Add2Load("HomePanel"));
    ASSERT_TRUE(loader->Add2Load("homepanel"));
    loader->LoadSync();
    EXPECT_TRUE(loader->IsAllResLoadSuccess());
    ResMgr* mgr = ResMgr::S();
    EXPECT_EQ(TextOf(mgr->GetRes("HomePanel", false)), R"({"name": "HomePanel"})");
    EXPECT_EQ(TextOf(mgr->GetRes("homepanel", false)), R"({"name": "HomePanel"})");
    EXPECT_TRUE(mgr->GetRes<AssetBundleRes>("common")->assetBundle());
    // Two assets of this loader need ui, yet the loader counts as one holder. A second reference
    // here would keep the bundle active after the recycling below.
    EXPECT_EQ(mgr->GetRes("ui", false)->refCount(), 1);
    EXPECT_EQ(AssetBundleRes::activeCount(), 2);
    EXPECT_EQ(mgr->GetAsset<TextAsset>("HomePanel")->text, R"({"name": "HomePanel"})");
    // Asking for the wrong type gives null, not a failed cast.
    EXPECT_EQ(mgr->GetAsset<AssetBundle>("HomePanel"), nullptr);
    loader->Recycle2Cache();
    // No frame has run since the recycling, so dropping the last reference must unload the bundles
    // within the call.
    EXPECT_EQ(AssetBundleRes::activeCount(), 0);
}

TEST_F(ResTest, UnloadingTheBundlesDestroysTheObjectsTakenFromThemOnlyWhenTold) {
    for (bool destroy : {true, false}) {
        auto loader = ResLoader::Allocate("test");
        loader->LoadSync("HomePanel");
        ASSERT_EQ(AssetBundleRes::activeCount(), 2);
        loader->UnloadImage(destroy);
        EXPECT_EQ(AssetBundleRes::activeCount(), 0) << "the bundles go either way";
        const auto asset = ResMgr::S()->GetRes<AssetRes>("HomePanel");
        ASSERT_TRUE(asset) << "the loader still holds the asset";
        EXPECT_EQ(TextOf(asset), destroy ? "<none>" : R"({"name": "HomePanel"})") << destroy;
        // With destroy the asset loses its object and goes back to waiting, so it can be loaded
        // again. Without it the asset stays ready and keeps its text although its bundle is gone.
        EXPECT_EQ(asset->resState(), destroy ? eResState::kWaiting : eResState::kReady) << destroy;
        loader->Recycle2Cache();
        // The frame sweeps the released resources out of the registry, so the second pass starts
        // with new ones.
        m_App.RunFrames(1);
    }
}

TEST_F(ResTest, AssetWithoutItsBundleLoadedFailsWithoutChangingState) {
    auto res = ResMgr::S()->GetRes("HomePanel", true);
    // GetRes takes no reference for its caller, so one is added by hand. Without a loader nothing
    // brings in bundle ui, which is what makes the load fail.
    res->AddRef();
    EXPECT_FALSE(res->LoadSync());
    // Staying in waiting matters: the same object can be loaded once its bundle is there.
    EXPECT_EQ(res->resState(), eResState::kWaiting);
    EXPECT_TRUE(m_Log.Has("Failed to Load Asset, Not Find AssetBundleImage:ui"));
}

TEST_F(ResTest, ReleaseUnloadsAtOnceAndTheNextSweepReturnsToThePool) {
    auto loader = ResLoader::Allocate("test");
    // Creating a resource does not load it, so it has no text yet.
    EXPECT_EQ(TextOf(ResMgr::S()->GetRes("Resources/Other", true)), "<none>");
    std::any loaded = loader->LoadSync("Resources/Other");
    ASSERT_TRUE(std::any_cast<std::shared_ptr<TextAsset>>(&loaded));
    auto res = ResMgr::S()->GetRes("Resources/Other", false);
    EXPECT_EQ(res->refCount(), 1);
    loader->ReleaseRes("Resources/Other");
    EXPECT_EQ(res->refCount(), 0);
    EXPECT_EQ(res->resState(), eResState::kWaiting);
    EXPECT_FALSE(res->asset().has_value());
    // Release has two stages. The content goes at once, but the registry entry stays until the
    // next frame's sweep, so a lookup before that still finds the same object.
    EXPECT_EQ(ResMgr::S()->GetRes("Resources/Other", false), res);
    m_App.RunFrames(1);
    EXPECT_EQ(ResMgr::S()->GetRes("Resources/Other", false), nullptr);
    // The local shared pointer keeps the object alive after the sweep, so its flag and count can
    // still be read.
    EXPECT_TRUE(res->cacheFlag());
    res->SubRef(); // 0 to -1 calls nothing
    EXPECT_EQ(res->refCount(), -1);
}

TEST_F(ResTest, ALoaderDroppedWithoutRecyclingLeavesTheActiveListAndLetsGo) {
    const int before = ResLoader::activeResLoaderCount();
    // Only the resource leaves the lambda. The loader's last shared pointer dies there without
    // Recycle2Cache, so its destructor has to do the cleaning up.
    auto res = [] {
        auto loader = ResLoader::Allocate("dropped");
        loader->LoadSync("Resources/Other");
        return ResMgr::S()->GetRes("Resources/Other", false);
    }();
    EXPECT_EQ(ResLoader::activeResLoaderCount(), before);
    EXPECT_EQ(res->refCount(), 0) << "what it held is released";
    // A destroyed loader left in the active list would be touched by this walk.
    ResLoader::DumpAllResLoaderState(); // walks the active list
    EXPECT_FALSE(m_Log.Has("#LoaderName:dropped"));
}

TEST_F(ResTest, ListenersAreOneShotAndAReadyResourceAnswersAtOnce) {
    auto loader = ResLoader::Allocate("test");
    std::vector<std::string> heard;
    // The list is captured by reference and must outlive the loads; the name is a literal, so
    // copying its pointer is enough. A success adds "+", a failure "-".
    auto note = [&heard](const char* who) {
        return ResListener{
            nullptr, [&heard, who](bool ok, AbstractRes&) { heard.push_back(std::string(who) + (ok ? "+" : "-")); }};
    };
    loader->Add2Load("Resources/Other", note("a"));
    loader->Add2Load("Resources/Other", note("b"));
    loader->Add2Load("Resources/Nope", note("c"));
    // Three calls but two names: the second call for Other adds a listener, not another load.
    EXPECT_EQ(loader->loadingCount(), 2);
    loader->LoadSync();
    EXPECT_EQ(heard, (std::vector<std::string>{"a+", "b+", "c-"}));
    loader->Add2Load("Resources/Other", note("d"));
    // The resource is ready, so the listener is called inside Add2Load, with no load started.
    EXPECT_EQ(heard.back(), "d+");
    EXPECT_TRUE(m_Log.Has("Failed to Load Asset From Resources:Nope"));
    // Adding the name three times still leaves one reference from this loader.
    EXPECT_EQ(ResMgr::S()->GetRes("Resources/Other", false)->refCount(), 1);
}

TEST_F(ResTest, AsyncLoadStartsTheAssetOnlyAfterItsBundlesAndCallsTheListenerOnce) {
    auto loader = ResLoader::Allocate("test");
    std::vector<std::string> order;
    for (const char* name : {"common", "ui", "HomePanel"}) {
        loader->Add2Load(name, {nullptr, [&order, name](bool ok, AbstractRes&) {
                                    order.push_back(std::string(name) + (ok ? "+" : "-"));
                                }});
    }
    int finished = 0;
    loader->LoadAsync([&finished] { ++finished; });
    // The bundles are under way but not ready, so the asset must not have started.
    EXPECT_EQ(ResMgr::S()->GetRes("HomePanel", false)->resState(), eResState::kWaiting);
    // The frame limit turns a load that never ends into a failed check instead of a hang.
    for (int frame = 0; frame < 10 && finished == 0; ++frame) m_App.RunFrames(1);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(order, (std::vector<std::string>{"common+", "ui+", "HomePanel+"}));
    EXPECT_FLOAT_EQ(loader->progress(), 1);
    EXPECT_EQ(ResMgr::S()->currentCoroutineCount(), 0);
    loader->LoadAsync([&finished] { ++finished; });
    // With nothing left to load, the callback comes inside LoadAsync, without a frame.
    EXPECT_EQ(finished, 2);
}

TEST_F(ResTest, AsyncLoadOfAMissingFileReportsFailure) {
    // Overwrites the bundle that SetUp packed, so the file exists but cannot be opened as a
    // bundle. The three names fail for different reasons: no file, a broken file, and an unknown
    // bundle index.
    m_Root.Write("out/StreamingAssets/Assets/ui", "not a zip");
    auto loader = ResLoader::Allocate("test");
    std::vector<bool> results;
    loader->Add2Load("Resources/Nope", {nullptr, [&results](bool ok, AbstractRes&) { results.push_back(ok); }});
    loader->Add2Load("ui", {nullptr, [&results](bool ok, AbstractRes&) { results.push_back(ok); }});
    loader->Add2Load("Orphan", {nullptr, [&results](bool ok, AbstractRes&) { results.push_back(ok); }});
    bool finished = false;
    loader->LoadAsync([&finished] { finished = true; });
    for (int frame = 0; frame < 10 && !finished; ++frame) m_App.RunFrames(1);
    // Failed resources must count as finished too, or the loader would never call back.
    EXPECT_TRUE(finished);
    EXPECT_EQ(results, (std::vector<bool>{false, false, false}));
    EXPECT_TRUE(m_Log.Has("Not Find AssetBundle In Config:99"));
    EXPECT_FALSE(loader->IsAllResLoadSuccess());
    EXPECT_TRUE(m_Log.Has("Failed to Load Resources:Resources/Nope"));
    EXPECT_TRUE(m_Log.Has("AssetBundleCreateRequest Not Done! Path:ui"));
}

TEST_F(ResTest, AnAsyncLoadOfBrokenAssetsFinishesAndFreesItsSlots) {
    m_Root.Write("Resources/Broken.mat", R"({"shader": "Lit", "color": [1, "x", 0, 1]})");
    m_Root.Write("Resources/Shapeless.mesh", R"({"shape": 3})");
    auto loader = ResLoader::Allocate("test");
    std::vector<bool> results;
    for (const char* name : {"Resources/Broken.mat", "Resources/Shapeless.mesh", "Resources/Other"})
        loader->Add2Load(name, {nullptr, [&results](bool ok, AbstractRes&) { results.push_back(ok); }});
    bool finished = false;
    loader->LoadAsync([&finished] { finished = true; });
    for (int frame = 0; frame < 10 && !finished; ++frame) m_App.RunFrames(1);
    EXPECT_TRUE(finished);
    ASSERT_EQ(results.size(), 3u);
    // Counted rather than compared in order, so the test does not depend on which load ends first.
    EXPECT_EQ(std::count(results.begin(), results.end(), true), 1) << "only the text loads";
    // A failed parse has to give back its slot as well; lost slots would in time stop every later
    // asynchronous load.
    EXPECT_EQ(ResMgr::S()->currentCoroutineCount(), 0);
    EXPECT_TRUE(m_Log.Has(engine::LogChannel::Error, "Resources/Broken.mat: \"color\""));
    EXPECT_TRUE(m_Log.Has(engine::LogChannel::Error, "Resources/Shapeless.mesh: \"shape\""));
    EXPECT_TRUE(m_Log.Has("Failed to Load Resources:Resources/Broken.mat"));
}

TEST_F(ResTest, NineAsyncLoadsRunEightAtOnce) {
    // Keeps the loaders alive: one that is destroyed releases its resource, as the dropped loader
    // above does.
    std::vector<std::shared_ptr<ResLoader>> loaders;
    for (int i = 0; i < 9; ++i) {
        m_Root.Write("Resources/File" + std::to_string(i) + ".txt", "x");
        loaders.push_back(ResLoader::Allocate("loader"));
        loaders.back()->Add2Load("Resources/File" + std::to_string(i));
        loaders.back()->LoadAsync();
    }
    EXPECT_EQ(ResMgr::S()->currentCoroutineCount(), 8);
    // The ninth load has no slot yet but already counts as loading, so this state does not prove
    // that work has begun.
    EXPECT_EQ(ResMgr::S()->GetRes("Resources/File8", false)->resState(), eResState::kLoading);
    m_App.RunFrames(1);
    EXPECT_TRUE(isReady(ResMgr::S()->GetRes("Resources/File0", false)->resState()));
    // One frame finishes the first eight, and File8 takes a freed slot: 8 - 8 + 1 = 1.
    EXPECT_EQ(ResMgr::S()->currentCoroutineCount(), 1);
    m_App.RunFrames(1);
    EXPECT_TRUE(isReady(ResMgr::S()->GetRes("Resources/File8", false)->resState()));
}

TEST_F(ResTest, ReleasingWhileLoadingKeepsTheResourceUntilALaterSweep) {
    auto loader = ResLoader::Allocate("test");
    int finished = 0;
    loader->Add2Load("Resources/Other");
    loader->LoadAsync([&finished] { ++finished; });
    auto res = ResMgr::S()->GetRes("Resources/Other", false);
    loader->ReleaseRes("Resources/Other");
    EXPECT_EQ(loader->loadingCount(), 0);
    m_App.RunFrames(2);
    // The loader no longer waits for the released resource, but it does not report a finish
    // either.
    EXPECT_EQ(finished, 0);
    EXPECT_TRUE(isReady(res->resState()));
    // A load in progress protects the resource from the sweep even at zero references. It then
    // stays registered until something marks the map dirty again.
    EXPECT_EQ(ResMgr::S()->GetRes("Resources/Other", false), res);
    ResMgr::S()->SetResMapDirty();
    m_App.RunFrames(1);
    EXPECT_EQ(ResMgr::S()->GetRes("Resources/Other", false), nullptr);
}

TEST_F(ResTest, ProgressCountsFinishedAndWaitingResources) {
    auto loader = ResLoader::Allocate("test");
    // An empty loader counts as complete. With two waiting resources the value is 0, and it is 1
    // again once both are loaded.
    EXPECT_FLOAT_EQ(loader->progress(), 1);
    loader->Add2Load("Resources/Other");
    loader->Add2Load("Resources/Config/AppConfig");
    EXPECT_FLOAT_EQ(loader->progress(), 0);
    loader->LoadSync();
    EXPECT_FLOAT_EQ(loader->progress(), 1);
}

} // namespace
} // namespace QX
