/*
 * Runs tweens on scene objects in a headless app and checks where they leave transforms, colours
 * and scroll positions. The tests create a tween or a sequence, let the app run for an exact
 * number of frames and compare the result, sometimes halfway through. Small components stand at
 * the receiving end of the colour and scroll interfaces or record what Update sees. The last tests
 * cover lifetime: targets destroyed while their tweens are alive, and tweens killed through their
 * target.
 */
#include "engine/anim/ObjectTweens.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "tests/support/HeadlessApp.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

constexpr double kFps = 64; // frames of 1/64 s add up exactly

// Compares component by component, so angles have to be given as the getter returns them: 270 and
// not -90.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class Tint : public MonoBehaviour, public Colored {
public:
    Color color() const override { return color_; }
    void set_color(Color color) override { color_ = color; }

private:
    Color color_ = Color::white();
};

class Scroller : public MonoBehaviour, public NormalizedScroll {
public:
    float horizontalNormalizedPosition() const override { return position.x; }
    void set_horizontalNormalizedPosition(float value) override { position.x = value; }
    float verticalNormalizedPosition() const override { return position.y; }
    void set_verticalNormalizedPosition(float value) override { position.y = value; }
    // Starts at the opposite end from the (1, 0) that the test expects, so both axes have to move.
    Vector2 position{0, 1};
};

// Reads the value a tween wrote, from Update, to show where tweens run in the frame.
class Watcher : public MonoBehaviour {
public:
    std::vector<float> seen;

protected:
    void Update() override { seen.push_back(transform().localPosition().x); }
};

// The app is a member, so a test starts with a fresh one and an empty list of tweens does not have
// to be restored by hand.
class ObjectTweens : public ::testing::Test {
protected:
    testsupport::HeadlessApp app{{.seed = 1, .framesPerSecond = kFps}};
};

TEST_F(ObjectTweens, TweensAdvanceInTheFrameAfterUpdate) {
    GameObject* object = GameObject::Create("Mover");
    Watcher* watcher = object->AddComponent<Watcher>();
    // 0.25 s is 16 frames, so the linear move adds 1/16 = 0.0625 in each of them.
    TweenLocalMoveAxis(object->transform(), Axis::X, 1, 0.25f).SetEase(Ease::Linear);
    app.RunFor(0.5);
    EXPECT_FLOAT_EQ(object->transform().localPosition().x, 1);
    // An ASSERT, because the lines below index into the vector.
    ASSERT_GE(watcher->seen.size(), 3u);
    // Update of a frame sees what the tweens wrote in the frame before.
    EXPECT_FLOAT_EQ(watcher->seen[1], 0.0625f);
    EXPECT_FLOAT_EQ(watcher->seen[2], 0.125f);
}

TEST_F(ObjectTweens, MovesRotationsAndScalesReachTheirEnds) {
    GameObject* parent = GameObject::Create("Parent");
    parent->transform().set_localPosition({10, 0, 0});
    GameObject* object = GameObject::Create("Child", &parent->transform());
    Transform& t = object->transform();
    // A world target: with the parent at x = 10, the child ends at 11 - 10 = 1 in local space. The
    // three tweens write different properties of one transform and run side by side.
    TweenMove(t, {11, 2, 3}, 0.5f);
    TweenScaleX(t, 3, 0.5f);
    TweenLocalRotate(t, {0, 0, 90}, 0.5f);
    app.RunFor(0.5);
    ExpectNear(t.position(), {11, 2, 3});
    ExpectNear(t.localPosition(), {1, 2, 3});
    ExpectNear(t.localScale(), {3, 1, 1});
    ExpectNear(t.localEulerAngles(), {0, 0, 90}, 1e-2f);

    TweenLocalMove(t, {0, 0, 0}, 0.25f);
    TweenScale(t, 0.5f, 0.25f);
    // Order of creation matters: the local move pulls y towards 0, and this one then writes y
    // again and wins with 7.
    TweenMoveAxis(t, Axis::Y, 7, 0.25f); // world y, after the local move in the same frame
    app.RunFor(0.25);
    ExpectNear(t.localPosition(), {0, 7, 0});
    ExpectNear(t.localScale(), {0.5f, 0.5f, 0.5f});
}

