/*
 * Checks at which point of a frame a MonoBehaviour's coroutines resume, how the time scale bears
 * on their waits, and what ends them. Host's coroutines write lines such as "next@2" into a shared
 * journal, and the tests compare those lines with the frames they ran. A coroutine runs to its
 * first wait inside StartCoroutine; its later steps need RunFrames or RunFor. The journal outlives
 * a single test, so the fixture empties it.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/routine/Routine.h"
#include "tests/support/HeadlessApp.h"

namespace engine {
namespace {

std::vector<std::string> journal;

// The frame number is read when the line is written, so it tells in which frame a step really ran.
std::string Stamp(const std::string& what) { return what + "@" + std::to_string(Time::frameCount()); }

class Host : public MonoBehaviour {
public:
    Routine Frames() {
        journal.push_back(Stamp("begin"));
        co_await NextFrame();
        journal.push_back(Stamp("next"));
        co_await WaitForEndOfFrame();
        journal.push_back(Stamp("end"));
    }
    Routine Scaled(float seconds) {
        co_await WaitForSeconds(seconds);
        journal.push_back(Stamp("scaled"));
    }
    Routine Real(float seconds) {
        co_await WaitForSecondsRealtime(seconds);
        journal.push_back(Stamp("real"));
    }
    Routine Until(const bool& flag) {
        // The flag is captured by reference so that the wait sees later changes. The caller's
        // variable must therefore outlive the coroutine.
        co_await WaitUntil([&flag] { return flag; });
        journal.push_back(Stamp("until"));
    }
    Routine Forever() {
        for (;;) {
            co_await NextFrame();
            journal.push_back(Stamp("tick"));
        }
    }

protected:
    void LateUpdate() override { journal.push_back(Stamp("late")); }
};

class Routines : public ::testing::Test {
protected:
    // The constructor body runs after the members below are built, so lines written while Host is
    // added are dropped as well.
    Routines() { journal.clear(); }
    testsupport::HeadlessApp app; // 60 frames a second
    GameObject* object = GameObject::Create("Host");
    Host* host = object->AddComponent<Host>();
};

using Journal = std::vector<std::string>;

TEST_F(Routines, RunToTheFirstWaitThenAfterUpdateAndAtTheEndOfTheFrame) {
    app.RunFrames(1); // host started
    journal.clear();
    StartCoroutine(*host, host->Frames());
    EXPECT_EQ(journal, Journal{"begin@1"});
    app.RunFrames(1);
    // NextFrame resumes before LateUpdate and WaitForEndOfFrame after it, both within frame 2.
    EXPECT_EQ(journal, (Journal{"begin@1", "next@2", "late@2", "end@2"}));
    EXPECT_EQ(RunningCoroutines(*host), 0);
}

TEST_F(Routines, TimeScaleZeroHoldsScaledWaitsButNotRealTimeOnes) {
    StartCoroutine(*host, host->Scaled(0.5f));
    StartCoroutine(*host, host->Real(0.5f));
    Time::set_timeScale(0);
    app.RunFor(1.0);
    EXPECT_EQ(journal.size(), 60u + 1u); // 60 LateUpdates and the real-time wait
    // Half a second at 60 frames a second is 30 frames.
    EXPECT_NE(std::find(journal.begin(), journal.end(), "real@30"), journal.end());
    Time::set_timeScale(1);
    app.RunFor(0.5);
    // Scaled time stood still through frame 60 and then needs 30 more frames, hence 90.
    EXPECT_NE(std::find(journal.begin(), journal.end(), "scaled@90"), journal.end());
}

TEST_F(Routines, DoubledTimeScaleHalvesScaledWaits) {
    Time::set_timeScale(2);
    StartCoroutine(*host, host->Scaled(1.0f));
    // A frame now counts for 2/60 of a second, so one scaled second has passed after 30 frames.
    app.RunFor(0.5);
    EXPECT_NE(std::find(journal.begin(), journal.end(), "scaled@30"), journal.end());
}

TEST_F(Routines, WaitUntilChecksEveryFrame) {
    bool flag = false;
    StartCoroutine(*host, host->Until(flag));
    app.RunFrames(3);
    EXPECT_EQ(RunningCoroutines(*host), 1);
    flag = true;
    app.RunFrames(1);
    EXPECT_NE(std::find(journal.begin(), journal.end(), "until@4"), journal.end());
}

TEST_F(Routines, StopWithTheirBehaviour) {
    struct Case {
        const char* name;
        void (*interrupt)(Host&);
        // Ticks expected in the two frames after the interruption; 0 means the coroutine is gone.
        int ticksAfter;
    };
    const Case cases[] = {
        {"StopCoroutine", [](Host& h) { StopAllCoroutines(h); }, 0},
        {"deactivated",
         [](Host& h) {
             h.gameObject().SetActive(false);
             // Activating again at once shows that deactivation ended the coroutine rather than
             // pausing it.
             h.gameObject().SetActive(true);
         },
         0},
        {"destroyed", [](Host& h) { Object::Destroy(&h); }, 0},
        {"disabled keeps running", [](Host& h) { h.set_enabled(false); }, 2},
    };
    for (const Case& c : cases) {
        GameObject* caseObject = GameObject::Create(c.name);
        Host* h = caseObject->AddComponent<Host>();
        StartCoroutine(*h, h->Forever());
        app.RunFrames(1);
        c.interrupt(*h);
        // Drops the tick written before the interruption.
        journal.clear();
        app.RunFrames(2);
        EXPECT_EQ(std::count_if(journal.begin(), journal.end(),
                                [](const std::string& line) { return line.starts_with("tick"); }),
                  c.ticksAfter)
            << c.name;
        // A coroutine that still runs must not add its ticks to a following case.
        Object::Destroy(caseObject);
    }
}

TEST_F(Routines, OneRoutineStoppedByIdOthersGoOn) {
    RoutineId first = StartCoroutine(*host, host->Forever());
    StartCoroutine(*host, host->Forever());
    StopCoroutine(*host, first);
    EXPECT_EQ(RunningCoroutines(*host), 1);
}

TEST_F(Routines, StopAllInsideTheFirstRunStopsThatRoutineToo) {
    struct Stopper : MonoBehaviour {
        Routine StopsAll() {
            // Runs while StartCoroutine is still inside the body, before the first wait is
            // reached.
            StopAllCoroutines(*this);
            for (;;) {
                co_await NextFrame();
                journal.push_back(Stamp("tick"));
            }
        }
    };
    auto* stopper = object->AddComponent<Stopper>();
    // Id 0 stands for no running coroutine; a refused start returns it too.
    EXPECT_EQ(StartCoroutine(*stopper, stopper->StopsAll()), 0u);
    EXPECT_EQ(RunningCoroutines(*stopper), 0);
    app.RunFrames(2);
    EXPECT_EQ(
        std::count_if(journal.begin(), journal.end(), [](const std::string& line) { return line.starts_with("tick"); }),
        0);
}

TEST_F(Routines, CannotStartOnAnInactiveObject) {
    object->SetActive(false);
    EXPECT_EQ(StartCoroutine(*host, host->Forever()), 0u);
}

} // namespace
} // namespace engine
