/*
 * These tests check small layout components against positions and sizes worked out by hand: the
 * camera size, pop-up placement, followers, progress setters and rectangles fitted to points. The
 * camera case is a plain calculation, while the others need the panel fixture, which supplies the
 * application and UIMgr. Where a case needs prefab objects, it opens one test layout panel and
 * looks up its parts by path. Some components act at once and others on the next frame, so whether
 * a frame is run before a check is part of what is tested.
 */
#include "ui/LayoutHelpers.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/platform/Screen.h"
#include "engine/ui/RectTransform.h"
#include "tests/ui/PanelFixture.h"
#include "ui/UIData.h"
#include "ui/UIRoot.h"

namespace QX::testpanels {
namespace {

TEST(CameraSizeAdjusterTest, TheSizeFitsTheReferenceOnEveryAspect) {
    struct Case {
        MatchMode mode;
        float width, height, size;
    };
    const engine::Vector2 reference{1080, 1920};
    // The base size is half the reference height in world units: 1920 / 2 / 100 = 9.6. A 900 wide
    // screen is too narrow for the 1080 reference, so the size grows by 1080 / 900 = 1.2 to 11.52.
    // Matching the width at 1080 x 1440 would give 7.2, but fitting keeps it at 9.6 so that the
    // reference height still shows.
    for (const Case& c : {Case{MatchMode::Height, 1080, 1920, 9.6f}, Case{MatchMode::Height, 1440, 1920, 9.6f},
                          Case{MatchMode::Height, 900, 1920, 11.52f}, Case{MatchMode::Width, 1080, 1920, 9.6f},
                          Case{MatchMode::Width, 1080, 1440, 9.6f}}) {
        EXPECT_NEAR(CameraSizeAdjuster::SizeFor(reference, 100, c.mode, true, c.width, c.height), c.size, 1e-4)
            << static_cast<int>(c.mode) << " " << c.width << "x" << c.height;
    }
    // Without fitting, a narrow screen keeps the reference height and cuts the sides.
    EXPECT_NEAR(CameraSizeAdjuster::SizeFor(reference, 100, MatchMode::Height, false, 900, 1920), 9.6f, 1e-4);
}

// SetUp registers the layout under this id and OpenLayout opens and finds it by the same id, so
// the two must agree.
constexpr std::int32_t kLayout = 534;

class LayoutHelpersTest : public PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        UIDataTable::AddPanelData(kLayout, nullptr, "Test/Layout", true, 0);
    }
    // Returns null when the panel did not open, which is why callers assert on the result before
    // using it.
    AbstractPanel* OpenLayout() {
        m_Mgr->OpenPanel(kLayout);
        m_App.RunFrames(1);
        return m_Mgr->FindPanel(kLayout);
    }
    // The path must exist below the panel.
    static engine::GameObject& Part(AbstractPanel& panel, std::string_view path) {
        return panel.transform().Find(path)->gameObject();
    }
    void PointerAt(engine::Vector2 screen) {
        // The move is queued for the coming frame number, and running one frame then makes it the
        // current pointer position.
        m_App.input().MoveAt(engine::Time::frameCount() + 1, screen);
        m_App.RunFrames(1);
    }
};

