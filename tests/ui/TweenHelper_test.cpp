/*
 * The tests cover the tween helpers for text, scale, rotation and scrolling, and the component
 * that moves an object between two positions. A call returns a handle to a tween that the app
 * advances as frames run, so each test starts one, runs the app for a stretch of time and samples
 * the object. The sample times sit near the turning points of a motion, or a little past its end,
 * with tolerances for the frame step. Several tests destroy the target midway, since a tween must
 * end by itself when its object is gone.
 */
#include "ui/TweenHelper.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/ObjectTweens.h"
#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "tests/support/HeadlessApp.h"
#include "ui/GlideExtend.h"
#include "ui/TweenBehaviour.h"

namespace QX {
namespace {

using engine::GameObject;
using engine::Vector3;

// Brings an angle from the range 0 to 360 into -180 to 180, so that a small turn the other way
// reads as such: 350 becomes -10.
float ZAngle(const engine::Transform& transform) {
    float z = transform.localEulerAngles().z;
    return z > 180 ? z - 360 : z;
}

class TweenHelperTest : public ::testing::Test {
protected:
    // The app is declared first and therefore exists when the object is created. The object is a
    // plain pointer that the fixture does not own, and some tests destroy it themselves.
    testsupport::HeadlessApp m_App;
    GameObject* m_Object = GameObject::Create("Target");
};

TEST_F(TweenHelperTest, DoTextTypesTheTextFasterAtFirstAndWholeAtTheEnd) {
    engine::Text* label = m_Object->AddComponent<engine::Text>();
    label->set_text("Loading");
    // The last argument is the time for one character and not for the whole text: five characters,
    // spaces included, at 3 seconds each give the 15 checked below.
    engine::Tween typing = TweenHelper::DoText(label, "...  ", 3);
    ASSERT_TRUE(typing.IsActive());
    EXPECT_EQ(label->text(), "");
    EXPECT_FLOAT_EQ(typing.Duration(), 15);
    m_App.RunFrames(2);
    // Searching backwards from position 0 can match only at the start, so a result of 0 means that
    // the label shows a prefix of the text.
    EXPECT_EQ(std::string("...  ").rfind(label->text(), 0), 0u) << "a prefix: " << label->text();
    m_App.RunFor(7.5);
    EXPECT_GE(label->text().size(), 3u) << "the ease-out shows more than half in the first half";
    m_App.RunFor(8);
    EXPECT_EQ(label->text(), "...  ");
    EXPECT_FALSE(typing.IsActive()) << "removed on completion";
}

TEST_F(TweenHelperTest, DoTextCountsCharactersNotBytes) {
    engine::Text* label = m_Object->AddComponent<engine::Text>();
    // The text has three characters in five bytes, as the first and the last take two bytes each
    // in UTF-8. At 0.1 seconds a character it takes 0.3 seconds, and stepping by bytes could leave
    // the label with half of a character.
    TweenHelper::DoText(label, "\xC3\xA9t\xC3\xA9", 0.1f);
    m_App.RunFor(0.12);
    const std::string shown = label->text();
    EXPECT_TRUE(shown == "\xC3\xA9" || shown == "\xC3\xA9t") << "never half a character: " << shown;
    m_App.RunFor(0.3);
    EXPECT_EQ(label->text(), "\xC3\xA9t\xC3\xA9");
}

TEST_F(TweenHelperTest, DoTextWithoutLabelOrTextChangesNothing) {
    engine::Text* label = m_Object->AddComponent<engine::Text>();
    label->set_text("kept");
    // With no text to type or no label to type into, the returned tween is inactive from the
    // start, and callers may ask it so without a null check.
    EXPECT_FALSE(TweenHelper::DoText(label, "", 1).IsActive());
    EXPECT_FALSE(TweenHelper::DoText(nullptr, "abc", 1).IsActive());
    EXPECT_EQ(label->text(), "kept");
}

TEST_F(TweenHelperTest, ATypewriterWhoseLabelIsDestroyedStopsQuietly) {
    engine::Text* label = m_Object->AddComponent<engine::Text>();
    engine::Tween typing = TweenHelper::DoText(label, "abcdef", 1);
    m_App.RunFor(0.5);
    engine::Object::Destroy(m_Object);
    // Six characters at one second each would take 6 seconds, so a tween that has ended after
    // about one was stopped by the loss of its label.
    m_App.RunFor(0.5);
    EXPECT_FALSE(typing.IsActive());
}

TEST_F(TweenHelperTest, DoDelayCompletesAfterItsDuration) {
    bool done = false;
    TweenHelper::DoDelay(0.5f).OnComplete([&] { done = true; });
    m_App.RunFor(0.4);
    EXPECT_FALSE(done);
    m_App.RunFor(0.2);
    EXPECT_TRUE(done);
}

TEST_F(TweenHelperTest, DoScalePulsesOutAndBackTheGivenNumberOfTimes) {
    engine::Transform& target = m_Object->transform();
    // Two pulses of one second each: the scale reaches 1.2 in the middle of a pulse and is back at
    // 1 by its end.
    engine::Sequence pulse = TweenHelper::DoScale(target, 1.2f, 1, 2);
    struct Sample {
        double at;
        float scale;
    };
    double clock = 0;
    for (const Sample& s : std::vector<Sample>{{0.5, 1.2f}, {1.0, 1.0f}, {1.5, 1.2f}, {2.0, 1.0f}}) {
        // The samples are given as times from the start, while the app runs for a duration, so the
        // time already spent is taken off.
        m_App.RunFor(s.at - clock);
        clock = s.at;
        EXPECT_NEAR(target.localScale().x, s.scale, 0.02) << "at " << s.at;
    }
    m_App.RunFrames(2);
    EXPECT_FALSE(pulse.IsActive()) << "two loops, then done";
    EXPECT_NEAR(target.localScale().y, 1, 1e-4);
}

TEST_F(TweenHelperTest, DoSpriteScalePopsInHoldsShrinksAndCallsBack) {
    engine::Image* image = m_Object->AddComponent<engine::Image>();
    // The object starts at scale zero, so the scale of 1 measured below must come from the tween.
    m_Object->transform().set_localScale(Vector3::zero());
    std::vector<bool> calls;
    EXPECT_TRUE(TweenHelper::DoSpriteScale(
                    image, [&](bool win) { calls.push_back(win); }, true)
                    .IsActive());
    m_App.RunFor(0.85);
    EXPECT_NEAR(m_Object->transform().localScale().x, 1, 1e-3);
    // This reaches 2.75 seconds, just before the hold ends. The callback must still be silent,
    // because it belongs to the end of the shrinking and not to the end of the pop.
    m_App.RunFor(1.9);
    EXPECT_NEAR(m_Object->transform().localScale().x, 1, 1e-3) << "held for 2 s";
    EXPECT_TRUE(calls.empty());
    m_App.RunFor(1.0);
    EXPECT_NEAR(m_Object->transform().localScale().x, 0, 1e-3);
    // The callback runs once and receives the flag that was passed to the helper.
    EXPECT_EQ(calls, std::vector<bool>{true});
    EXPECT_FALSE(TweenHelper::DoSpriteScale(nullptr, nullptr, false).IsActive());
}

TEST_F(TweenHelperTest, ASpritePopWhoseImageDiesNeverCallsBack) {
    engine::Image* image = m_Object->AddComponent<engine::Image>();
    bool called = false;
    TweenHelper::DoSpriteScale(
        image, [&](bool) { called = true; }, false);
    m_App.RunFor(1.0);
    engine::Object::Destroy(m_Object);
    // The image dies during the hold. The run goes on to 4 seconds, past the 3.75 by which the
    // test above has seen its callback, so a late call would be noticed.
    m_App.RunFor(3.0);
    EXPECT_FALSE(called);
}

TEST_F(TweenHelperTest, RotateAndShakeReplaceTheSequenceTheyAreGivenAndRunEndlessly) {
    // An empty sequence stands for no predecessor, so nothing has to be killed.
    engine::Sequence wobble = TweenHelper::RotateAnim(*m_Object, {});
    EXPECT_TRUE(std::isinf(wobble.Duration()));
    m_App.RunFor(0.2);
    EXPECT_NEAR(ZAngle(m_Object->transform()), 10, 1.0);
    engine::Sequence again = TweenHelper::RotateAnim(*m_Object, wobble);
    EXPECT_FALSE(wobble.IsActive()) << "the previous one is killed";
    EXPECT_TRUE(again.IsActive());

    // Any running sequence can be handed over, here a rotation to a shake: it is killed, and the
    // scale is put back to one before the shake starts.
    engine::Sequence shake = TweenHelper::ScaleShakeAnim(*m_Object, again);
    EXPECT_FALSE(again.IsActive());
    EXPECT_EQ(m_Object->transform().localScale(), Vector3::one());
    m_App.RunFor(0.37);
    EXPECT_NEAR(m_Object->transform().localScale().x, 1.3, 0.01);
    m_App.RunFor(5);
    EXPECT_TRUE(shake.IsActive());
    // The shake has no end of its own, so the test stops it.
    shake.Kill();
}

TEST_F(TweenHelperTest, ScaleButtonAnimAddsAPressToTheGivenSequenceWithoutKillingIt) {
    // A scale other than one shows that the helper resets it before adding the press.
    m_Object->transform().set_localScale({2, 2, 2});
    engine::Sequence given = TweenHelper::NewSequence();
    given.AppendInterval(0.1f);
    TweenHelper::ScaleButtonAnim(*m_Object, given);
    EXPECT_EQ(m_Object->transform().localScale(), Vector3::one());
    EXPECT_TRUE(given.IsActive());
    // The interval of 0.1 is kept and the press of 0.26 is appended to it, 0.36 in all.
    EXPECT_NEAR(given.Duration(), 0.36, 1e-4);
    // This is 0.13 seconds into the press, half of its 0.26, where the button is smallest.
    m_App.RunFor(0.23);
    EXPECT_NEAR(m_Object->transform().localScale().x, 0.9, 0.01);
    m_App.RunFor(0.2);
    EXPECT_NEAR(m_Object->transform().localScale().x, 1, 1e-3);
    EXPECT_FALSE(given.IsActive());
}

TEST_F(TweenHelperTest, TheScrollTweensMoveOneAxisOfTheNormalisedPosition) {
    engine::RectTransform& view = engine::EnsureRectTransform(*m_Object);
    // The content is 1000 units in a view of 100, which leaves 900 to scroll on each axis; without
    // that room a normalised position would have nothing to move.
    view.set_sizeDelta({100, 100});
    GameObject* contentObject = GameObject::Create("content", &m_Object->transform());
    engine::RectTransform& content = engine::EnsureRectTransform(*contentObject);
    content.set_sizeDelta({1000, 1000});
    auto* scroll = m_Object->AddComponent<engine::ScrollRect>();
    scroll->content = &content;
    scroll->set_normalizedPosition({1, 1});
    GlideExtend::DoScrollVertical(*scroll, 0, 0.25f);
    // Both tweens run at the same time on one scroll position, so either would spoil the other's
    // result if it wrote both axes.
    GlideExtend::DoScrollHorizontal(*scroll, 0.5f, 0.25f);
    m_App.RunFor(0.3);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0, 1e-3);
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 0.5, 1e-3);

