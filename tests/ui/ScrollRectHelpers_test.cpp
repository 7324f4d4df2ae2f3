/*
 * Tests snapping of a scroll view to equal cells, and the guard that keeps its position between 0
 * and 1. The fixture opens a test panel and switches snapping on; tests then drag with simulated
 * input or call the stepping methods, and run the app for 0.4 seconds to let the snap finish.
 */
#include "ui/ScrollRectHelpers.h"

#include "engine/core/Transform.h"
#include "tests/ui/PanelFixture.h"
#include "tests/ui/ScreenPoint.h"
#include "ui/UIData.h"

namespace QX::testpanels {
namespace {

constexpr std::int32_t kScroll = 532;

class ScrollHelpersTest : public PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        // The panel data must be registered before the panel can be opened by this id.
        UIDataTable::AddPanelData(kScroll, nullptr, "Test/Scroll", true, 0);
        RecordingPanel* panel = Open(kScroll);
        ASSERT_NE(panel, nullptr);
        m_Pages = &panel->transform().Find("Pages")->gameObject();
        m_Scroll = m_Pages->GetComponent<engine::ScrollRect>();
        m_Snap = m_Pages->GetComponent<ScrollRectAutoAdjustPosition>();
        // Five cells have four gaps between them, so the positions lie 1 / 4 = 0.25 apart.
        m_Snap->EnableAutoAdjust(5);
    }
    // A finger drag across the pages, in screen pixels.
    void Drag(engine::Vector2 by) {
        const engine::Vector2 from = ScreenCentreOf(*m_Pages);
        const int frame = engine::Time::frameCount();
        m_App.input().PressAt(frame + 1, from);
        // The press falls on the first frame, the four moves on the second to fifth and the
        // release on the sixth, which is why six frames are run.
        for (int step = 1; step <= 4; ++step) m_App.input().MoveAt(frame + 1 + step, from + by * (step / 4.f));
        m_App.input().ReleaseAt(frame + 6, from + by);
        m_App.RunFrames(6);
    }

    engine::GameObject* m_Pages = nullptr;
    engine::ScrollRect* m_Scroll = nullptr;
    ScrollRectAutoAdjustPosition* m_Snap = nullptr;
};

TEST_F(ScrollHelpersTest, ADragEndSnapsToTheCellItsLengthPointsAt) {
    EXPECT_FLOAT_EQ(m_Snap->cellPrecent(), 0.25f);
    struct Case {
        float from;
        engine::Vector2 drag;
        float snapped;
    };
    // A drag to the left raises the target by 0.002 per pixel on top of the position the
    // drag itself scrolled to.
    for (const Case& c : {Case{0.5f, {-100, 0}, 0.75f}, Case{0.5f, {0, 0}, 0.5f}, Case{0.5f, {80, 0}, 0.25f},
                          Case{0.0f, {-20, 0}, 0.0f}}) {
        // From 0.5, a drag of -100 adds 0.2 to the scrolled position and reaches cell 0.75. From
        // 0, a drag of -20 adds 0.04, too little to leave the first cell.
        m_Scroll->set_horizontalNormalizedPosition(c.from);
        m_App.RunFrames(1);
        Drag(c.drag);
        m_App.RunFor(0.4);
        EXPECT_NEAR(m_Scroll->horizontalNormalizedPosition(), c.snapped, 1e-3) << c.from << " by " << c.drag.x;
    }
}

TEST_F(ScrollHelpersTest, StepsMoveOneCellAndANewDragStopsARunningSnap) {
    m_Scroll->set_horizontalNormalizedPosition(0.25f);
    m_Snap->Move2Next();
    m_App.RunFor(0.4);
    EXPECT_NEAR(m_Scroll->horizontalNormalizedPosition(), 0.5f, 1e-3);
    m_Snap->Move2Pre();
    // The second call comes before the first has moved the view, so both aim at the same cell: 0.5
    // goes to 0.25, not to 0.
    m_Snap->Move2Pre();
    m_App.RunFor(0.4);
    EXPECT_NEAR(m_Scroll->horizontalNormalizedPosition(), 0.25f, 1e-3);

    m_Snap->Move2Next();
    // Two frames leave the snap part of the way, so there is movement for the new drag to stop.
    m_App.RunFrames(2);
    engine::PointerEventData data;
    m_Snap->OnBeginDrag(data);
    const float stopped = m_Scroll->horizontalNormalizedPosition();
    m_App.RunFor(0.4);
    EXPECT_FLOAT_EQ(m_Scroll->horizontalNormalizedPosition(), stopped);
}

TEST_F(ScrollHelpersTest, TheProtectionPutsAPositionPastTheEndBackInside) {
    m_Scroll->set_horizontalNormalizedPosition(1.3f);
    // The setter itself does not clamp; the position is put back during the next frame.
    EXPECT_GT(m_Scroll->horizontalNormalizedPosition(), 1);
    m_App.RunFrames(1);
    EXPECT_FLOAT_EQ(m_Scroll->horizontalNormalizedPosition(), 1);
    m_Scroll->set_horizontalNormalizedPosition(-0.2f);
    m_App.RunFrames(1);
    EXPECT_FLOAT_EQ(m_Scroll->horizontalNormalizedPosition(), 0);
}

} // namespace
} // namespace QX::testpanels
