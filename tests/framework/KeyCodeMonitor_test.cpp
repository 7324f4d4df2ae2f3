/*
 * Feeds a KeyCodeMonitor one held or released flag per frame and checks which of its three
 * callbacks run, in what order, and what state it reports after the last frame.
 */
#include "framework/KeyCodeMonitor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace QX {
namespace {

TEST(KeyCodeMonitorTest, HeldFramesBecomeBeginPressAndEnd) {
    struct Case {
        std::string held;  // one letter per frame: H held, . released
        std::string calls; // b begin, p press, e end
    };
    // The first held frame gives b alone, later held frames give p and the release gives e, so
    // "HHHH." is one b, three p and one e.
    const std::vector<Case> cases = {
        {"....", ""}, {"H...", "be"}, {"HHHH.", "bpppe"}, {"H.H.", "bebe"}, {"..HH..HHH", "bpebpp"},
    };
    for (const Case& c : cases) {
        std::string calls;
        KeyCodeMonitor monitor([&] { calls += 'b'; }, [&] { calls += 'e'; }, [&] { calls += 'p'; });
        for (char frame : c.held) monitor.LateUpdate(frame == 'H');
        EXPECT_EQ(calls, c.calls) << c.held;
        EXPECT_EQ(monitor.isPrecessing(), c.held.back() == 'H') << c.held;
    }
}

TEST(KeyCodeMonitorTest, MissingCallbacksAreSkipped) {
    int ends = 0;
    KeyCodeMonitor monitor(
        nullptr, [&] { ++ends; }, nullptr);
    for (bool held : {true, true, true, false, false, true, false}) monitor.LateUpdate(held);
    EXPECT_EQ(ends, 2);
}

} // namespace
} // namespace QX