TEST_F(ObjectTweens, PulseSequenceGrowsAndShrinksOnEachLoop) {
    Transform& t = GameObject::Create("Slot")->transform();
    Sequence pulse = Tweens::NewSequence();
    // One loop lasts 1 s, half of it growing and half shrinking.
    pulse.Append(TweenScale(t, 1.2f, 0.5f).SetEase(Ease::InSine)).Append(TweenScale(t, 1, 0.5f).SetEase(Ease::OutSine));
    pulse.SetLoops(2);
    std::vector<float> peaks;
    pulse.OnStepComplete([&] { peaks.push_back(t.localScale().x); });
    // The stops fall at 0.5 s and 1.5 s, the peaks of the two loops, and at 2 s, the end. The step
    // callback also counts the last loop, hence two entries.
    app.RunFor(0.5);
    ExpectNear(t.localScale(), {1.2f, 1.2f, 1.2f});
    app.RunFor(1);
    ExpectNear(t.localScale(), {1.2f, 1.2f, 1.2f});
    app.RunFor(0.5);
    ExpectNear(t.localScale(), {1, 1, 1});
    EXPECT_EQ(peaks.size(), 2u);
    EXPECT_FALSE(pulse.IsActive());
}

TEST_F(ObjectTweens, ShortestRotationTakesTheShortWayRound) {
    Transform& t = GameObject::Create("Dial")->transform();
    // From 350 to 10 is 20 degrees through 0, so halfway the dial has no rotation. The long way
    // round would have it at 180 there.
    t.set_localEulerAngles({0, 0, 350});
    TweenLocalRotate(t, {0, 0, 10}, 1).SetEase(Ease::Linear);
    app.RunFor(0.5);
    // Through 0, not back through 180.
    EXPECT_LT(Quaternion::Angle(t.localRotation(), Quaternion::identity()), 0.05f);
}

TEST_F(ObjectTweens, AxisAddRotationTurnsAFullCircleEveryLoop) {
    Transform& t = GameObject::Create("Spinner")->transform();
    // The angle is a turn to add and not a target, as -360 as a target would be the orientation it
    // already has. After 0.25 s it has turned by -90, read as 270; after 1.75 s it is three
    // quarters through the second loop, at -270, read as 90.
    TweenLocalRotate(t, {0, 0, -360}, 1, Tweens::RotateMode::LocalAxisAdd).SetEase(Ease::Linear).SetLoops(-1);
    app.RunFor(0.25);
    ExpectNear(t.localEulerAngles(), {0, 0, 270}, 1e-2f);
    app.RunFor(1.5);
    ExpectNear(t.localEulerAngles(), {0, 0, 90}, 1e-2f);
}

TEST_F(ObjectTweens, ColourFadeAndScrollGoThroughTheirInterfaces) {
    GameObject* object = GameObject::Create("Panel");
    Tint* tint = object->AddComponent<Tint>();
    Scroller* scroller = object->AddComponent<Scroller>();
    TweenColor(*tint, Color(1, 0, 0, 1), 0.25f);
    TweenScrollVertical(*scroller, 0, 0.25f);
    app.RunFor(0.25);
    // Starts once the colour tween has ended, so the red it left must survive a fade that changes
    // alpha alone. The two scroll tweens likewise must leave the other axis as it is.
    TweenFade(*tint, 0.25f, 0.25f);
    TweenScrollHorizontal(*scroller, 1, 0.25f);
    app.RunFor(0.25);
    EXPECT_EQ(tint->color(), Color(1, 0, 0, 0.25f));
    EXPECT_EQ(scroller->position, Vector2(1, 0));
}

