/*
 * Fixes the order of work inside one engine frame and the way time drives it. Behaviours and
 * systems hooked to frame steps push their names onto a shared journal or bump a counter, and the
 * tests compare these after a set number of frames. The app's clock moves by a fixed step per
 * frame, 1/60 s unless a test changes it, so the expected counts can be worked out by hand. The
 * last test holds the scene and checks what stops, what goes on and how time resumes.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "tests/support/HeadlessApp.h"

namespace engine {
namespace {

std::vector<std::string> journal;

class Stepper : public MonoBehaviour {
protected:
    void Start() override { journal.push_back("Start"); }
    void FixedUpdate() override { journal.push_back("FixedUpdate"); }
    void Update() override { journal.push_back("Update"); }
    void LateUpdate() override { journal.push_back("LateUpdate"); }
    void OnGUI() override { journal.push_back("OnGUI"); }
};

class FrameTest : public ::testing::Test {
protected:
    // The app member is built before this body runs, so entries written during its construction
    // are cleared as well.
    FrameTest() { journal.clear(); }
    testsupport::HeadlessApp app;
};

TEST_F(FrameTest, StepsRunInTheDocumentedOrder) {
    // Paired by index with the names below; both arrays and the loop's 8 must change together.
    const FrameStep steps[] = {FrameStep::Poll,        FrameStep::Input,  FrameStep::FixedStep, FrameStep::Coroutines,
                               FrameStep::AfterUpdate, FrameStep::Render, FrameStep::Present,   FrameStep::EndOfFrame};
    const char* names[] = {"Poll",        "Input",  "FixedStep", "Coroutines",
                           "AfterUpdate", "Render", "Present",   "EndOfFrame"};
    for (int i = 0; i < 8; ++i) {
        std::string name = names[i];
        // The name is captured by copy because the local string ends with this pass, long before
        // the system runs.
        app.engine().AddSystem(steps[i], name, [name] { journal.push_back(name); });
    }
    GameObject::Create("S")->AddComponent<Stepper>();
    app.clock().set_step(0.02); // exactly one fixed step per frame
    app.RunFrames(1);
    // FixedUpdate is missing from the first frame: the fixed step comes before Start, and a
    // behaviour that has not started does not get it.
    EXPECT_EQ(journal,
              (std::vector<std::string>{"Poll", "Input", "FixedStep", "Start", "Update", "Coroutines", "AfterUpdate",
                                        "LateUpdate", "Render", "OnGUI", "Present", "EndOfFrame"}));
    journal.clear();
    app.RunFrames(1);
    // Poll and Input take places 0 and 1; within the fixed step, behaviours come before the added
    // system.
    EXPECT_EQ(journal[2], "FixedUpdate");
    EXPECT_EQ(journal[3], "FixedStep");
}

TEST_F(FrameTest, FixedStepsFollowScaledTime) {
    struct Case {
        float timeScale;
        int frames;
        int fixedSteps;
    };
    // Each running case covers one scaled second, 50 steps of 0.02 s: 120 frames are 2 s, halved
    // to 1 s, and 30 frames are 0.5 s, doubled to 1 s.
    const Case cases[] = {{1, 60, 50}, {0, 60, 0}, {0.5f, 120, 50}, {2, 30, 50}};
    int calls = 0;
    app.engine().AddSystem(FrameStep::FixedStep, "count", [&] { ++calls; });
    for (const Case& c : cases) {
        Time::set_timeScale(c.timeScale);
        calls = 0;
        app.RunFrames(c.frames);
        // One step of slack, since the cases share an app and a part of a step can carry over from
        // one to the next.
        EXPECT_NEAR(calls, c.fixedSteps, 1) << "time scale " << c.timeScale;
    }
}

TEST_F(FrameTest, TimeValuesWithTimeScaleZero) {
    app.RunFrames(60);
    EXPECT_NEAR(Time::time(), 1.0f, 1e-4f);
    EXPECT_EQ(Time::frameCount(), 60);
    Time::set_timeScale(0);
    app.RunFrames(60);
    EXPECT_NEAR(Time::time(), 1.0f, 1e-4f);
    EXPECT_EQ(Time::deltaTime(), 0.f);
    EXPECT_NEAR(Time::unscaledDeltaTime(), 1.f / 60, 1e-6f);
    EXPECT_NEAR(Time::unscaledTime(), 2.0f, 1e-4f);
    EXPECT_NEAR(Time::realtimeSinceStartup(), 2.0f, 1e-4f);
    // A negative scale leaves the earlier value, here 0, in place.
    Time::set_timeScale(-1); // refused
    EXPECT_EQ(Time::timeScale(), 0.f);
}

TEST_F(FrameTest, ALongStallIsCappedSoFixedStepsDoNotPileUp) {
    int calls = 0;
    app.engine().AddSystem(FrameStep::FixedStep, "count", [&] { ++calls; });
    app.clock().Advance(10);
    app.RunFrames(1);
    // Ten seconds would be 500 steps of 0.02 s; 17 steps cover 0.34 s. The rest of the stall is
    // dropped for physics, while the unscaled delta below still reports it in full.
    EXPECT_LE(calls, 17);
    EXPECT_NEAR(Time::unscaledDeltaTime(), 10 + 1.f / 60, 1e-3f);
}

// Serves the screen above the game, as the UI's event system does.
class HostStepper : public MonoBehaviour {
public:
    bool runsWhileSceneHeld() const override { return true; }

protected:
    void Update() override { journal.push_back("HostUpdate"); }
};

TEST_F(FrameTest, AHeldSceneStandsStillWhileTheStepsAboveItRun) {
    app.engine().AddSystem(FrameStep::Poll, "poll", [] { journal.push_back("Poll"); });
    app.engine().AddSystem(FrameStep::Render, "render", [] { journal.push_back("Render"); });
    // A scene system stops with the scene, unlike the Poll and Render systems added above.
    app.engine().AddSceneSystem(FrameStep::AfterUpdate, "scene", [] { journal.push_back("Scene"); });
    app.engine().AddSystem(FrameStep::FixedStep, "physics", [] { journal.push_back("FixedStep"); });
    app.clock().set_step(0.02);
    GameObject::Create("Game")->AddComponent<Stepper>();
    GameObject::Create("Host")->AddComponent<HostStepper>();
    // Lets the first two behaviours start before the hold, so a Start seen later can only come
    // from "Late".
    app.RunFrames(3);
    const float time = Time::time(), realtime = Time::realtimeSinceStartup();
    const double unscaled = Time::unscaledTime();

    app.engine().HoldScene(true);
    GameObject::Create("Late")->AddComponent<Stepper>();
    journal.clear();
    app.RunFrames(50);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "Poll"), 50);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "Render"), 50);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "HostUpdate"), 50);
    for (const char* still : {"Update", "LateUpdate", "FixedUpdate", "FixedStep", "OnGUI", "Scene", "Start"})
        EXPECT_EQ(std::count(journal.begin(), journal.end(), still), 0) << still;
    // Exact comparison is right here: held time has nothing added to it, so no rounding can creep
    // in.
    EXPECT_EQ(Time::time(), time);
    EXPECT_EQ(Time::unscaledTime(), unscaled);
    EXPECT_EQ(Time::realtimeSinceStartup(), realtime);
    EXPECT_EQ(Time::deltaTime(), 0.f);
    // 50 frames of 0.02 s make the one second by which the clock runs ahead.
    EXPECT_NEAR(app.clock().Now(), realtime + 1.0, 1e-6) << "the clock itself went on";

    app.engine().HoldScene(false);
    journal.clear();
    app.RunFrames(1);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "Start"), 1) << "the behaviour added meanwhile";
    // Time spent held is not made up: the first frame after release counts 0.02 s, one fixed step,
    // not 50 more.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "FixedStep"), 1) << "one step, not the second held";
    EXPECT_NEAR(Time::time(), time + 0.02f, 1e-5f);
    EXPECT_NEAR(Time::realtimeSinceStartup(), realtime + 0.02f, 1e-5f);
}

} // namespace
} // namespace engine
