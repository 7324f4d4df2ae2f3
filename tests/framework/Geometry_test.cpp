/*
 * Checks the geometry helpers: rectangle bounds, integer vectors, angle folding, distances, Bezier
 * point lists and the position trigger. Most tests compare plain calls with values worked out by
 * hand. The trigger tests share a fixture that captures the log, because an invalid step shows up
 * both as a log line and as an unchanged position.
 */
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "framework/BezierUtils.h"
#include "framework/MathHelper.h"
#include "framework/PositionTrigger.h"
#include "framework/Rect2D.h"
#include "framework/VectorInt.h"
#include "tests/support/CapturedLog.h"

namespace QX {
namespace {

using engine::Vector2;
using engine::Vector3;

void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
    EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

// The constructor takes the centre and then the size: (0, 0, 2, 4) spans x -1 to 1 and y -2 to 2,
// with the edges counted as inside.
TEST(Rect2DTest, BoundsFollowEverySetterAndEdgesAreInside) {
    Rect2D rect(0, 0, 2, 4);
    EXPECT_TRUE(rect.IsInRect(1, 2));
    EXPECT_TRUE(rect.IsInRect(-1, -2));
    EXPECT_FALSE(rect.IsInRect(1.01f, 0));
    EXPECT_FALSE(rect.IsInRect(0, -2.01f));
    rect.SetWidth(4);
    EXPECT_TRUE(rect.IsInRect(1.5f, 0));
    rect.SetX(10);
    rect.SetHeight(2);
    rect.SetY(-1);
    // Centre 10 with width 4 gives 8 to 12, and centre -1 with height 2 gives -2 to 0. The setters
    // ran in mixed order, so bounds left stale by one of them would show here.
    EXPECT_FLOAT_EQ(rect.xMin(), 8);
    EXPECT_FLOAT_EQ(rect.xMax(), 12);
    EXPECT_FLOAT_EQ(rect.yMin(), -2);
    EXPECT_FLOAT_EQ(rect.yMax(), 0);
    EXPECT_FALSE(rect.IsInRect(1.5f, 0));
}

TEST(VectorIntTest, ArithmeticTruncatesWrapsAndSurvivesDivisionByZero) {
    EXPECT_EQ(Vector2Int(7, -7) / 2, Vector2Int(3, -3));
    EXPECT_EQ(Vector2Int(7, -7) / 0, Vector2Int::zero());
    // Division drops the fraction towards zero, component by component: 9 / -4 is -2, -9 / -4 is 2
    // and 1 / -4 is 0.
    EXPECT_EQ(Vector3Int(9, -9, 1) / -4, Vector3Int(-2, 2, 0));
    EXPECT_EQ(Vector3Int(1, 2, 3) / 0, Vector3Int::zero());
    EXPECT_EQ(Vector2Int(1, 2) + Vector2Int(3, -5), Vector2Int(4, -3));
    EXPECT_EQ(-Vector3Int(1, -2, 3), Vector3Int(-1, 2, -3));
    EXPECT_EQ(3 * Vector3Int(1, -2, 3), Vector3Int(1, -2, 3) * 3);
    // Signed overflow is undefined in plain C++ and INT_MIN / -1 traps on common processors, so
    // the operators have to produce these wrapped results deliberately.
    EXPECT_EQ(Vector2Int(INT_MAX, INT_MIN) + Vector2Int(1, -1), Vector2Int(INT_MIN, INT_MAX));
    EXPECT_EQ(Vector2Int(INT_MIN, 0) / -1, Vector2Int(INT_MIN, 0));
    Vector3Int v;
    v.Set(4, 5, 6);
    EXPECT_EQ(v, Vector3Int(4, 5, 6));
}

TEST(MathHelperTest, AnglesFoldIntoTheirRanges) {
    struct Case {
        float angle, fit, fit2;
    };
    // AngleFit folds into -180 up to but not including 180, so 180 itself becomes -180. AngleFit2
    // folds into 0 up to but not including 360. For example 539 - 360 = 179 in both, while -361
    // gives -1 and 359.
    const std::vector<Case> cases = {
        {190, -170, 190}, {-180, -180, 180}, {180, -180, 180}, {-90, -90, 270}, {0, 0, 0},
        {720, 0, 0},      {-190, 170, 170},  {539, 179, 179},  {-361, -1, 359},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(Helper::AngleFit(c.angle), c.fit) << c.angle;
        EXPECT_FLOAT_EQ(Helper::AngleFit2(c.angle), c.fit2) << c.angle;
    }
    // The destination is moved by whole turns to lie near the start: from 350 to 10 becomes 370, a
    // turn of +20, and from 10 to 350 becomes -10. An exact half turn goes the negative way, so
    // 180 becomes -180.
    ExpectNear(Helper::GetSmoothEulerDest({350, 10, 0}, {10, 350, 180}), {370, -10, -180});
    ExpectNear(Helper::EulerFit({190, -190, 360}), {-170, 170, 0});
    EXPECT_NEAR(Helper::Angle2Radian(180), engine::kPi, 1e-6f);
    EXPECT_NEAR(Helper::Radian2Angle(engine::kPi / 2), 90, 1e-4f);
}

TEST(MathHelperTest, DirectionOfAnAngle) {
    struct Case {
        float angle;
        eMovingDir dir;
    };
    // The sectors are not symmetric. Right runs from -45 to 30 with both ends included, 90 still
    // counts as up-right, 150 is already up-left, and left takes over just below -135.
    const std::vector<Case> cases = {
        {30, eMovingDir::kRight},       {30.5f, eMovingDir::kUp_Right}, {-45, eMovingDir::kRight},
        {-46, eMovingDir::kDown_Right}, {180, eMovingDir::kLeft},       {90, eMovingDir::kUp_Right},
        {150, eMovingDir::kUp_Left},    {-90, eMovingDir::kDown_Right}, {-135, eMovingDir::kDown_Left},
        {-136, eMovingDir::kLeft},      {-180, eMovingDir::kLeft},
    };
    for (const Case& c : cases) EXPECT_EQ(MathHelper::Angle2AnimDir(c.angle), c.dir) << c.angle;
    EXPECT_NEAR(MathHelper::AngleOfVector({0, 1}), 90, 1e-4f);
    // The angle points from the first position to the second: (0, 0) - (1, 1) is (-1, -1), which
    // lies at -135 degrees.
    EXPECT_NEAR(MathHelper::AngleFrom2Position({1, 1}, {0, 0}), -135, 1e-4f);
}

TEST(MathHelperTest, Distances) {
    EXPECT_FLOAT_EQ(Helper::Distance({1, 2, 3}, {4, 6, 3}), 5);
    // Distance2D drops z, whereas IgnoreHeight below clears y, so the two do not flatten onto the
    // same plane.
    EXPECT_FLOAT_EQ(Helper::Distance2D({1, 2, 100}, {4, 6, -7}), 5);
    EXPECT_TRUE(Helper::IsDistanceLonger({0, 0, 0}, {3, 4, 0}, 4.99f));
    // The comparison is strict: a distance of exactly 5 is not longer than 5.
    EXPECT_FALSE(Helper::IsDistanceLonger({0, 0, 0}, {3, 4, 0}, 5));
    EXPECT_EQ(Helper::IgnoreHeight({1, 2, 3}), Vector3(1, 0, 3));
}

TEST(BezierUtilsTest, PointListsSkipTheStartAndEndOnTheEnd) {
    const Vector3 p0{0, 0, 0}, p1{1, 2, 0}, p2{2, 0, 0}, p3{3, 2, 1};
    std::vector<Vector3> quadratic = BezierUtils::Get2OrderPoints(p0, p1, p2, 4);
    ASSERT_EQ(quadratic.size(), 4u);
    // For n points, entry i holds t = (i + 1) / n, so the start point is left out and the last
    // entry lands on the end point.
    const float ts[] = {0.25f, 0.5f, 0.75f, 1.f};
    for (int i = 0; i < 4; ++i) ExpectNear(quadratic[i], BezierUtils::Calculate2OrderPoint(ts[i], p0, p1, p2));
    ExpectNear(quadratic[1], {1, 1, 0});
    ExpectNear(quadratic[3], p2);

    // This overload takes the number of points from the vector's size, so the caller must size it
    // first. Two points mean t = 0.5 and t = 1.
    std::vector<Vector3> cubic(2);
    BezierUtils::Get3OrderPoints(p0, p1, p2, p3, cubic);
    ExpectNear(cubic[0], {1.5f, 1.f, 0.125f});
    ExpectNear(cubic[1], p3);
    ExpectNear(BezierUtils::Calculate3OrderPoint(0, p0, p1, p2, p3), p0);
    // A zero or negative count gives an empty list, not a division by zero or a huge allocation.
    EXPECT_TRUE(BezierUtils::Get3OrderPoints(p0, p1, p2, p3, 0).empty());
    EXPECT_TRUE(BezierUtils::Get2OrderPoints(p0, p1, p2, -3).empty());
}

class PositionTriggerTest : public ::testing::Test {
protected:
    testing_support::CapturedLog m_Log;
};

TEST_F(PositionTriggerTest, FiresOncePerStepPassed) {
    // The position callback captures this by reference, so assigning target.x later moves what the
    // trigger sees.
    Vector3 target{22, 0, 0};
    int fired = 0;
    PositionTrigger trigger;
    trigger.Init(
        {10, 0, 0}, [&] { return target; },
        [&] {
            ++fired;
            return 5.f;
        },
        PositionTrigger::DirMode::X);
    // One Update catches up on the steps already passed: 22 has reached 10, 15 and 20, so the
    // action fires three times. Its return value, 5, is the distance to the next threshold, which
    // ends at 25.
    trigger.Update();
    EXPECT_EQ(fired, 3);
    EXPECT_FLOAT_EQ(trigger.triggerPosition().x, 25);
    trigger.Update();
    EXPECT_EQ(fired, 3);
    // Reaching the threshold exactly is enough to fire.
    target.x = 25;
    trigger.Update();
    EXPECT_EQ(fired, 4);
    EXPECT_TRUE(m_Log.Lines().empty());
}

TEST_F(PositionTriggerTest, WatchesOnlyItsAxis) {
    int fired = 0;
    PositionTrigger trigger;
    trigger.Init(
        {0, 0, 3}, [] { return Vector3(100, 100, 2); },
        [&] {
            ++fired;
            return 1.f;
        },
        PositionTrigger::DirMode::Z);
    trigger.Update();
    EXPECT_EQ(fired, 0);
    // The offset moves the threshold from 3 to 2, which the target's z of 2 meets. The action then
    // returns 1, putting it back at 3. The large x and y play no part.
    trigger.AddTriggerOffset(-1);
    trigger.Update();
    EXPECT_EQ(fired, 1);
    EXPECT_FLOAT_EQ(trigger.triggerPosition().z, 3);
}

// A step of zero or less would leave the threshold behind the target, and the catch-up loop would
// never finish. The trigger therefore stops after one call, keeps its position and logs one line.
TEST_F(PositionTriggerTest, AStepThatIsNotPositiveEndsTheCheck) {
    for (float step : {0.f, -2.f}) {
        int fired = 0;
        PositionTrigger trigger;
        trigger.Init(
            {0, 0, 0}, [] { return Vector3(0, 5, 0); },
            [&] {
                ++fired;
                return step;
            },
            PositionTrigger::DirMode::Y);
        trigger.Update();
        EXPECT_EQ(fired, 1);
        EXPECT_FLOAT_EQ(trigger.triggerPosition().y, 0);
    }
    EXPECT_EQ(m_Log.Lines().size(), 2u);
    // Update must also return quietly on a trigger that never had Init called.
    PositionTrigger idle;
    idle.Update();
}

} // namespace
} // namespace QX
