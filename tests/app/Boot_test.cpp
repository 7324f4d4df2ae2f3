/*
 * Checks the start, running and end of the application on a headless engine, where frames advance
 * only when a test asks. One test loads the first scene and follows the start-up through captured
 * log lines; the others create the managers directly. They cover pause and focus events, the quit
 * order, the per-frame hook and a loop subscriber that throws. Callbacks write into local
 * variables, which are compared after the frames or engine calls.
 */
#include <gtest/gtest.h>

#include <any>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/anim/Tween.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Screen.h"
#include "engine/assets/Resources.h"
#include "app/AppLoader.h"
#include "framework/AppLoopMgr.h"
#include "app/ApplicationMgr.h"
#include "framework/EngineEventID.h"
#include "framework/EventSystem.h"
#include "app/GameMgr.h"
#include "framework/Timer.h"
#include "tests/support/HeadlessApp.h"
#include "tests/support/CapturedLog.h"

namespace QX {
namespace {

using engine::GameObject;

class BootTest : public ::testing::Test {
protected:
    // The first scene from its template: one object carrying the loader by class name.
    void LoadFirstScene() {
        // The resource root is set before the scene is loaded, so the template is looked up in the
        // test data.
        engine::Resources::SetRoot(CHOPROAD_TEST_DATA_DIR "/framework");
        engine::UseSceneTemplates();
        m_App.engine().LoadScene("Main");
    }
    // Records "<key>:<bool argument>" for the given keys.
    void Listen(std::vector<std::string>& sent, std::initializer_list<EngineEventID> keys) {
        for (EngineEventID key : keys) {
            // The callback key pairs the vector's address with the event id, so each registration
            // made here has a key of its own. The lambda holds a reference to the vector, which
            // must live as long as events can arrive.
            EventSystem::S().Register(key, OnEvent(CallbackKey{&sent, static_cast<std::uintptr_t>(key)},
                                                   [&sent](std::int32_t k, const ObjectArray& args) {
                                                       std::string entry = std::to_string(k);
                                                       // An event without arguments is recorded as the bare
                                                       // number; a first argument that is not a bool makes
                                                       // any_cast throw.
                                                       if (!args.empty())
                                                           entry += std::any_cast<bool>(args[0]) ? ":true" : ":false";
                                                       sent.push_back(entry);
                                                   }));
        }
    }

    testsupport::HeadlessApp m_App;
    testing_support::CapturedLog m_Log;
};

TEST_F(BootTest, TheLoaderBringsUpTheManagerWhichStartsTheGameOnce) {
    LoadFirstScene();
    // No frame has run yet, so the manager comes up during the scene load itself.
    EXPECT_EQ(m_Log.CountOf("Init[ApplicationMgr]"), 1u);
    GameObject* app = GameObject::Find("[App]");
    ASSERT_NE(app, nullptr);
    EXPECT_NE(app->transform().Find("ApplicationMgr"), nullptr);
    EXPECT_EQ(GameObject::Find("[Game]"), nullptr); // the game starts on the manager's first frame

    m_App.RunFrames(1);
    EXPECT_EQ(GameObject::Find("AppLoader"), nullptr);
    // The language first, then the tween package's settings, then the game root (whose
    // logo screen brings up the services it loads through on the way).
    std::vector<std::string> starts;
    // Keeps only the three lines of interest, so other log output in between cannot disturb the
    // order check.
    for (const std::string& line : m_Log.Lines())
        if (line == "Init[ApplicationMgr]" || line == "Init[I18Mgr]" || line == "Init[GameMgr]") starts.push_back(line);
    EXPECT_EQ(starts, (std::vector<std::string>{"Init[ApplicationMgr]", "Init[I18Mgr]", "Init[GameMgr]"}));
    const engine::TweenSettings& tweens = engine::Tweens::Settings();
    EXPECT_FALSE(tweens.recycleTweens);
    EXPECT_TRUE(tweens.safeMode);
    EXPECT_EQ(tweens.logLevel, engine::TweenLogLevel::ErrorsOnly);
    EXPECT_EQ(engine::Screen::sleepTimeout(), engine::Screen::kNeverSleep);
    GameMgr* root = GameMgr::S();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->gameObject().name(), "GameMgr");
    EXPECT_EQ(root->transform().parent(), &GameObject::Find("[Game]")->transform());

