/*
 * Loads scenes through SceneMgr, both from bundles and from the built-in resources, and checks the
 * resulting root objects, the returned or called-back answer and the logged error. The fixture's
 * index decides what a bundle scene name leads to, so failures can arise at the index lookup, at
 * the bundle lookup or while the scene opens. The tests share the active scene and the captured
 * log, so the table test resets both before each case. Frames have to be run before asynchronous
 * answers for loadable scenes arrive.
 */
#include "resources/SceneMgr.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "resources/ResKinds.h"
#include "resources/ResLoader.h"
#include "resources/ResMgr.h"
#include "tests/resources/SceneSpriteBundles.h"

namespace QX {
namespace {

using SceneMgrTest = SceneSpriteBundlesTest;

// Lists the roots in scene order. Objects passed to Destroy may stay in the scene until a frame
// has run, so dying ones are skipped; otherwise leftovers of the previous case would appear beside
// the new roots.
std::vector<std::string> RootNames() {
    std::vector<std::string> names;
    for (engine::GameObject* root : engine::SceneManager::GetActiveScene().GetRootGameObjects())
        if (!root->isDying()) names.push_back(root->name());
    return names;
}

TEST_F(SceneMgrTest, SynchronousLoadsOpenBuiltInAndBundleScenesOrReportWhy) {
    // A Single load that works replaces "Old", while an Additive one keeps it in front of the new
    // roots. A failed load leaves "Old" in place even in Single mode, so the scene must not be
    // emptied before the new one is known to open.
    struct Case {
        bool fromBundle;
        std::string scene;
        LoadSceneMode mode;
        bool ok;
        std::vector<std::string> roots; // after the load, with "Old" made before it
        std::string log;
    };
    const std::vector<Case> cases = {
        {true, "Forest", LoadSceneMode::Single, true, {"Tree", "Sign"}, ""},
        {true, "Forest", LoadSceneMode::Additive, true, {"Old", "Tree", "Sign"}, ""},
        {false, "Meadow", LoadSceneMode::Single, true, {"Grass", "Flower"}, ""},
        {false, "Meadow", LoadSceneMode::Additive, true, {"Old", "Grass", "Flower"}, ""},
        {false,
         "Nowhere",
         LoadSceneMode::Single,
         false,
         {"Old"},
         "SceneManager LoadBuildInSceneSysn Failed! SceneName:Nowhere"},
        {true, "Nowhere", LoadSceneMode::Single, false, {"Old"}, "Not Find AssetData For Asset:Nowhere"},
        {true, "Lost", LoadSceneMode::Single, false, {"Old"}, "Not Find AssetBundle In Config:7"},
        {true,
         "Ghost",
         LoadSceneMode::Single,
         false,
         {"Old"},
         "SceneManager LoadABSceneFromSync Failed! SceneName:Ghost"},
        {true, "Broken", LoadSceneMode::Additive, false, {"Old"}, "needs an \"objects\" array"},
    };
    SceneMgr* mgr = SceneMgr::S();
    for (const Case& c : cases) {
        for (engine::GameObject* root : engine::SceneManager::GetActiveScene().GetRootGameObjects())
            engine::Object::Destroy(root);
        engine::GameObject::Create("Old");
        // Without this, an error from an earlier case could satisfy the log check of this one.
        m_Log.Clear();
        const bool ok =
            c.fromBundle ? mgr->LoadABSceneFromSync(c.scene, c.mode) : mgr->LoadBuildInSceneSync(c.scene, c.mode);
        EXPECT_EQ(ok, c.ok) << c.scene;
        EXPECT_EQ(RootNames(), c.roots) << c.scene;
        if (!c.log.empty()) {
            EXPECT_TRUE(m_Log.Has(engine::LogChannel::Error, c.log)) << c.scene;
        }
        // The active scene's name is compared after Single loads alone, as an Additive load joins
        // a scene that is already open.
        if (c.ok && c.mode == LoadSceneMode::Single) {
            EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), c.scene);
        }
        // Runs a frame so that work put off by the load or by Destroy is done before the next
        // case.
        m_App.RunFrames(1);
    }
    // The bundle is held only while its scene opens.
    std::shared_ptr<AbstractRes> levels = ResMgr::S()->GetRes("levels", false);
    // GetRes with false does not create the resource, so a bundle that is already gone and one
    // still listed without users both pass.
    EXPECT_TRUE(!levels || levels->refCount() == 0);
}