TEST_F(ObjectTweens, TimeScaleZeroStopsScaledTweensButNotUnscaledOnes) {
    Transform& scaled = GameObject::Create("Scaled")->transform();
    Transform& unscaled = GameObject::Create("Unscaled")->transform();
    TweenLocalMoveAxis(scaled, Axis::X, 1, 1).SetEase(Ease::Linear);
    TweenLocalMoveAxis(unscaled, Axis::X, 1, 1).SetEase(Ease::Linear).SetUnscaledTime();
    // The time scale is global, so it is put back to 1 below before the scaled tween can go on.
    // That tween has not moved by then and needs its full second.
    Time::set_timeScale(0);
    app.RunFor(0.5);
    EXPECT_EQ(scaled.localPosition().x, 0);
    EXPECT_GT(unscaled.localPosition().x, 0.4f);
    Time::set_timeScale(1);
    app.RunFor(1);
    EXPECT_FLOAT_EQ(scaled.localPosition().x, 1);
}

TEST_F(ObjectTweens, DestroyedTargetStopsItsEndlessSequenceWithoutTouchingIt) {
    GameObject* panel = GameObject::Create("Panel");
    GameObject* button = GameObject::Create("Button", &panel->transform());
    bool called = false;
    Sequence wiggle = Tweens::NewSequence();
    // The four turns take 0.8 s and the pause 3 s, so a loop lasts 3.8 s.
    for (float z : {15.f, -15.f, 15.f, 0.f}) wiggle.Append(TweenLocalRotate(button->transform(), {0, 0, z}, 0.2f));
    wiggle.AppendInterval(3).SetLoops(-1);
    wiggle.OnKill([&] { called = true; }).OnComplete([&] { called = true; });
    // Stops inside the pause. The sequence would next write to the button when the second loop
    // starts at 3.8 s, and the 5 s run below goes well past that.
    app.RunFor(1);
    // The button is a child of the panel and goes with it.
    Object::Destroy(panel); // freed at the end of this frame; the sequence must not write to it again
    app.RunFrames(1);
    app.RunFor(5);
    EXPECT_FALSE(wiggle.IsActive());
    // A sequence that ends because its target is gone reports neither a kill nor a completion.
    EXPECT_FALSE(called);
}

TEST_F(ObjectTweens, ObjectDestroyedAtOnceByAnEarlierCallbackIsNotTouched) {
    GameObject* first = GameObject::Create("First");
    GameObject* second = GameObject::Create("Second");
    Sequence both = Tweens::NewSequence();
    // Both moves end in the same frame. The callback of the first frees the second object at once,
    // and not at the end of the frame, just before the joined move would write to it.
    both.Append(TweenLocalMoveAxis(first->transform(), Axis::X, 1, 0.25f).OnComplete([&] {
        Object::DestroyImmediate(second);
    }));
    both.Join(TweenLocalMoveAxis(second->transform(), Axis::X, 1, 0.25f));
    app.RunFor(0.5);
    EXPECT_FALSE(both.IsActive());
    EXPECT_FLOAT_EQ(first->transform().localPosition().x, 1);
}

TEST_F(ObjectTweens, KillByTargetFindsTheObjectsTweensInsideSequences) {
    Transform& star = GameObject::Create("Star")->transform();
    Transform& other = GameObject::Create("Other")->transform();
    Sequence sequence = Tweens::NewSequence();
    // The scale tween is nested and still waits behind the interval. No frame is run here, so it
    // must be found although it has not started.
    sequence.AppendInterval(0.5f).Append(TweenScale(star, 2, 1));
    Tween loose = TweenScale(other, 2, 1);
    EXPECT_TRUE(IsTweening(star));
    // One tween matches, and killing it ends the sequence that holds it. The tween on the other
    // object goes on.
    EXPECT_EQ(KillTweens(star), 1);
    EXPECT_FALSE(sequence.IsActive());
    EXPECT_TRUE(loose.IsActive());
}

} // namespace
} // namespace engine