    // Further frames must neither start the game again nor replace its root.
    m_App.RunFrames(30);
    EXPECT_EQ(m_Log.CountOf("Init[GameMgr]"), 1u);
    EXPECT_EQ(m_Log.CountOf("Init[ApplicationMgr]"), 1u);
    EXPECT_EQ(GameMgr::S(), root);
}

TEST_F(BootTest, PauseAndFocusBecomeTwoEventsEachWithTheirValue) {
    ApplicationMgr::S();
    // The first frame passes before listening starts, so nothing sent during start-up enters the
    // list.
    m_App.RunFrames(1);
    std::vector<std::string> sent;
    Listen(sent, {EngineEventID::OnApplicationPauseChange, EngineEventID::OnAfterApplicationPauseChange,
                  EngineEventID::OnApplicationFocusChange, EngineEventID::OnAfterApplicationFocusChange});
    m_App.engine().SetPaused(true);
    m_App.engine().SetPaused(false);
    m_App.engine().SetFocused(false);
    // Each pause change sends 1000003 and then 1000004, both with the new state; the focus loss
    // sends 1000002 and then 1000005. The raw numbers are compared, so renumbering the events
    // fails this test.
    EXPECT_EQ(sent, (std::vector<std::string>{"1000003:true", "1000004:true", "1000003:false", "1000004:false",
                                              "1000002:false", "1000005:false"}));
}

TEST_F(BootTest, AtQuitTheFlagIsSetBeforeTheQuitEventSoNoNewSingletonAppears) {
    ApplicationMgr::S();
    Timer* timer = Timer::S();
    m_App.RunFrames(1);
    // Each flag starts at the opposite of what is expected, so the test also fails if the quit
    // event never arrives.
    bool flagSeen = false;
    bool newSingletonMade = true;
    bool liveTimerKept = false;
    EventSystem::S().Register(EngineEventID::OnApplicationQuit, OnEvent([&](std::int32_t, const ObjectArray& args) {
                                  flagSeen = MonoSingleton::isApplicationQuit();
                                  // A singleton made before the quit is still handed out, while
                                  // AppLoopMgr, first asked for during the quit, comes back null.
                                  liveTimerKept = Timer::S() == timer;
                                  newSingletonMade = AppLoopMgr::S() != nullptr;
                                  EXPECT_TRUE(args.empty());
                              }));
    m_App.Quit();
    EXPECT_TRUE(flagSeen);
    EXPECT_TRUE(liveTimerKept);
    EXPECT_FALSE(newSingletonMade);
    // A null return alone would not show that no object was left behind under [App].
    EXPECT_EQ(GameObject::Find("[App]")->transform().Find("AppLoopMgr"), nullptr);
    // Plain singletons are not affected.
    EXPECT_NO_THROW(EventSystem::S());
}

TEST_F(BootTest, TheFrameHooksCallTheirActionsWhenSet) {
    ApplicationMgr* manager = ApplicationMgr::S();
    int updates = 0;
    manager->onApplicationUpdate = [&] { ++updates; };
    m_App.RunFrames(3);
    EXPECT_EQ(updates, 3);
    // An empty action must be skipped; calling an empty std::function would throw.
    manager->onApplicationUpdate = nullptr;
    m_App.RunFrames(2);
    EXPECT_EQ(updates, 3);
}

TEST_F(BootTest, AThrowingLoopSubscriberIsLoggedEachFrameAndSkipsOnlyTheRestOfThatFrame) {
    AppLoopMgr* loop = AppLoopMgr::S();
    std::string calls;
    const QX::Run<> first = [&] { calls += 'a'; };
    int failures = 0;
    const QX::Run<> failing = [&] {
        calls += 'x';
        // The first and second calls throw and the third returns normally, so a single run shows
        // both cases.
        if (++failures <= 2) throw std::runtime_error("subscriber failed");
    };
    const QX::Run<> last = [&] { calls += 'b'; };
    loop->Subscribe(first);
    loop->Subscribe(failing);
    loop->Subscribe(last);
    m_App.RunFrames(3);
    // Frames one and two give "ax" each, as the throw keeps the last subscriber from running;
    // frame three gives "axb". The failing subscriber stays subscribed after throwing.
    EXPECT_EQ(calls, "axaxaxb");
    int logged = 0;
    for (const std::string& line : m_Log.Lines()) logged += line.find("subscriber failed") != std::string::npos;
    EXPECT_EQ(logged, 2);

    loop->Unsubscribe(failing);
    // The second removal finds nothing to remove and must leave the other two subscribers alone.
    loop->Unsubscribe(failing);
    EXPECT_EQ(loop->subscriberCount(), 2u);
    calls.clear();
    m_App.RunFrames(1);
    EXPECT_EQ(calls, "ab");
}

} // namespace
} // namespace QX
