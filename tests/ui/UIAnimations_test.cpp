/*
 * Plays the UI animations in a test scene and checks how far they move, where they end and what a
 * repeated start does. A test creates an object, starts an animation through BubbleAnim or a
 * component, advances the app by frames or seconds, then reads the transform, the label or a flag.
 * Angles are compared with a tolerance because the moment of reading falls on a frame, not on an
 * exact time.
 */
#include "ui/UIAnimations.h"

#include <cmath>

#include "engine/ui/Text.h"
#include "tests/support/UIScene.h"
#include "tests/support/CapturedLog.h"

namespace QX {
namespace {

class UIAnimationsTest : public engine::testing::UIScene {
protected:
    engine::GameObject* Object(const char* name) { return engine::GameObject::Create(name); }
    // The z angle in (-180, 180].
    static float ZAngle(const engine::Transform& t) {
        // A reading of 325 becomes -35, while 180 stays 180. One subtraction is enough for
        // readings up to 540.
        float z = t.localEulerAngles().z;
        return z > 180 ? z - 360 : z;
    }
};

TEST_F(UIAnimationsTest, TheJellyWobbleStaysNearTheScaleAndEndsOnIt) {
    engine::Transform& t = Object("Jelly")->transform();
    BubbleAnim::PlayBubbleAction(t, 1, 4, 1);
    float lowest = 1, highest = 1;
    // Reading after each frame catches the peaks between start and end. The wobble must be over
    // within these 70 frames for the last check to hold.
    for (int frame = 0; frame < 70; ++frame) {
        app.RunFrames(1);
        for (float axis : {t.localScale().x, t.localScale().y}) {
            lowest = std::min(lowest, axis);
            highest = std::max(highest, axis);
        }
    }
    EXPECT_GE(lowest, 0.9f);
    EXPECT_LE(highest, 1.1f);
    // Without this bound an animation that never moved would pass, since lowest starts at 1 and
    // would stay there.
    EXPECT_LT(lowest, 0.97f);
    EXPECT_EQ(t.localScale(), (engine::Vector3{1, 1, 1}));
}

TEST_F(UIAnimationsTest, AStoredTweenIsKilledOrCompletedByTheNextOfItsName) {
    engine::GameObject* object = Object("Popper");
    engine::Transform& t = object->transform();
    BubbleAnim::playTweenToTarget(*object, BubbleAnim::PlayPopAction(t, 1), "pop", false);
    app.RunFor(0.3);
    const float halfway = t.localScale().x;
    // Shows the pop was really under way. Otherwise the check after the replacement would prove
    // nothing.
    EXPECT_GT(halfway, 1);
    t.set_localScale({2, 2, 2});
    // A bare interval changes no property, so if the scale left 2 in the next second, the first
    // tween would be the cause.
    BubbleAnim::playTweenToTarget(*object, engine::Tweens::NewSequence().AppendInterval(5), "pop", false);
    app.RunFor(1);
    // The first was killed where it stood: it no longer moves the scale.
    EXPECT_EQ(t.localScale(), (engine::Vector3{2, 2, 2}));
    bool completed = false;
    engine::Tween longOne = engine::Tweens::NewSequence().AppendInterval(5).OnComplete([&] { completed = true; });
    BubbleAnim::playTweenToTarget(*object, longOne, "wait", false);
    // No time passes between the two calls, so the five seconds cannot have run out. The callback
    // can fire only because true asks for the old tween to be completed, not killed.
    BubbleAnim::playTweenToTarget(*object, engine::Tweens::NewSequence().AppendInterval(1), "wait", true);
    EXPECT_TRUE(completed);
}

TEST_F(UIAnimationsTest, ATouchedSwingDampsOutAndATouchMidSwingStartsOver) {
    engine::Canvas* canvas = MakeCanvas("Canvas");
    AddEventSystem();
    engine::Image* bell = MakeImage(*canvas, "Bell", {0, 0}, {200, 200});
    auto* swing = bell->gameObject().AddComponent<CircleRotateAnim>();
    swing->m_Target = &bell->transform();
    swing->m_RotateSpeed = 90;
    int finished = 0;
    swing->OnFinish = [&] { ++finished; };
    Tap(engine::testing::ScreenOf({0, 0}));
    // A quarter wave in: near the amplitude left after a second, 45 - 10.
    app.RunFor(1);
    EXPECT_NEAR(ZAngle(bell->transform()), 35, 3);
    EXPECT_EQ(finished, 0);
    // Again mid-swing: back at rest on the next frame, then the full amplitude again.
    Tap(engine::testing::ScreenOf({0, 0}));
    app.RunFrames(3);
    // The tolerance is wide because the new swing has already left rest during the three frames.
    EXPECT_NEAR(ZAngle(bell->transform()), 0, 6);
    // An amplitude of 45 that loses 10 a second is used up after 4.5 seconds, so the finish falls
    // between the checks at about 4.4 and 4.6. Had the second touch not started the swing over, it
    // would have ended a second earlier.
    app.RunFor(4.4);
    EXPECT_EQ(finished, 0);
    app.RunFor(0.2);
    EXPECT_EQ(finished, 1);
}

TEST_F(UIAnimationsTest, ACountEndsOnItsTargetAndACounterPopsOnlyFromAPositiveValue) {
    engine::GameObject* object = Object("Gold");
    auto* text = object->AddComponent<engine::Text>();
    auto* number = object->AddComponent<NumberUpdateAnim>();
    number->InitLabel(BigInteger(100), "$");
    EXPECT_EQ(text->text(), "$100");
    number->SetTargetValue(BigInteger(200), 1);
    app.RunFor(0.5);
    EXPECT_TRUE(number->isChange());
    // A new target in mid-count does not stretch the run: 0.5 + 0.6 seconds is past the 1 given
    // first, and the count is over on 333 despite the 5 passed here.
    number->SetTargetValue(BigInteger(333), 5);
    app.RunFor(0.6);
    EXPECT_FALSE(number->isChange());
    EXPECT_EQ(text->text(), "$333");

    engine::GameObject* counterObject = Object("Counter");
    counterObject->AddComponent<engine::Text>();
    auto* counter = counterObject->AddComponent<TextCountChanger>();
    struct Step {
        int count;
        bool pops;
    };
    // The rows depend on their order, as each starts from the count the row before left. 3 to 5
    // and 5 to 0 leave a positive value and pop; 0 to 5 does not.
    for (const Step& s : {Step{3, false}, Step{5, true}, Step{0, true}, Step{5, false}}) {
        // Lets the pop of the row before run out, so popping() tells of the new count alone.
        app.RunFor(0.6);
        counter->SetCount(s.count, true);
        EXPECT_EQ(counter->popping(), s.pops) << s.count;
    }
}

TEST_F(UIAnimationsTest, AnEndlessRotationDoesNotSpeedUpWhenEnabledAgain) {
    engine::GameObject* object = Object("Wheel");
    auto* rotate = object->AddComponent<RotateForever>();
    rotate->m_Duration = 4;
    // If the three enablings each added a turn of their own, the wheel would move 270 degrees in
    // the measured second instead of 90.
    for (int cycle = 0; cycle < 3; ++cycle) {
        object->SetActive(false);
        object->SetActive(true);
    }
    // Starting near zero keeps the measured turn clear of the jump at -180 in ZAngle, so the plain
    // difference is the true one.
    object->transform().set_localEulerAngles({0, 0, 0});
    app.RunFrames(1);
    const float start = ZAngle(object->transform());
    app.RunFor(1);
    // A quarter turn a second, clockwise.
    EXPECT_NEAR(ZAngle(object->transform()) - start, -90, 3);
}

TEST_F(UIAnimationsTest, ARotationOfATinyDurationTurnsAtTheShortestTurnWithAWarning) {
    testing_support::CapturedLog log;
    engine::GameObject* object = Object("Spinner");
    auto* rotate = object->AddComponent<RotateForever>();
    // Set before the object is switched off and on, so that the enabling happens with this
    // duration.
    rotate->m_Duration = 1e-30f;
    object->SetActive(false);
    object->SetActive(true);
    app.RunFrames(3);
    // The expected text stops before the number, so the way the duration is printed is left open.
    EXPECT_TRUE(log.Has(engine::LogChannel::Warning, "RotateForever on Spinner: a turn of"));
    EXPECT_TRUE(std::isfinite(ZAngle(object->transform())));
}

} // namespace
} // namespace QX