    engine::Tween orphan = GlideExtend::DoScrollVertical(*scroll, 1, 1);
    engine::Object::Destroy(m_Object);
    // The tween was to last a full second, so being inactive after 0.2 means that it ended with
    // its target.
    m_App.RunFor(0.2);
    EXPECT_FALSE(orphan.IsActive());
}

TEST_F(TweenHelperTest, TheCustomRotateTurnsThroughTheHandlerAndStopsWithIt) {
    auto handler = std::make_shared<TransformHandler>(&m_Object->transform());
    GlideExtend::DoCustomRotate(handler, 90, 0.5f);
    m_App.RunFor(0.6);
    EXPECT_NEAR(handler->degreeValue(), 90, 1e-3);
    EXPECT_NEAR(ZAngle(m_Object->transform()), 90, 1e-2);

    engine::Tween back = GlideExtend::DoCustomRotate(handler, 0, 1);
    // The test holds the only lasting reference. The tween must not keep the handler alive, or
    // dropping it here would not end the turn.
    handler.reset();
    m_App.RunFor(0.2);
    EXPECT_FALSE(back.IsActive()) << "a handler that is gone ends the tween";
}

class PositionTweenTest : public TweenHelperTest {
protected:
    // A linear move of 10 units in one second makes x ten times the seconds moved, so a position
    // can be read as a time.
    PositionTweenBehaviour* AddMove() {
        auto* move = m_Object->AddComponent<PositionTweenBehaviour>();
        move->m_StartPos = {0, 0, 0};
        move->m_EndPosition = {10, 0, 0};
        move->m_Duration = 1;
        move->m_EaseMode = engine::Ease::Linear;
        return move;
    }
    float X() const { return m_Object->transform().localPosition().x; }
};