TEST_F(LayoutHelpersTest, APopUpOpensAtThePointerTowardsTheScreenCentre) {
    AbstractPanel* panel = OpenLayout();
    ASSERT_NE(panel, nullptr);
    auto* adjuster = panel->gameObject().GetComponent<PositionAdjuster>();
    auto* pop = Part(*panel, "Pop").GetComponent<engine::RectTransform>();
    const float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
    struct Case {
        engine::Vector2 pointer;
        engine::Vector2 pivot;
    };
    // The pivot is 0 on an axis where the pointer is in the lower or left half and 1 otherwise, so
    // the pop-up grows towards the middle. At 0.1 of the width and 0.75 of the height that gives
    // (0, 1).
    for (const Case& c : {Case{{w * 0.25f, h * 0.25f}, {0, 0}}, Case{{w * 0.75f, h * 0.75f}, {1, 1}},
                          Case{{w * 0.75f, h * 0.25f}, {1, 0}}, Case{{w * 0.1f, h * 0.75f}, {0, 1}}}) {
        PointerAt(c.pointer);
        adjuster->AdjustPosition();
        EXPECT_EQ(pop->pivot(), c.pivot) << c.pointer.x << "," << c.pointer.y;
        EXPECT_EQ(pop->transform().localScale(), (engine::Vector3{0, 0, 0}));
        // The pop-up starts at scale zero and grows; 0.3 s lets it finish, so the next round
        // starts from a settled one.
        m_App.RunFor(0.3);
        EXPECT_EQ(pop->transform().localScale(), (engine::Vector3{1, 1, 1}));
    }
}

TEST_F(LayoutHelpersTest, FollowersAndProgressSettersPlaceTheirTargets) {
    engine::GameObject* target = engine::GameObject::Create("Target");
    target->transform().set_position({2, 5, -3});
    engine::GameObject* follower = engine::GameObject::Create("Follower");
    auto* follow = follower->AddComponent<FollowTarget>();
    follow->m_Offset = {0, 1, 2};
    // The axis multiplies the target's position before the offset is added. With the target at (2,
    // 5, -3) this gives 2 + 0, 0 + 1 and -3 + 2, so the target's height is ignored.
    follow->m_Axis = {1, 0, 1};
    follow->set_target(&target->transform());
    // No frame has run yet: setting the target places the follower at once, while later moves of
    // the target are picked up on the next frame.
    EXPECT_EQ(follower->transform().position(), (engine::Vector3{2, 1, -1}));
    target->transform().set_position({4, 9, 0});
    m_App.RunFrames(1);
    EXPECT_EQ(follower->transform().position(), (engine::Vector3{4, 1, 2}));

    auto* setter = follower->AddComponent<ProgressPositionSetter>();
    setter->m_Target = &target->transform();
    setter->m_StartLocalPosition = {0, 0, 0};
    setter->m_EndLocalPosition = {10, 20, 0};
    // Progress is not clamped to 1, so 1.5 carries the target past the end point to 10 * 1.5 and
    // 20 * 1.5.
    setter->set_progress(1.5f);
    EXPECT_EQ(target->transform().localPosition(), (engine::Vector3{15, 30, 0}));
}

TEST_F(LayoutHelpersTest, RectanglesFitCornerPointsAndFollowOtherRectangles) {
    AbstractPanel* panel = OpenLayout();
    ASSERT_NE(panel, nullptr);
    engine::GameObject& box = Part(*panel, "Box");
    auto* modify = box.GetComponent<RectTransformModify>();
    // The points span 200 x 60 around (50, 10). The first extra vector is added to the size,
    // giving 210 x 60, and the second to the position, giving (50, 15).
    modify->SetLocatingPoints({{-50, -20}, {-50, 40}, {150, 40}, {150, -20}}, {10, 0}, {0, 5});
    EXPECT_EQ(box.transform().localPosition(), (engine::Vector3{50, 15, 0}));
    EXPECT_EQ(box.GetComponent<engine::RectTransform>()->sizeDelta(), (engine::Vector2{210, 60}));
    // Two points do not describe a rectangle's corners, so the call leaves the earlier size alone.
    modify->SetLocatingPoints({{0, 0}, {1, 1}});
    EXPECT_EQ(box.GetComponent<engine::RectTransform>()->sizeDelta(), (engine::Vector2{210, 60}));
    m_App.RunFrames(1);
    // The shadow takes the box's size on the next frame plus 20 on each axis: 210 + 20 and 60 +
    // 20.
    EXPECT_EQ(Part(*panel, "Shadow").GetComponent<engine::RectTransform>()->sizeDelta(), (engine::Vector2{230, 80}));
}

} // namespace
} // namespace QX::testpanels
