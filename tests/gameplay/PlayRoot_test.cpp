/*
 * Covers how the play scene comes into being and how its pillow watch runs. The gameplay module
 * takes a play root from the scene or clones one from the package, and StartGame then loads the
 * player record, brings in the camera and starts the watch. Smaller scenes built by hand check
 * which controls the simulation starts and when the watch sends Success. Order matters throughout:
 * the package and any existing root must be in place before the module is added, because it looks
 * for its root at that point.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "framework/AbstractActor.h"
#include "framework/EventID.h"
#include "framework/EventSystem.h"
#include "gameplay/BackGroundManager.h"
#include "gameplay/CameraControl.h"
#include "gameplay/EffectControl.h"
#include "gameplay/FruitManager.h"
#include "gameplay/GameplayMgr.h"
#include "gameplay/KnifeManager.h"
#include "gameplay/LevelManager.h"
#include "gameplay/RaycastCutControl.h"
#include "gameplay/RoadManager.h"
#include "gameplay/SimulationMgr.h"
#include "gameplay/SoundControl.h"
#include "resources/ResLoader.h"
#include "resources/ResMgr.h"
#include "tests/support/PlaySceneFixture.h"

namespace QX {
namespace {

using engine::GameObject;

using test::UseBuiltPackage;

// Does not start play by itself, so each test can choose the package and the contents of the scene
// before the module is added.
class PlayRootTest : public test::PlaySceneTest {
protected:
    // Walks the whole active scene, inactive objects included, so a second clone would be counted
    // even if it were switched off.
    static int PlayRootCount() {
        int count = 0;
        for (const auto& root : engine::SceneManager::GetActiveScene().GetRootGameObjects())
            count += static_cast<int>(root->GetComponentsInChildren<GameplayRoot>(true).size());
        return count;
    }
};

TEST_F(PlayRootTest, WithoutOneInTheSceneTheTemplateIsClonedOnceAndHoldsEverySingleton) {
    UseBuiltPackage(m_App);
    GameplayMgr* gameplay = AddModule();
    EXPECT_EQ(GameplayMgr::S(), gameplay);
    GameplayRoot* root = gameplay->playRoot();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->gameObject().name(), "GamePlayRoot(Clone)");

    // Filled after the module is added, because S() gives the instance that exists at the moment
    // of the call.
    const std::vector<engine::Component*> singletons = {SimulationMgr::S(), EffectControl::S(), RoadManager::S(),
                                                        KnifeManager::S(),  LevelManager::S(),  RaycastCutControl::S(),
                                                        FruitManager::S(),  SoundControl::S(),  BackGroundManager::S()};
    for (engine::Component* singleton : singletons) {
        ASSERT_NE(singleton, nullptr);
        // Looks upwards from each singleton, so one living elsewhere in the scene would fail even
        // though it exists.
        EXPECT_EQ(singleton->gameObject().GetComponentInParent<GameplayRoot>(), root) << singleton->gameObject().name();
    }
    // As a direct child of the knife manager, the ray control and its ray points move along with
    // it.
    EXPECT_EQ(RaycastCutControl::S()->transform().parent(), &KnifeManager::S()->transform());
    EXPECT_EQ(RaycastCutControl::S()->m_RaycastTransformList.size(), 3u);

    // A repeated load must keep the root it has; a second clone would bring a second set of
    // singletons.
    gameplay->LoadGamePlayRoot();
    EXPECT_EQ(gameplay->playRoot(), root);
    EXPECT_EQ(PlayRootCount(), 1);
    // With `false` the query does not load anything: it gives null for a template that is not
    // loaded, as the next test expects.
    EXPECT_NE(ResMgr::S()->GetRes(GameplayMgr::kPlayRootName, false), nullptr) << "the template stays loaded";
}

TEST_F(PlayRootTest, APlayRootAlreadyInTheSceneIsTakenWithoutALoader) {
    UseBuiltPackage(m_App);
    // Created before the module, which must find it instead of cloning the template.
    auto* existing = GameObject::Create("Scene play root")->AddComponent<GameplayRoot>();
    // Compared with the count afterwards rather than with zero, so loaders that were already
    // active do not matter.
    const int loaders = ResLoader::activeResLoaderCount();
    GameplayMgr* gameplay = AddModule();
    EXPECT_EQ(gameplay->playRoot(), existing);
    EXPECT_EQ(ResLoader::activeResLoaderCount(), loaders);
    EXPECT_EQ(ResMgr::S()->GetRes(GameplayMgr::kPlayRootName, false), nullptr);
    EXPECT_EQ(PlayRootCount(), 1);
}

TEST_F(PlayRootTest, WithoutAnyPlayRootTheErrorIsLoggedAndNothingElseHappens) {
    UseBuiltPackage(m_App, "missing.apk");
    GameplayMgr* gameplay = AddModule();
    EXPECT_EQ(gameplay->playRoot(), nullptr);
    EXPECT_TRUE(m_Log.Has(engine::LogChannel::Error, "Error : GamePlay root  is Null"));
    EXPECT_EQ(PlayRootCount(), 0);
}

TEST_F(PlayRootTest, StartGameLoadsTheRecordThenStartsTheCameraAndThePillowWatch) {
    UseBuiltPackage(m_App);
    GameplayMgr* gameplay = AddModule();
    // Adding the module alone must not load the record or create the camera; both belong to
    // StartGame.
    ASSERT_EQ(PlayerInfoMgr::data(), nullptr);
    EXPECT_EQ(CameraControl::S(), nullptr) << "no camera before play";
    gameplay->StartGame();
    ASSERT_NE(PlayerInfoMgr::data(), nullptr);
    EXPECT_TRUE(PlayerInfoMgr::autoSave());
    ASSERT_NE(CameraControl::S(), nullptr);
    EXPECT_EQ(CameraControl::S()->gameObject().GetComponentInParent<SimulationMgr>(), SimulationMgr::S());
    // A positive timer id means that the pillow watch is running; -1 stands for none.
    EXPECT_GT(RaycastCutControl::S()->m_TimeID, 0);
}

TEST_F(PlayRootTest, AFocusChangeReadsItsFocusAndLeavesPlayAsItIs) {
    GameplayMgr& gameplay = StartPlay();
    const int level = Player().GetCurrentLevel();
    const bool started = LevelManager::S()->m_IsStart;
    gameplay.OnFocusChanged(0, ObjectArray{false});
    gameplay.OnFocusChanged(0, ObjectArray{true});
    EXPECT_FALSE(m_Log.Has(engine::LogChannel::Warning, "Focus change"));
    EXPECT_EQ(Player().GetCurrentLevel(), level);
    EXPECT_EQ(LevelManager::S()->m_IsStart, started);
    // The first argument must be a bool. An empty list and the text "true" are both refused, each
    // with one warning and without an exception, which makes two warnings in all.
    for (const ObjectArray& bad : {ObjectArray{}, ObjectArray{std::string("true")}}) gameplay.OnFocusChanged(0, bad);
    const std::vector<std::string> warnings = m_Log.Lines(engine::LogChannel::Warning);
    EXPECT_EQ(std::count(warnings.begin(), warnings.end(), "Focus change without its focus"), 2);
}

// A control that counts its starts.
class CountingControl : public ISimulateControl {
public:
    void StartSimulate() override { ++starts; }
    int starts = 0;
};

TEST_F(PlayRootTest, TheSimulationStartsActiveControlsBelowItAndKeepsTheListItFound) {
    auto* simulation = GameObject::Create("Simulation")->AddComponent<SimulationMgr>();
    auto add = [&](const char* name, engine::Transform* parent) {
        GameObject* object = GameObject::Create(name, parent);
        return object->AddComponent<CountingControl>();
    };
    CountingControl* own = simulation->gameObject().AddComponent<CountingControl>();
    CountingControl* child = add("Child", &simulation->transform());
    CountingControl* grandchild = add("Grandchild", &child->transform());
    CountingControl* hidden = add("Hidden", &simulation->transform());
    // Inactive at the first start, which is when the simulation collects its controls, so this one
    // is left out for good.
    hidden->gameObject().SetActive(false);
    CountingControl* outside = add("Outside", nullptr);

    // The first call searches the hierarchy and keeps what it finds; the second uses that list
    // again. A control added or activated between the two is therefore never started, while those
    // found at first reach two starts.
    simulation->StartSimulate();
    CountingControl* late = add("Late", &simulation->transform());
    hidden->gameObject().SetActive(true);
    simulation->StartSimulate();

    struct Case {
        const char* what;
        CountingControl* control;
        int starts;
    };
    for (const Case& c : {Case{"on its own object", own, 2}, Case{"child", child, 2}, Case{"grandchild", grandchild, 2},
                          Case{"inactive at the first start", hidden, 0}, Case{"outside", outside, 0},
                          Case{"added after the first start", late, 0}})
        EXPECT_EQ(c.control->starts, c.starts) << c.what;
}

// Runs the watch without the play scene: a ray control, two ray points and a pillow are all it
// needs, and Success events are simply counted.
class PillowWatchTest : public PlayRootTest {
protected:
    // Two ray points high over a pillow that lies away from them until moved under.
    void SetUp() override {
        // The watch reads and sets the touched flag in the player record, so a record must exist
        // before it starts.
        m_Owner = std::make_unique<PlayerInfoMgr>();
        m_Rays = GameObject::Create("Rays")->AddComponent<RaycastCutControl>();
        // The points stand at x -0.2 and 0.2, close enough together for a pillow moved to x 0 to
        // lie under both.
        for (float x : {-0.2f, 0.2f}) {
            GameObject* point = GameObject::Create("Ray", &m_Rays->transform());
            point->transform().set_position({x, 3, 0});
            m_Rays->m_RaycastTransformList.emplace_back(&point->transform());
        }
        m_Pillow = GameObject::Create("Pillow");
        m_Pillow->set_tag("Pillow");
        // The rays can hit only an object with a collider, and the tag decides whether the hit
        // counts.
        m_Pillow->AddComponent<engine::BoxCollider>();
        m_Pillow->transform().set_position({20, 0, 0});
        EventSystem::S().Register(EventID::Success,
                                  OnEvent([this](std::int32_t, const ObjectArray&) { ++m_Successes; }));
    }

    std::unique_ptr<PlayerInfoMgr> m_Owner;
    RaycastCutControl* m_Rays = nullptr;
    GameObject* m_Pillow = nullptr;
    int m_Successes = 0;
};

TEST_F(PillowWatchTest, ThePillowUnderBothRaysSendsSuccessOnceAndStopsTheWatch) {
    m_Rays->InitMgr();
    // Kept so that the later watch can be told from this one by its id.
    const int watch = m_Rays->m_TimeID;
    EXPECT_GT(watch, 0);
    m_App.RunFrames(5);
    EXPECT_EQ(m_Successes, 0) << "nothing under the rays";

    m_Pillow->transform().set_position({0, 0, 0});
    m_App.RunFrames(5);
    // The pillow stays under the rays for five frames, yet only one Success is sent, because the
    // watch stops itself at the first.
    EXPECT_EQ(m_Successes, 1);
    EXPECT_TRUE(Player().GetisTouchPillow());
    EXPECT_EQ(m_Rays->m_TimeID, -1);

    // The next level: the flag is cleared and TouchPillow starts a new watch.
    Player().SetisTouchPillow(false);
    EventSystem::S().Send(EventID::TouchPillow);
    EXPECT_GT(m_Rays->m_TimeID, watch);
    m_App.RunFrames(2);
    EXPECT_EQ(m_Successes, 2);
}

TEST_F(PillowWatchTest, OtherTagsAndAnAlreadyTouchedPillowSendNothing) {
    m_Rays->InitMgr();
    // The object now lies under both rays, so the tag alone holds Success back; further down the
    // tag is right and the touched flag does so.
    m_Pillow->set_tag("Fruit");
    m_Pillow->transform().set_position({0, 0, 0});
    m_App.RunFrames(3);
    EXPECT_EQ(m_Successes, 0);
    m_Pillow->set_tag("Pillow");
    Player().SetisTouchPillow(true);
    m_App.RunFrames(3);
    EXPECT_EQ(m_Successes, 0);
    // A refused hit must not end the watch, or a pillow arriving later would go unnoticed.
    EXPECT_GT(m_Rays->m_TimeID, 0) << "the watch goes on";
}

TEST_F(PillowWatchTest, ADestroyedControlLeavesNoWatchOrListenerBehind) {
    m_Rays->InitMgr();
    EventSystem::S().Send(EventID::TouchPillow); // a second watch whose first id is lost
    // The control remembers only its latest timer id, so stopping that one would not be enough:
    // the earlier watch has to end with the control too.
    engine::Object::Destroy(&m_Rays->gameObject());
    // Moved under the rays only now, so that any watch still alive would send Success in the
    // following frames.
    m_Pillow->transform().set_position({0, 0, 0});
    m_App.RunFrames(3);
    // A listener left behind would start a new watch here for a control that no longer exists.
    EventSystem::S().Send(EventID::TouchPillow);
    m_App.RunFrames(3);
    EXPECT_EQ(m_Successes, 0);
}

} // namespace
} // namespace QX
