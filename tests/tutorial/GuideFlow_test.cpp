/*
 * Plays whole guides in the headless game and reads the outcome from the "#Guide" log lines,
 * GuideMgr's parked and tracking lists, and the saved record. The tests write the guide and step
 * tables first, then move the game on by opening panels, tapping, sending events or letting time
 * pass. Log lines are compared as ordered lists, so the sequence of starts and finishes counts as
 * much as their presence. The key frame test is the exception: it calls GuideMgr directly and
 * looks only at the record.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "engine/core/Scene.h"
#include "engine/platform/Preferences.h"
#include "framework/EventID.h"
#include "framework/EventSystem.h"
#include "tests/tutorial/GuideFixture.h"
#include "tutorial/Guide.h"
#include "tutorial/GuideMgr.h"

namespace QX::guidetest {
namespace {

using Lines = std::vector<std::string>;

// Four steps: tap Start (a key frame), wait for a won level and half a second, open the
// shop, tap its Back button (a key frame, the last step). Guide 2 waits for guide 1.
void FourStepGuide() {
    // In a Command, #0 stands for the first entry of CommonParam, so step 101's ButtonCommand
    // receives the finder for Root/Start. RequireStepId chains 101, 102 and 103, while 104
    // requires no step and is held back only by its trigger, the shop being on top.
    GuideTest::Tables({"1\tTopPanelTrigger:Home\t\t0\t", "2\tEmptyTrigger\t\t1\t"},
                      {"101\t1\tEmptyTrigger\tButtonCommand:#0\tUINodeFinder:Home,Root/Start\t0\t1",
                       "102\t1\tEventTrigger:QX.EventID,Success\tDelayCommand:0.5\t\t101\t0",
                       "103\t1\tTopPanelTrigger:Home\tOpenPanelCommand:QX.UIID,602\t\t102\t0",
                       "104\t1\tTopPanelTrigger:Shop\tButtonCommand:#0\tUINodeFinder:Shop,Back\t0\t1",
                       "201\t2\tEmptyTrigger\tEventPauseCommand\t\t0\t1"});
}

TEST_F(GuideTest, AGuideRunsThroughItsTriggersAndCommandsToTheEndAndIsSaved) {
    FourStepGuide();
    StartGuide();
    EXPECT_EQ(GuideLines(), Lines{}) << "guide 1 waits for the home screen";
    // The parked guide is 2, since guide 1 has not finished. Guide 1 is already tracking and
    // merely waits for its own trigger.
    ASSERT_EQ(GuideMgr::S()->parkedGuides().size(), 1u);

    Open(Home);
    EXPECT_EQ(GuideLines(), (Lines{"#Guide Start:1", "#GuideStep Start:101"}))
        << "103 sees the home screen on top but waits for 102";
    Tap(Home, "Root/Shop");
    EXPECT_EQ(GuideLines().size(), 2u) << "only the Start button ends the step";
    Tap(Home, "Root/Start");
    EXPECT_EQ(SavedKeyFrame(1), 101);
    EXPECT_EQ(GuideLines().back(), "#GuideStep Finish:101");

    // No frame runs between the event and the next check, so step 102 has to start inside Send.
    EventSystem::S().Send(EventID::Success);
    EXPECT_EQ(GuideLines().back(), "#GuideStep Start:102");
    m_App.RunFor(0.4);
    EXPECT_EQ(GuideLines().back(), "#GuideStep Start:102") << "the delay runs on";
    m_App.RunFor(0.2);
    // The delay's end reaches 102, so 103 starts at that advance and opens the shop at once.
    EXPECT_EQ(SavedKeyFrame(1), 101) << "102 and 103 are no key frames";
    ASSERT_NE(m_Mgr->FindPanel(Shop), nullptr);
    m_App.RunFrames(2);
    EXPECT_EQ(GuideLines(), (Lines{"#Guide Start:1", "#GuideStep Start:101", "#GuideStep Finish:101",
                                   "#GuideStep Start:102", "#GuideStep Finish:102", "#GuideStep Start:103",
                                   "#GuideStep Finish:103", "#GuideStep Start:104"}));

    Tap(Shop, "Back");
    EXPECT_TRUE(SavedFinish(1));
    EXPECT_EQ(SavedKeyFrame(1), 104);
    const Lines lines = GuideLines();
    // The first eight lines were compared above, so only what the last tap added is checked here.
    EXPECT_EQ(Lines(lines.begin() + 8, lines.end()),
              (Lines{"#GuideStep Finish:104", "#Guide Start:2", "#GuideStep Start:201", "#Guide Finish:1"}))
        << "the end of guide 1 released guide 2 before it was written";
    EXPECT_EQ(m_Mgr->topPanelHideMask(), PanelHideMask::UnInteractive) << "guide 2's pause runs";
    ASSERT_EQ(GuideMgr::S()->trackingGuides().size(), 1u);
    EXPECT_EQ(GuideMgr::S()->trackingGuides()[0]->guideID(), 2);
}

// With key frame 101 saved, step 101 is not replayed and the Success event starts 102. With 104
// saved no step is left, so guide 1 finishes without a step line of its own and releases guide 2.
TEST_F(GuideTest, ARestartResumesAfterTheLastKeyFrameAndAGuideStoppedBetweenItsSavesFinishes) {
    FourStepGuide();
    struct Case {
        int savedKeyFrame;
        bool expectFinished;
        Lines expectLines;
    };
    // The first run reached step 101; another stopped after saving the last step but before
    // saving the guide as finished.
    for (const Case& c : {Case{101, false, {"#Guide Start:1", "#GuideStep Start:102"}},
                          Case{104, true, {"#Guide Start:2", "#GuideStep Start:201", "#Guide Finish:1"}}}) {
        SCOPED_TRACE(c.savedKeyFrame);
        // Each case in a copy of this process, on its own saved record.
        const int status = testsupport::HeadlessApp::RunChild([&] {
            // The key frame must be in the record before StartGuide, because it decides where the
            // guide resumes.
            DataRecord::S().SetInt("guidekey_1", c.savedKeyFrame);
            DataRecord::S().Save();
            Open(Home);
            StartGuide();
            EventSystem::S().Send(EventID::Success);
            // The child is a separate process, so a failed EXPECT in it would not reach this
            // test's result. The exit code carries it instead: 10 for a wrong finished flag, 11
            // for wrong log lines.
            if (SavedFinish(1) != c.expectFinished) std::_Exit(10);
            if (GuideLines() != c.expectLines) std::_Exit(11);
        });
        EXPECT_EQ(status, 0);
    }
}

TEST_F(GuideTest, GuidesThatCannotTrackFinishAtOnceAndGuidesWaitForTheGuideTheyRequire) {
    // Guide 11's jump trigger is ready at once, so 11 is saved as finished without running. Guide
    // 12's jump trigger still waits for its event, so 12 is tracked as usual. Guide 18's trigger
    // cannot be created, which leaves it like guide 10, with nothing to track.
    Tables({"10\t\t\t0\t",                                            // no trigger
            "11\tEventTrigger:QX.EventID,Success\t\t0\tEmptyTrigger", // jumps
            "12\tEventTrigger:QX.EventID,Success\t\t0\tEventTrigger:QX.EventID,Success",
            "13\tEventTrigger:QX.EventID,False\t\t11\t",            // released by 11
            "14\tEmptyTrigger\t\t99\t",                             // requires a missing guide
            "15\tEmptyTrigger\t\t16\t", "16\tEmptyTrigger\t\t15\t", // require each other
            "17\tFirstStartTrigger\t\t0\t", "18\tNoSuchTrigger\t\t0\t"},
           {"1101\t11\tEmptyTrigger\tEventPauseCommand\t\t0\t0", "1201\t12\tEmptyTrigger\tEventPauseCommand\t\t0\t0"});
    StartGuide();
    std::vector<int> tracked;
    for (const auto& guide : GuideMgr::S()->trackingGuides()) tracked.push_back(guide->guideID());
    // Sorting keeps the check independent of the order in which guides are tracked.
    std::sort(tracked.begin(), tracked.end());
    EXPECT_EQ(tracked, (std::vector<int>{12, 13, 17}));
    std::vector<int> parked;
    for (const auto& row : GuideMgr::S()->parkedGuides()) parked.push_back(row->id());
    std::sort(parked.begin(), parked.end());
    EXPECT_EQ(parked, (std::vector<int>{14, 15, 16}));
    for (int finished : {10, 11, 18}) EXPECT_TRUE(SavedFinish(finished)) << finished;
    for (int waiting : {12, 13, 14, 15, 16, 17}) EXPECT_FALSE(SavedFinish(waiting)) << waiting;
    EXPECT_EQ(GuideLines(), Lines{}) << "a jumped guide shows no step";
    EXPECT_EQ(m_Log.CountOf("Create Trigger Failed:NoSuchTrigger"), 1u);

    // An event trigger becomes ready by the event, never by the jump check.
    EventSystem::S().Send(EventID::Success);
    EXPECT_EQ(GuideLines(), (Lines{"#Guide Start:12", "#GuideStep Start:1201"}));
}

TEST_F(GuideTest, WithGuidesSwitchedOffNothingIsMadeOrSaved) {
    m_Root.Write("Resources/Config/AppConfig.json", R"({"m_IsGuideActive": false})");
    FourStepGuide();
    Open(Home);
    StartGuide();
    // FindObjectOfType only searches. GuideMgr::S() would not do here, as it hands out a manager
    // even when no guide was started, which the key frame test relies on.
    EXPECT_EQ(engine::FindObjectOfType<GuideMgr>(), nullptr);
    EXPECT_EQ(engine::Preferences::GetString("DataRecord"), "");
    EXPECT_EQ(GuideLines(), Lines{});
}

TEST_F(GuideTest, OnlyKeyFramesAreRemembered) {
    Tables({"1\tEmptyTrigger\t\t0\t"}, {"101\t1\t\t\t\t0\t0", "102\t1\t\t\t\t0\t1", "103\t1\t\t\t\t0\t0",
                                        "104\t1\t\t\t\t0\t0", "105\t1\t\t\t\t0\t1", "106\t1\t\t\t\t0\t0"});
    struct Case {
        int finishedStep;
        int savedAfter;
    };
    GuideMgr* mgr = GuideMgr::S();
    // The cases share one record, so their order matters. Key frames are 102 and 105: finishing
    // 103 saves 102, the nearest key frame before it, and finishing 104 after 105 leaves 105,
    // because the saved value does not go back.
    for (const Case& c : {Case{101, 0}, Case{103, 102}, Case{105, 105}, Case{104, 105}, Case{106, 105}}) {
        mgr->FinishStep(1, c.finishedStep);
        EXPECT_EQ(SavedKeyFrame(1), c.savedAfter) << "after step " << c.finishedStep;
    }
}

} // namespace
} // namespace QX::guidetest
