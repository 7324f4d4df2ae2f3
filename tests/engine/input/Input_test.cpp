/*
 * Tests what game code sees of the pointer, touches, keys and axes from frame to frame. Input is
 * queued directly or scheduled by frame or time, the headless app runs frames, and a Watcher
 * stores one record per Update. The tests then index those records, so the number of frames run
 * before each input matters.
 */
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "tests/support/HeadlessApp.h"
#include "tests/support/CapturedLog.h"

namespace engine {
namespace {

// What a behaviour sees of the pointer and the back key in each Update.
struct Seen {
    bool down, held, up, back;
    int touches;
    TouchPhase phase;
    Vector2 position;
};

class Watcher : public MonoBehaviour {
public:
    std::vector<Seen> frames;

protected:
    void Update() override {
        // Canceled stands in for "no touch" and is replaced below when there is one. Touch 0 is
        // asked for only when the count is above zero.
        Seen seen{Input::GetMouseButtonDown(0),       Input::GetMouseButton(0), Input::GetMouseButtonUp(0),
                  Input::GetKeyDown(KeyCode::Escape), Input::touchCount(),      TouchPhase::Canceled,
                  Vector2(Input::mousePosition())};
        if (seen.touches > 0) seen.phase = Input::GetTouch(0).phase;
        frames.push_back(seen);
    }
};

class InputTest : public ::testing::Test {
protected:
    testsupport::HeadlessApp app;
    Watcher* watcher = GameObject::Create("W")->AddComponent<Watcher>();
    // One idle frame runs first, so frames[0] holds no input and the first frame a test runs is
    // frames[1].
    InputTest() { app.RunFrames(1); }
};

TEST_F(InputTest, TapIsTouchZeroWithDownAndUpLastingOneFrameEach) {
    app.Tap({100, 200});
    app.RunFrames(3);
    // One idle frame and three from this test: press, release, and one in which the touch is gone.
    ASSERT_EQ(watcher->frames.size(), 4u);
    const Seen& press = watcher->frames[1];
    EXPECT_TRUE(press.down && press.held && !press.up);
    EXPECT_EQ(press.touches, 1);
    EXPECT_EQ(press.phase, TouchPhase::Began);
    EXPECT_EQ(press.position, Vector2(100, 200));
    const Seen& release = watcher->frames[2];
    EXPECT_TRUE(!release.down && !release.held && release.up);
    // The touch is still listed in the frame of its release, with phase Ended, and vanishes in the
    // next.
    EXPECT_EQ(release.phase, TouchPhase::Ended);
    EXPECT_EQ(watcher->frames[3].touches, 0);
}

TEST_F(InputTest, PressAndReleaseInOneFrameShowTheirEndInTheNext) {
    // The move is queued before the button so that the press lands at 30, 40.
    Input::QueueMouseMove({30, 40});
    Input::QueueMouseButton(0, true);
    Input::QueueMouseButton(0, false);
    app.RunFrames(3);
    ASSERT_EQ(watcher->frames.size(), 4u);
    const Seen& press = watcher->frames[1];
    EXPECT_TRUE(press.down && press.held && !press.up);
    EXPECT_EQ(press.phase, TouchPhase::Began);
    // The release is held back by a frame. Otherwise down and up would show in the same Update and
    // the held state would never be seen.
    const Seen& release = watcher->frames[2];
    EXPECT_TRUE(!release.down && !release.held && release.up);
    EXPECT_EQ(release.touches, 1);
    EXPECT_EQ(release.phase, TouchPhase::Ended);
    EXPECT_EQ(release.position, Vector2(30, 40));
    EXPECT_EQ(watcher->frames[3].touches, 0);
}

TEST_F(InputTest, HeldPointerMovesAndStays) {
    app.Press({10, 10});
    app.RunFrames(1);
    // The current count plus one names the next frame to run. The press is frames[1], the move
    // frames[2], and frames[3] has no movement.
    app.input().MoveAt(Time::frameCount() + 1, {20, 10});
    app.RunFrames(2);
    EXPECT_EQ(watcher->frames[2].phase, TouchPhase::Moved);
    EXPECT_EQ(watcher->frames[3].phase, TouchPhase::Stationary);
    EXPECT_EQ(watcher->frames[3].touches, 1);
}

TEST_F(InputTest, BackKeyIsDownForOneFrame) {
    app.Key(KeyCode::Escape);
    app.RunFrames(2);
    EXPECT_TRUE(watcher->frames[1].back);
    EXPECT_FALSE(watcher->frames[2].back);
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
}

TEST_F(InputTest, KeyAxesAreRawAtOnceAndSmoothedOverTime) {
    app.input().KeyDownAt(Time::frameCount() + 1, KeyCode::D);
    app.RunFrames(1);
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 1.f);
    // The smoothed axis moves by 3 per second, so one frame of 1/60 second gives 0.05. Half a
    // second would give 1.5 and is capped at 1.
    EXPECT_NEAR(Input::GetAxis("Horizontal"), 3.f / 60, 1e-4f);
    app.RunFor(0.5);
    EXPECT_EQ(Input::GetAxis("Horizontal"), 1.f);
    app.input().KeyDownAt(Time::frameCount() + 1, KeyCode::LeftArrow).KeyUpAt(Time::frameCount() + 1, KeyCode::D);
    app.RunFrames(1);
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), -1.f);
    // Easing down from 1 would give 0.95 here. The axis instead drops to zero when the direction
    // flips, then takes one step to -0.05.
    EXPECT_NEAR(Input::GetAxis("Horizontal"), -3.f / 60, 1e-4f); // reversing passes through rest
    EXPECT_EQ(Input::GetAxisRaw("Vertical"), 0.f);
}

TEST_F(InputTest, MouseAxesFollowMovementAndUnknownAxesAreLogged) {
    app.input().MoveAt(Time::frameCount() + 1, {50, 50});
    app.RunFrames(1);
    // The first move gives a known starting point. The second is 10 right and 5 down, and at 0.1
    // per pixel the axes read 1 and -0.5.
    app.input().MoveAt(Time::frameCount() + 1, {60, 45});
    app.RunFrames(1);
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 1.0f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse Y"), -0.5f);
    testing_support::CapturedLog log;
    // An unknown name reads as zero and leaves an error that names it.
    EXPECT_EQ(Input::GetAxis("Jump"), 0.f);
    EXPECT_TRUE(log.Has(LogChannel::Error, "Jump"));
}

TEST_F(InputTest, TimedStepsWaitForTheirTime) {
    app.input().PressAtTime(0.5, {1, 1});
    // The runs end at 0.4 and 0.6 seconds, on either side of the press at 0.5.
    app.RunFor(0.4);
    EXPECT_FALSE(Input::GetMouseButton(0));
    app.RunFor(0.2);
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_TRUE(app.input().finished());
}

} // namespace
} // namespace engine
