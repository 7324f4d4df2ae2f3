/*
 * Drives the input module, the back-key tracker and the keyboard monitors inside a headless
 * application. Tests queue key events and then run frames, since queued input takes effect when a
 * frame is processed. Results are read from the engine's quit flag, the captured log or strings
 * that callbacks append to. The fixture adds the module and runs one frame before a test body
 * starts.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "engine/input/Input.h"
#include "framework/EngineEventID.h"
#include "framework/EventSystem.h"
#include "app/GameMgr.h"
#include "framework/InputModule.h"
#include "tests/support/HeadlessApp.h"
#include "tests/support/CapturedLog.h"

namespace QX {
namespace {

using engine::KeyCode;

class InputTest : public ::testing::Test {
protected:
    InputTest() {
        m_Module = GameMgr::S()->AddCom<InputModule>();
        m_App.RunFrames(1);
    }
    // Down for one frame, then up.
    void Tap(KeyCode key) {
        engine::Input::QueueKey(key, true);
        m_App.RunFrames(1);
        engine::Input::QueueKey(key, false);
        m_App.RunFrames(1);
    }
    // Queues a single down event however many frames follow, so tests can tell acting once per
    // hold from acting once per frame.
    void Hold(KeyCode key, int frames) {
        engine::Input::QueueKey(key, true);
        m_App.RunFrames(frames);
        engine::Input::QueueKey(key, false);
        m_App.RunFrames(1);
    }
    bool Quitting() { return m_App.engine().quitRequested(); }

    // Declared first so that it is built before the log capture and the constructor body that uses
    // it, and destroyed last.
    testsupport::HeadlessApp m_App;
    testing_support::CapturedLog m_Log;
    InputModule* m_Module = nullptr;
};

TEST_F(InputTest, TheModuleIsRegisteredOnTheGameRoot) { EXPECT_EQ(GameMgr::S()->GetModule("InputModule"), m_Module); }

TEST_F(InputTest, UnhandledBackPressesQuitOnlyWithinTwoSeconds) {
    // A quit request cannot be taken back, so the one case that quits comes last.
    struct Case {
        std::vector<double> gaps; // seconds before each press after the first
        bool quits;
    };
    // In the last row, the press at 3.0 s is too late and ends the first wait. The press at 4.0 s
    // opens a new one, and the press at 5.9 s falls inside its two seconds and quits.
    const std::vector<Case> cases = {
        {{3.0}, false},
        {{3.0, 1.0}, false}, // the press after a late second one starts a new wait
        {{2.5, 2.5, 2.5}, false},
        {{3.0, 1.0, 1.9}, true},
    };
    for (const Case& c : cases) {
        // A new tracker per row keeps a wait left open by one row from reaching the next, although
        // the application and its clock are shared.
        KeyCodeTracker tracker;
        tracker.ProcessKeyDown();
        for (double gap : c.gaps) {
            EXPECT_FALSE(Quitting());
            m_App.RunFor(gap);
            tracker.ProcessKeyDown();
        }
        EXPECT_EQ(Quitting(), c.quits) << c.gaps.size() << " gaps, last " << c.gaps.back();
    }
}

TEST_F(InputTest, APanelThatHandlesTheBackKeyKeepsTheGameRunning) {
    int offered = 0;
    EventSystem::S().Register(EngineEventID::BackKeyDown, OnEvent([&](std::int32_t, const ObjectArray& args) {
                                  ++offered;
                                  // The event's first argument is a pointer to the key
                                  // information. Calling Process on it marks the press as handled,
                                  // so the tracker starts no wait and five quick taps do not quit.
                                  std::any_cast<KeyCodeEventInfo*>(args.at(0))->Process();
                              }));
    for (int i = 0; i < 5; ++i) Tap(KeyCode::Escape);
    EXPECT_EQ(offered, 5);
    EXPECT_FALSE(Quitting());
    EXPECT_FALSE(m_Module->keyCodeTracker().isWaiting());
}

TEST_F(InputTest, TwoEscapeTapsQuitThroughTheModule) {
    Tap(KeyCode::Escape);
    EXPECT_TRUE(m_Module->keyCodeTracker().isWaiting());
    EXPECT_FALSE(Quitting());
    // One second plus the few frames of the taps stays inside the two-second window.
    m_App.RunFor(1);
    Tap(KeyCode::Escape);
    EXPECT_TRUE(Quitting());
}

TEST_F(InputTest, KeyboardMonitorsBeginPressAndEndOncePerHold) {
    KeyboardInputter keyboard;
    std::string calls;
    // The callbacks are passed in the order begin, end, press, which is not the order in which
    // they run.
    keyboard.RegisterKeyCodeMonitor(
        KeyCode::A, [&] { calls += 'b'; }, [&] { calls += 'e'; }, [&] { calls += 'p'; });
    keyboard.RegisterKeyCodeMonitor(
        KeyCode::B, [&] { calls += 'B'; }, nullptr, nullptr);
    // This keyboard belongs to the test and not to the module, so LateUpdate is called by hand,
    // after the frame that brings the key state up to date.
    auto frames = [&](int count) {
        for (int i = 0; i < count; ++i) {
            m_App.RunFrames(1);
            keyboard.LateUpdate();
        }
    };
    engine::Input::QueueKey(KeyCode::A, true);
    frames(4);
    engine::Input::QueueKey(KeyCode::A, false);
    frames(2);
    // Of the four held frames, the first gives begin alone and the other three give press. The
    // release gives one end, and the extra frame adds nothing.
    EXPECT_EQ(calls, "bpppe");

    calls.clear();
    engine::Input::QueueKey(KeyCode::A, true);
    engine::Input::QueueKey(KeyCode::B, true);
    frames(1);
    EXPECT_EQ(calls, "Bb"); // the last registered runs first
    // A disabled keyboard reports nothing for keys that are still held.
    keyboard.SetEnabled(false);
    frames(2);
    EXPECT_EQ(calls, "Bb");
    keyboard.SetEnabled(true);
    // Release drops the monitors, so letting go of A afterwards does not call its end callback.
    keyboard.Release();
    engine::Input::QueueKey(KeyCode::A, false);
    frames(2);
    EXPECT_EQ(calls, "Bb");
}

TEST_F(InputTest, SceneLoadResultsAreLogged) {
    m_Module->OnSceneLoadResult("Main", true);
    m_Module->OnSceneLoadResult("Shop", false);
    EXPECT_TRUE(m_Log.Has(engine::LogChannel::Info, "SceneLoad:Main True"));
    EXPECT_TRUE(m_Log.Has(engine::LogChannel::Info, "SceneLoad:Shop False"));
}

TEST_F(InputTest, DeveloperKeysActOncePerRelease) {
    // The start process wires the game's own key actions when its module step runs, which
    // waits for the table thread (real time, not frames): let it finish first, or it
    // replaces the actions set here.
    const auto started = [&] { return m_Log.Has(engine::LogChannel::Info, "#BaseStartProcess: OnAllExecuteNodeEnd"); };
    // The limit is in real time because the awaited work is on another thread. The short sleep
    // gives that thread a chance to run, and the deadline turns a stuck start into a failed
    // assertion instead of a hang.
    for (auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
         !started() && std::chrono::steady_clock::now() < deadline;) {
        m_App.RunFrames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(started());
    std::string acted;
    // The key is captured by value because the loop variable changes. Each action appends its
    // distance from F1 plus one, so F6 adds "6".
    for (KeyCode key : {KeyCode::F1, KeyCode::F2, KeyCode::F3, KeyCode::F4, KeyCode::F5, KeyCode::F6})
        InputModule::SetDeveloperKeyAction(
            key, [&acted, key] { acted += std::to_string(static_cast<int>(key) - static_cast<int>(KeyCode::F1) + 1); });
    // Five frames of holding still give one action.
    Hold(KeyCode::F1, 5);
    EXPECT_EQ(acted, "1");
    Tap(KeyCode::F6);
    Tap(KeyCode::F3);
    EXPECT_EQ(acted, "163");

    // A null action clears the key, so the next tap leaves the text unchanged.
    InputModule::SetDeveloperKeyAction(KeyCode::F3, nullptr);
    Tap(KeyCode::F3);
    EXPECT_EQ(acted, "163");
    // F7 lies outside the developer keys: the action is refused with a warning, and tapping the
    // key does nothing.
    InputModule::SetDeveloperKeyAction(KeyCode::F7, [&] { acted += "7"; });
    Tap(KeyCode::F7);
    EXPECT_EQ(acted, "163");
    EXPECT_TRUE(m_Log.Has(engine::LogChannel::Warning, "Not A Developer Key:"));
}

} // namespace
} // namespace QX