TEST_F(PositionTweenTest, TheDelayIsTheGivenOneElseTheConfiguredOne) {
    struct Case {
        float given, configured;
        double startsAfter;
    };
    // A given delay of 0 means that none was given: the first case waits the configured 0.5, the
    // second prefers its own 0.2, and the third starts at once.
    for (const Case& c : std::vector<Case>{{0, 0.5f, 0.5}, {0.2f, 0.5f, 0.2}, {0, 0, 0}}) {
        PositionTweenBehaviour* move = AddMove();
        move->m_DelayTime = c.configured;
        move->StartAnim(c.given);
        EXPECT_EQ(X(), 0) << "placed at the start at once";
        if (c.startsAfter > 0) {
            m_App.RunFor(c.startsAfter - 0.05);
            EXPECT_EQ(X(), 0) << "still waiting, delay " << c.startsAfter;
        }
        // After a wait, 0.05 seconds of this are the rest of the delay and 0.5 are movement, so x
        // is about 5; without a delay it is about 5.5.
        m_App.RunFor(0.55);
        EXPECT_GT(X(), 2) << "moving, delay " << c.startsAfter;
        m_App.RunFor(1);
        EXPECT_NEAR(X(), 10, 1e-4);
        EXPECT_FALSE(move->isMoving()) << "a delayed move completes too, delay " << c.startsAfter;
        // The component is removed at once, so that the next case has the object to itself.
        engine::Object::DestroyImmediate(move);
    }
}