TEST_F(SceneMgrTest, ABundleSceneBuildsItsTemplatesWithTheirComponents) {
    ASSERT_TRUE(SceneMgr::S()->LoadABSceneFromSync("Forest"));
    engine::GameObject* tree = engine::GameObject::Find("Tree");
    ASSERT_TRUE(tree);
    EXPECT_EQ(tree->transform().childCount(), 1);
    engine::GameObject* sign = engine::GameObject::Find("Sign");
    ASSERT_TRUE(sign);
    const auto* image = sign->GetComponent<engine::Image>();
    ASSERT_TRUE(image && image->sprite());
    // Width 8 identifies Coin.png among the fixture's images: Gem.png is 2 wide and Star.png is 5.
    EXPECT_EQ(image->sprite()->texture->width(), 8);
}

TEST_F(SceneMgrTest, AsynchronousLoadsAnswerInALaterFrame) {
    SceneMgr* mgr = SceneMgr::S();
    std::vector<std::string> answers;
    auto record = [&](const std::string& name, bool ok) { answers.push_back(name + (ok ? ":ok" : ":failed")); };

    mgr->LoadABSceneAsync("Forest", record);
    // Holding the loader keeps it alive, so the comparison below cannot be fooled by a new loader
    // at the same address.
    const std::shared_ptr<ResLoader> forestLoader = mgr->currentLoader();
    ASSERT_TRUE(forestLoader);
    EXPECT_TRUE(answers.empty());
    mgr->LoadABSceneAsync("Nowhere", record);
    EXPECT_EQ(answers, std::vector<std::string>{"Nowhere:failed"}) << "an unknown scene answers at once";
    EXPECT_EQ(mgr->currentLoader(), forestLoader) << "and keeps the current loader";
    m_App.RunFrames(5);
    // Answers come in order of completion, not of request: Forest was asked for first but needs
    // frames to load.
    EXPECT_EQ(answers, (std::vector<std::string>{"Nowhere:failed", "Forest:ok"}));
    EXPECT_EQ(RootNames(), (std::vector<std::string>{"Tree", "Sign"}));

    answers.clear();
    mgr->LoadBuildInSceneAsync("Meadow", record);
    mgr->LoadBuildInSceneAsync("Nowhere", record, LoadSceneMode::Additive);
    EXPECT_TRUE(answers.empty());
    // Built-in scenes load without a ResLoader, so none is current, and even the unknown name
    // answers in a later frame.
    EXPECT_EQ(mgr->currentLoader(), nullptr);
    m_App.RunFrames(2);
    EXPECT_EQ(answers, (std::vector<std::string>{"Meadow:ok", "Nowhere:failed"}));
    EXPECT_EQ(RootNames(), (std::vector<std::string>{"Grass", "Flower"}));
    EXPECT_TRUE(m_Log.Has(engine::LogChannel::Error, "SceneManager LoadBuindInSceneAsync Not Done! SceneName:Nowhere"));

    answers.clear();
    mgr->LoadABSceneAsync("Ghost", record);
    m_App.RunFrames(5);
    EXPECT_EQ(answers, std::vector<std::string>{"Ghost:failed"});
    EXPECT_TRUE(m_Log.Has(engine::LogChannel::Error, "SceneManager LoadABSceneAsync Not Done! SceneName:Ghost"));
}

TEST_F(SceneMgrTest, ScenesLoadedByTheEngineItselfStillFindTheBuiltInDocuments) {
    ASSERT_TRUE(SceneMgr::S()->LoadABSceneFromSync("Forest"));
    // Calls the engine directly after a bundle load. If that load left the engine looking for
    // scene documents in the bundle, Meadow would not be found.
    engine::SceneManager::LoadScene("Meadow");
    EXPECT_EQ(RootNames(), (std::vector<std::string>{"Grass", "Flower"}));
}

} // namespace
} // namespace QX
