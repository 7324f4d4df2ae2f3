/*
 * Runs small tutorial guides against real panels and checks what their commands do to input, to
 * the log and to the saved progress. Each test writes its own guide and step rows, opens the
 * panels, starts the guide and then lets frames or time pass before it looks at the result. A step
 * begins when its trigger holds and ends through its commands; an interrupted step begins again
 * later. The panel hide mask shows whether the screens take input at that moment, and the saved
 * finish shows whether the guide is done.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/EventData.h"
#include "framework/EngineEventID.h"
#include "framework/EventSystem.h"
#include "tests/tutorial/GuideFixture.h"

namespace QX::guidetest {
namespace {

// Counts the presses a node's object receives.
class PressProbe : public engine::MonoBehaviour, public engine::IPointerDownHandler {
public:
    void OnPointerDown(engine::PointerEventData&) override { ++presses; }
    int presses = 0;
};

TEST_F(GuideTest, AHackedButtonTakesPressesOnlyThroughTheCommandAndAReleaseInsideEndsTheStep) {
    // The "#0" in the command stands for the first finder in the next column, the Start button of
    // the home panel.
    Tables({"1\tTopPanelTrigger:Home\t\t0\t"},
           {"101\t1\tEmptyTrigger\tButtonHackCommand:#0\tUINodeFinder:Home,Root/Start\t0\t1"});
    Open(Home);
    int* start = CountClicks(Home, "Root/Start");
    int* shop = CountClicks(Home, "Root/Shop");
    // The probe sees presses and the counters see clicks, so the test can tell a press that was
    // let go elsewhere from a full click.
    auto* probe = Node(Home, "Root/Start")->gameObject().AddComponent<PressProbe>();
    StartGuide();
    m_App.RunFrames(2);
    EXPECT_EQ(m_Mgr->topPanelHideMask(), PanelHideMask::UnInteractive);

    Tap(Home, "Root/Shop");
    EXPECT_EQ(*shop, 0) << "no panel takes input";
    // Down inside, up outside: the press reaches the node, the click does not.
    m_App.Press(ScreenCentreOf(*Node(Home, "Root/Start")));
    m_App.RunFrames(2);
    m_App.Release(ScreenCentreOf(*Node(Home, "Root/Shop")));
    m_App.RunFrames(2);
    EXPECT_EQ(probe->presses, 1);
    EXPECT_EQ(*start, 0);
    // Letting go outside the node leaves the step running, and the button still waits for a full
    // click.
    EXPECT_FALSE(SavedFinish(1));

    Tap(Home, "Root/Start");
    EXPECT_EQ(probe->presses, 2) << "the next press starts over";
    EXPECT_EQ(*start, 1);
    EXPECT_TRUE(SavedFinish(1));
    EXPECT_EQ(m_Mgr->topPanelHideMask(), PanelHideMask::None);
    m_App.RunFrames(2);
    Tap(Home, "Root/Shop");
    EXPECT_EQ(*shop, 1) << "the panels take input again";
}

TEST_F(GuideTest, AStepThatOpensAPanelEndsAtOnceAndStartsNothingAfterIt) {
    // The delay before the opening is cancelled; the pause after it never starts.
    Tables({"1\tEmptyTrigger\t\t0\t"},
           {"101\t1\tEmptyTrigger\tDelayCommand:2;OpenPanelCommand:QX.UIID,602;EventPauseCommand\t\t0\t0",
            "102\t1\tEventTrigger:QX.EngineEventID,OnNeedShowBanner\tDelayCommand:0\t\t0\t1"});
    Open(Home);
    StartGuide();
    const std::vector<std::string> ended{"#Guide Start:1", "#GuideStep Start:101", "#GuideStep Finish:101"};
    // The log is compared before any frame has run, so the step has to start and finish within
    // StartGuide itself. The guide has no finish line yet because step 102 waits for its event.
    EXPECT_EQ(GuideLines(), ended);
    EXPECT_EQ(m_Mgr->topPanelHideMask(), PanelHideMask::None);
    m_App.RunFrames(2);
    EXPECT_NE(m_Mgr->FindPanel(Shop), nullptr);
    // 2.5 seconds is longer than the 2 seconds of the delay, so a delay that was still alive would
    // show up in the log.
    m_App.RunFor(2.5);
    EXPECT_EQ(GuideLines(), ended) << "the cancelled delay ends nothing, and the step stays ended";

    EventSystem::S().Send(EngineEventID::OnNeedShowBanner);
    m_App.RunFrames(2);
    EXPECT_TRUE(SavedFinish(1));
}

TEST_F(GuideTest, APauseBlocksTheScreensUntilItsPanelGoesAndComesBackWithIt) {
    Tables({"1\tEmptyTrigger\t\t0\t"}, {"101\t1\tTopPanelTrigger:Shop\tEventPauseCommand\t\t0\t1"});
    Open(Home);
    StartGuide();
    EXPECT_EQ(m_Mgr->topPanelHideMask(), PanelHideMask::None);
    // The second round shows that the step can be triggered again after an interruption; each
    // round adds one start line for step 101.
    for (int round = 0; round < 2; ++round) {
        Open(Shop);
        EXPECT_EQ(m_Mgr->topPanelHideMask(), PanelHideMask::UnInteractive) << round;
        m_Mgr->ClosePanelAsUIID(Shop);
        m_App.RunFrames(2);
        EXPECT_EQ(m_Mgr->topPanelHideMask(), PanelHideMask::None) << round;
    }
    EXPECT_EQ(GuideLines(),
              (std::vector<std::string>{"#Guide Start:1", "#GuideStep Start:101", "#GuideStep Start:101"}))
        << "an interruption ends no step";
}

TEST_F(GuideTest, ASoundEndsItsStepAndAnInterruptedStepPlaysItAgainFromTheStart) {
    Tables({"1\tTopPanelTrigger:Home\t\t0\t"}, {"101\t1\tTopPanelTrigger:Home\tPlayAudioCommand:Tick,true\t\t0\t1"});
    Open(Home);
    StartGuide();
    m_App.RunFor(0.6);
    Open(Shop);
    m_Mgr->ClosePanelAsUIID(Shop);
    m_App.RunFrames(2);
    // The sound has now run for 0.6 + 0.7 = 1.3 seconds in all, but only 0.7 since it started
    // again. The further second below makes 1.7, enough for the whole sound.
    m_App.RunFor(0.7);
    EXPECT_FALSE(SavedFinish(1)) << "the sound started again when the home screen came back";
    m_App.RunFor(1);
    EXPECT_TRUE(SavedFinish(1));
}

TEST_F(GuideTest, ADelayRunsOnScaledTime) {
    Tables({"1\tEmptyTrigger\t\t0\t"}, {"101\t1\tEmptyTrigger\tDelayCommand:0.5\t\t0\t1"});
    engine::Time::set_timeScale(0);
    StartGuide();
    m_App.RunFor(2);
    EXPECT_FALSE(SavedFinish(1)) << "time stands still";
    // The time scale is static, so it has to return to 1 for the delay below and for later tests.
    // The 2 seconds at scale 0 count for nothing, and 0.55 is just over the delay of 0.5.
    engine::Time::set_timeScale(1);
    m_App.RunFor(0.55);
    EXPECT_TRUE(SavedFinish(1));
}

} // namespace
} // namespace QX::guidetest
