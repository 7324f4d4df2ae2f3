/*
 * Tests the text form of scripted input: parsing, error messages, formatting, playback and
 * recording. Parsed events are scheduled on a ScriptedInput, the headless app runs frames, and
 * small behaviours note what Input reports in Update. Recording goes the other way, from live
 * input to a file that the same parser reads back.
 */
#include "engine/input/InputScript.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/GameObject.h"
#include "engine/input/ScriptedInput.h"
#include "tests/support/HeadlessApp.h"
#include "tests/support/CapturedLog.h"

namespace engine {
namespace {

using Kind = InputScriptEvent::Kind;

TEST(InputScript, ReadsEveryEventKindInTimeOrder) {
    auto events = ParseInputScript(
        "# a comment line\n"
        "4.0 up\n"
        "1.5 down 360 900   # trailing comment\n"
        "1.7 move 380.5 900\n"
        "\n"
        "6 key escape\n"
        "7 keydown F1\n"
        "8 keyup F1\n"
        "9 up 10 20\n",
        "test");
    // The result is empty when a script is refused, so it is asserted before anything is read
    // through it.
    ASSERT_TRUE(events);
    ASSERT_EQ(events->size(), 7u);
    EXPECT_EQ((*events)[0].kind, Kind::Down);
    EXPECT_EQ((*events)[0].position, Vector2(360, 900));
    EXPECT_EQ((*events)[1].kind, Kind::Move);
    EXPECT_FLOAT_EQ((*events)[1].position.x, 380.5f);
    // The "up" at 4.0 is written first but comes third, after the events at 1.5 and 1.7: the
    // parser sorts by time.
    EXPECT_EQ((*events)[2].kind, Kind::Up);
    // A position is optional for "up". The flag tells a release without one from the release at 10
    // 20 further down.
    EXPECT_FALSE((*events)[2].hasPosition);
    // The script says "escape" in lower case, so key names match whatever their case.
    EXPECT_EQ((*events)[3].key, KeyCode::Escape);
    EXPECT_EQ((*events)[4].kind, Kind::KeyDown);
    EXPECT_EQ((*events)[5].kind, Kind::KeyUp);
    EXPECT_TRUE((*events)[6].hasPosition);
}

TEST(InputScript, AnUnreadableLineRefusesTheScriptNamingTheLine) {
    struct Case {
        const char* text;
        const char* message;
    };
    // One bad line refuses the whole script, even after a good one, as in the first case. Lines
    // are counted from 1, and a negative time counts as unreadable.
    const Case cases[] = {
        {"1 down 1 2\nsoon down 1 2\n", "line 2: expected a time in seconds"},
        {"-1 up\n", "line 1: expected a time in seconds"},
        {"1 jump 1 2\n", "line 1: unknown event 'jump'"},
        {"1 down 5\n", "line 1: expected a position"},
        {"1 move a b\n", "line 1: expected a position"},
        {"1 key NoSuchKey\n", "line 1: expected one key name"},
        {"1 key\n", "line 1: expected one key name"},
    };
    for (const Case& c : cases) {
        // A fresh capture for each case keeps an earlier case's message from satisfying this one.
        testing_support::CapturedLog log;
        EXPECT_FALSE(ParseInputScript(c.text, "play.txt")) << c.text;
        EXPECT_TRUE(log.Has(LogChannel::Error, std::string("Input script play.txt ") + c.message)) << c.text;
    }
}

TEST(InputScript, FormattedEventsReadBackTheSame) {
    // The fields are time, kind, position, whether there is a position, and key. Between them the
    // four events cover a release with no position and a key event.
    std::vector<InputScriptEvent> events(4);
    events[0] = {0.25, Kind::Down, {100, 200}, true, KeyCode::None};
    events[1] = {0.5, Kind::Move, {110, 220}, true, KeyCode::None};
    events[2] = {0.75, Kind::Up, {}, false, KeyCode::None};
    events[3] = {1.0, Kind::KeyDown, {}, false, KeyCode::F6};
    std::string text;
    for (auto& e : events) text += FormatInputScriptEvent(e) + "\n";
    auto back = ParseInputScript(text, "round trip");
    ASSERT_TRUE(back);
    ASSERT_EQ(back->size(), events.size());
    for (std::size_t i = 0; i < events.size(); ++i) {
        EXPECT_DOUBLE_EQ((*back)[i].seconds, events[i].seconds);
        EXPECT_EQ((*back)[i].kind, events[i].kind);
        EXPECT_EQ((*back)[i].position, events[i].position);
        EXPECT_EQ((*back)[i].key, events[i].key);
    }
}

// Notes what the finger and the back key do each frame.
class Watcher : public MonoBehaviour {
public:
    bool held = false;
    Vector3 position;
    int backPresses = 0;

protected:
    void Update() override {
        held = Input::GetMouseButton(0);
        // The position is left alone after the release, so it keeps the last point at which the
        // pointer was held.
        if (held) position = Input::mousePosition();
        // The bool adds 0 or 1, so this counts the frames in which the key went down.
        backPresses += Input::GetKeyDown(KeyCode::Escape);
    }
};

class InputScriptRun : public ::testing::Test {
protected:
    testsupport::HeadlessApp app;
};

TEST_F(InputScriptRun, PlaysTheScriptScaledToTheScreen) {
    auto* watcher = GameObject::Create("watcher")->AddComponent<Watcher>();
    auto events = ParseInputScript("0.1 down 360 640\n0.2 move 720 1280\n0.3 up\n0.5 key Escape\n", "run");
    ASSERT_TRUE(events);
    ScriptedInput input;
    // The script's 720 by 1280 is fitted to a 540 by 960 screen, a factor of 0.75, so 360 640
    // arrives as 270, 480.
    ScheduleInputScript(input, *events, {540, 960});
    // The runs add up to 0.15, 0.25, 0.35 and 0.65 seconds, which puts each check between two
    // events of the script, or after the last.
    app.RunFor(0.15);
    EXPECT_TRUE(watcher->held);
    EXPECT_EQ(Vector2(watcher->position), Vector2(270, 480));
    app.RunFor(0.1);
    EXPECT_EQ(Vector2(watcher->position), Vector2(540, 960));
    app.RunFor(0.1);
    EXPECT_FALSE(watcher->held);
    app.RunFor(0.3);
    EXPECT_EQ(watcher->backPresses, 1);
    EXPECT_TRUE(input.finished());
}

// A script's key press is seen held for one frame whether the frames fall on the script's
// times (the manual clock's) or not (the wall clock's, where one frame can take in both the
// press and its release a thousandth of a second later).
class KeyWatcher : public MonoBehaviour {
public:
    int heldFrames = 0, downs = 0, ups = 0;

protected:
    void Update() override {
        heldFrames += Input::GetKey(KeyCode::F2);
        downs += Input::GetKeyDown(KeyCode::F2);
        ups += Input::GetKeyUp(KeyCode::F2);
    }
};

class InputScriptKeys : public ::testing::TestWithParam<double> {
protected:
    testsupport::HeadlessApp app;
};

TEST_P(InputScriptKeys, AKeyPressIsHeldForOneFrameWhateverTheFrameTimes) {
    // The step is set before any frame runs, so the whole script plays at the frame length under
    // test.
    app.clock().set_step(GetParam());
    auto* keys = GameObject::Create("keys")->AddComponent<KeyWatcher>();
    ScriptedInput input;
    ScheduleInputScript(input, *ParseInputScript("0.1 key F2\n", "keys"), {540, 960});
    app.RunFor(0.3);
    EXPECT_EQ(keys->heldFrames, 1);
    EXPECT_EQ(keys->downs, 1);
    EXPECT_EQ(keys->ups, 1);
}

// Steps of 1/60 reach 0.1 on the sixth frame. Steps of 0.03 go from 0.09 to 0.12, so press and
// release both fall within one frame.
INSTANTIATE_TEST_SUITE_P(FrameSteps, InputScriptKeys, ::testing::Values(1.0 / 60, 0.03));

TEST_F(InputScriptRun, RecordingOfARunReadsBackAsItsScript) {
    auto path = app.dataDir() / "recorded.txt";
    {
        // The inner block destroys the recorder before the file is opened for reading. The
        // function hands it a screen size of 360 by 640, half the script's 720 by 1280, so
        // recorded positions are doubled: 180, 320 is written as 360, 640.
        InputRecorder recorder(path.string(), [] { return Vector2(360, 640); });
        ScriptedInput input;
        input.PressAtTime(0.1, {180, 320}).MoveAtTime(0.2, {90, 160}).ReleaseAtTime(0.3, {90, 160});
        input.KeyDownAtTime(0.4, KeyCode::F2).KeyUpAtTime(0.5, KeyCode::F2);
        app.RunFor(0.6);
    }
    std::ifstream file(path);
    std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    auto events = ParseInputScript(text, "recorded");
    ASSERT_TRUE(events);
    ASSERT_EQ(events->size(), 5u);
    EXPECT_EQ((*events)[0].kind, Kind::Down);
    EXPECT_EQ((*events)[0].position, Vector2(360, 640));
    // An event is recorded at the time of the frame that saw it, so the tolerance leaves room for
    // about one frame.
    EXPECT_NEAR((*events)[0].seconds, 0.1, 0.02);
    EXPECT_EQ((*events)[1].kind, Kind::Move);
    EXPECT_EQ((*events)[1].position, Vector2(180, 320));
    EXPECT_EQ((*events)[2].kind, Kind::Up);
    EXPECT_EQ((*events)[3].kind, Kind::KeyDown);
    EXPECT_EQ((*events)[3].key, KeyCode::F2);
    EXPECT_EQ((*events)[4].kind, Kind::KeyUp);
}

} // namespace
} // namespace engine