TEST_F(PositionTweenTest, StopAnimStopsTheMoveEvenAfterARestart) {
    PositionTweenBehaviour* move = AddMove();
    move->StartAnim(0);
    m_App.RunFor(0.3);
    // The restart has to replace the running move. If both went on, StopAnim would end the newer
    // one and the older would still push the object along.
    move->StartAnim(0);
    EXPECT_EQ(X(), 0);
    m_App.RunFor(0.3);
    move->StopAnim();
    const float stopped = X();
    m_App.RunFor(1);
    EXPECT_EQ(X(), stopped) << "nothing moves the object any more";
    EXPECT_FALSE(move->isMoving());
}

TEST_F(PositionTweenTest, AWorldMoveEndsAtTheWorldPosition) {
    GameObject* parent = GameObject::Create("Parent");
    // The parent stands at 100, so a move that took the end for a local position would finish at
    // 110 in the world instead of 10.
    parent->transform().set_position({100, 0, 0});
    m_Object->transform().SetParent(&parent->transform(), false);
    PositionTweenBehaviour* move = AddMove();
    move->m_IsLocalPosition = false;
    move->StartAnim(0);
    m_App.RunFor(1.1);
    EXPECT_NEAR(m_Object->transform().position().x, 10, 1e-3);
    EXPECT_FALSE(move->isMoving()) << "the finished move clears its handle";
}

TEST_F(PositionTweenTest, AutoSyncTakesTheStartOnceAtCreationAndAutoPlayStartsOnStart) {
    std::shared_ptr<const engine::Template> loaded = engine::Template::Parse(
        R"({"name": "Mover", "components": [{"type": "Transform", "fields": {"localPosition": [3, 4, 0]}},
            {"type": "PositionTweenBehaviour", "fields": {"m_AutoSyncStartPosition": true, "m_AutoPlayOnStart": true,
             "m_EndPosition": [3, 40, 0], "m_Duration": 1, "m_EaseMode": "Linear"}}]})",
        "test");
    ASSERT_TRUE(loaded);
    GameObject* mover = loaded->Instantiate();
    auto* move = mover->GetComponent<PositionTweenBehaviour>();
    ASSERT_TRUE(move);
    // No frame has run yet: the start was taken from the transform while the template was being
    // instantiated.
    EXPECT_EQ(move->startPos(), Vector3(3, 4, 0));
    m_App.RunFor(0.5);
    // Half of the linear second takes y from 4 to about 4 + 18 = 22, well above the 10 asked for.
    EXPECT_GT(mover->transform().localPosition().y, 10) << "played on start";
    move->StopAnim();
    // Moving the object away shows whether the start is read again: StartAnim must return it to
    // (3, 4, 0) and not begin at (7, 7, 0).
    mover->transform().set_localPosition({7, 7, 0});
    move->StartAnim(0);
    EXPECT_EQ(mover->transform().localPosition(), Vector3(3, 4, 0)) << "the start is not taken again";
}

} // namespace
} // namespace QX
