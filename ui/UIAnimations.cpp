/*
 * Drives small scene and UI animations in three ways. Tween builders set up a tween or sequence
 * once and leave the rest to the tween engine; the swing and the star loop run as coroutines;
 * clouds, number counts, flip-books and the plain rotation advance in Update. The touch swing, the
 * popping counter and the endless tween rotation stop their previous run before a new one, so that
 * two runs do not work on the same object.
 */
#include "ui/UIAnimations.h"

#include <cmath>
#include <numbers>

#include "engine/anim/ObjectTweens.h"
#include "engine/anim/TweenTarget.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderFields.h"
#include "engine/types/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Log.h"
#include "framework/RandomHelper.h"

ENGINE_CLASS(QX::StarAnim, engine::MonoBehaviour) {
    c.Field("m_Stars", &QX::StarAnim::m_Stars);
    c.Field("m_IsAutoPlay", &QX::StarAnim::m_IsAutoPlay);
}
ENGINE_CLASS(QX::CircleRotateAnim, engine::MonoBehaviour) {
    c.Field("m_MaxOffsetAngle", &QX::CircleRotateAnim::m_MaxOffsetAngle);
    c.Field("m_DecalFactor", &QX::CircleRotateAnim::m_DecalFactor);
    c.Field("m_RotateSpeed", &QX::CircleRotateAnim::m_RotateSpeed);
    c.Field("m_RandomDecalFactor", &QX::CircleRotateAnim::m_RandomDecalFactor);
    c.Field("m_Target", &QX::CircleRotateAnim::m_Target);
}
ENGINE_CLASS(QX::CloudAnim, engine::MonoBehaviour) {
    c.Field("m_Rect", &QX::CloudAnim::m_Rect);
    c.Field("m_SpeedX", &QX::CloudAnim::m_SpeedX);
    c.Field("m_R", &QX::CloudAnim::m_R);
}
ENGINE_CLASS(QX::FlipAnim, engine::MonoBehaviour) {
    c.Field("m_FrontPage", &QX::FlipAnim::m_FrontPage);
    c.Field("m_BackPage", &QX::FlipAnim::m_BackPage);
}
ENGINE_CLASS(QX::NumberUpdateAnim, engine::MonoBehaviour) {
    c.Field("m_ShowNumberLabel", &QX::NumberUpdateAnim::m_ShowNumberLabel);
}
ENGINE_CLASS(QX::TextCountChanger, engine::MonoBehaviour) { c.Field("m_Label", &QX::TextCountChanger::m_Label); }
ENGINE_CLASS(QX::UIAnim, engine::MonoBehaviour) {
    c.Field("m_Sprites", &QX::UIAnim::m_Sprites);
    c.Field("speed", &QX::UIAnim::speed);
    c.Field("m_Sprite", &QX::UIAnim::m_Sprite);
}
ENGINE_CLASS(QX::Rotate, engine::MonoBehaviour) { c.Field("angle", &QX::Rotate::angle); }
ENGINE_CLASS(QX::RotateForever, engine::MonoBehaviour) {
    c.Field("m_object", &QX::RotateForever::m_object);
    c.Field("m_Duration", &QX::RotateForever::m_Duration);
}

namespace QX {

namespace {

// A tween of a float that lives outside any scene object, bound to the transform it moves.
engine::Tween TweenValue(engine::Transform& owner, std::shared_ptr<BubbleAnim::SCValue> value, float end,
                         float duration) {
    // Both closures hold the shared value, so it lives on after the builder has returned.
    return engine::Tweens::To<float>(
        engine::TweenTarget::Of(owner), [value] { return value->value(); }, [value](float v) { value->set_value(v); },
        end, duration);
}

engine::Vector3 Scaled(engine::Vector3 v, float k) { return {v.x * k, v.y * k, v.z * k}; }

} // namespace

BubbleAnim::SCScaleWrap::SCScaleWrap(engine::Transform& transform, std::shared_ptr<SCValue> t,
                                     std::shared_ptr<SCValue> r)
    : m_Transfrom(&transform), m_DefaultScale(transform.localScale()), m_T(std::move(t)), m_R(std::move(r)) {}

// Each scale is worked out from m_DefaultScale, not from the current one, so nothing adds up over
// the frames and schedule 1 gives back the default.
void BubbleAnim::SCScaleWrap::set_schedule(float schedule) {
    m_Schedule = schedule;
    engine::Transform* transform = m_Transfrom.get();
    if (!transform) return;
    // With T at pi/2, R 0.1 and schedule 0.5, k is 0.05: a scale of (1, 1, 1) becomes (1.05, 0.95,
    // 1).
    const float k = std::sin(m_T->value()) * m_R->value() * (1 - schedule);
    transform->set_localScale({m_DefaultScale.x + k, m_DefaultScale.y - k, m_DefaultScale.z});
}

engine::Tween BubbleAnim::PlayPopAction(engine::Transform& transform, float duration) {
    // The scale at the call counts as the rest size, so call it while the object is at rest.
    const engine::Vector3 s = transform.localScale();
    engine::Sequence sequence = engine::Tweens::NewSequence();
    sequence.Append(engine::TweenScale(transform, Scaled(s, 1.2f), duration * 0.6f));
    sequence.Append(engine::TweenScale(transform, s, duration * 0.4f));
    return sequence;
}

engine::Sequence BubbleAnim::PlayBubbleAction(engine::Transform& transform, float duration, float circle, int loop) {
    auto t = std::make_shared<SCValue>();
    auto r = std::make_shared<SCValue>(SCValue{0.1f});
    auto wrap = std::make_shared<SCScaleWrap>(transform, t, r);
    engine::Sequence sequence = engine::Tweens::NewSequence();
    // T runs to circle times pi, so circle counts half waves: 4 makes two full waves. This tween
    // changes a number only; the scale is written by the schedule's setter.
    sequence.Append(TweenValue(transform, t, circle * std::numbers::pi_v<float>, duration));
    sequence.Join(engine::Tweens::To<float>(
        engine::TweenTarget::Of(transform), [wrap] { return wrap->schedule(); },
        [wrap](float u) { wrap->set_schedule(u); }, 1.f, duration));
    sequence.SetLoops(loop);
    return sequence;
}

engine::Sequence BubbleAnim::PlayBubbleAction2(engine::Transform& transform, float duration, float delay, int loop) {
    const engine::Vector3 s = transform.localScale();
    engine::Sequence sequence = engine::Tweens::NewSequence();
    // The wait is a step of the sequence and so comes back in each loop: delay 1 and duration 0.5
    // make a loop of 2 s.
    if (delay > 0) sequence.AppendInterval(delay);
    sequence.Append(
        engine::TweenScale(transform, Scaled(s, 1.1f), duration).SetEase(engine::Ease::OutElastic, 0.1f, 0.3f));
    sequence.Append(engine::TweenScale(transform, s, duration).SetEase(engine::Ease::OutElastic, 0.1f, 0.3f));
    sequence.SetLoops(loop);
    sequence.SetEase(engine::Ease::Linear);
    return sequence;
}

engine::Sequence BubbleAnim::PlayBreathEffect(engine::Transform& transform, float duration, int loop) {
    const engine::Vector3 s = transform.localScale();
    // Set before the sequence runs so that a loop starts and ends at 0.9 times the original scale
    // and repeats without a jump. With duration 1 a loop takes 2.2 s.
    transform.set_localScale(Scaled(s, 0.9f));
    engine::Sequence sequence = engine::Tweens::NewSequence();
    sequence.Append(engine::TweenScale(transform, Scaled(s, 1.1f), duration).SetEase(engine::Ease::InOutSine));
    sequence.AppendInterval(duration * 0.2f);
    sequence.Append(engine::TweenScale(transform, Scaled(s, 0.9f), duration).SetEase(engine::Ease::InOutSine));
    sequence.SetLoops(loop);
    sequence.SetEase(engine::Ease::Linear);
    return sequence;
}

std::unordered_map<std::string, engine::Tween>& BubbleAnim::AllTweens() {
    static std::unordered_map<std::string, engine::Tween> all(50);
    return all;
}

void BubbleAnim::playTweenToTarget(const engine::Object& obj, engine::Tween tween, const std::string& name,
                                   bool complate) {
    const std::string key = std::to_string(obj.GetInstanceID()) + "-" + name;
    auto& all = AllTweens();
    if (auto found = all.find(key); found != all.end()) {
        if (found->second.IsActive()) {
            if (complate) found->second.Complete();
            else found->second.Kill();
        }
        // emplace leaves an existing key as it is, so the old entry has to go first or the new
        // tween would not be stored.
        all.erase(found);
    }
    all.emplace(key, tween);
}

void StarAnim::Awake() {
    if (m_Stars.empty())
        for (engine::Image* image : gameObject().GetComponentsInChildren<engine::Image>(true))
            m_Stars.emplace_back(image);
    if (!m_IsAutoPlay) return;
    for (const auto& ref : m_Stars) {
        engine::Image* star = ref.get();
        if (!star) continue;
        // The times are drawn once per star, so each keeps its own rhythm and they do not twinkle
        // in step; a loop takes 2.5 to 8 s.
        const float fadeOut = RandomHelper::Range(1.f, 2.f);
        const float fadeIn = RandomHelper::Range(0.5f, 2.f);
        const float wait = RandomHelper::Range(1.f, 4.f);
        engine::Sequence twinkle = engine::Tweens::NewSequence();
        twinkle.AppendInterval(wait);
        twinkle.Append(engine::TweenFade(*star, 0, fadeOut));
        twinkle.Append(engine::TweenFade(*star, 1, fadeIn));
        twinkle.SetLoops(-1);
    }
}

void StarAnim::ShowOnce() {
    for (const auto& ref : m_Stars) {
        engine::Image* star = ref.get();
        if (!star) continue;
        engine::KillTweens(*star);
        engine::Sequence flash = engine::Tweens::NewSequence();
        flash.AppendInterval(1);
        flash.Append(engine::TweenFade(*star, 1, RandomHelper::Range(0.2f, 0.5f)));
        flash.Append(engine::TweenFade(*star, 0, RandomHelper::Range(0.5f, 1.f)));
    }
}

void StarAnim::ShowLoop() { engine::StartCoroutine(*this, ShowLoopRoutine()); }

engine::Routine StarAnim::ShowLoopRoutine() {
    for (;;) {
        for (const auto& ref : m_Stars) {
            engine::Image* star = ref.get();
            if (!star) continue;
            engine::KillTweens(*star);
            engine::Sequence flash = engine::Tweens::NewSequence();
            flash.AppendInterval(0.8f);
            flash.Append(engine::TweenFade(*star, 1, RandomHelper::Range(0.2f, 0.3f)));
            flash.Append(engine::TweenFade(*star, 0, RandomHelper::Range(0.5f, 0.6f)));
        }
        // Longer than the longest flash, 0.8 + 0.3 + 0.6 = 1.7 s, so a flash can finish before the
        // next round begins.
        co_await engine::WaitForSeconds{1.8f};
    }
}

void CircleRotateAnim::OnEnable() {
    if (engine::Transform* target = m_Target.get()) target->set_localEulerAngles({0, 0, 0});
}

void CircleRotateAnim::StartAction() {
    if (m_RandomDecalFactor) {
        // The lower limits keep the swing finite: a factor of 4 with a draw of -5 would be -1 and
        // make the amplitude grow; it becomes 2.
        m_CurrentDecalFactor = std::max(m_DecalFactor + static_cast<float>(RandomHelper::Range(-5, 5)), 2.f);
        m_CurrentMaxOffsetAngle = std::max(m_MaxOffsetAngle + static_cast<float>(RandomHelper::Range(-10, 10)), 5.f);
    } else {
        m_CurrentMaxOffsetAngle = m_MaxOffsetAngle;
        m_CurrentDecalFactor = m_DecalFactor;
    }
    // Another touch restarts the swing; two coroutines would both turn the target.
    // m_PreRotateAngle stays, since the target still stands at that angle and the first frame of
    // the new swing turns it back.
    engine::StopAllCoroutines(*this);
    m_CurrentAngle = 0;
    m_AnimDuration = 0;
    engine::StartCoroutine(*this, Swing());
}

engine::Routine CircleRotateAnim::Swing() {
    constexpr float kDegrees = std::numbers::pi_v<float> / 180;
    for (;;) {
        // The amplitude shrinks steadily with time: 45 degrees at a factor of 10 ends after 4.5 s.
        const float amplitude = m_CurrentMaxOffsetAngle - m_AnimDuration * m_CurrentDecalFactor;
        if (amplitude <= 0) {
            if (OnFinish) OnFinish();
            co_return;
        }
        // m_CurrentAngle is the phase of the sine in degrees. With the default settings it is 20
        // after 2 s, the amplitude 25 and a about 8.6.
        const float a = std::sin(m_CurrentAngle * kDegrees) * amplitude;
        const float dt = engine::Time::deltaTime();
        m_CurrentAngle += m_RotateSpeed * dt;
        m_AnimDuration += dt;
        // Rotate adds to the present rotation, so only the change since the last frame is passed.
        if (engine::Transform* target = m_Target.get()) target->Rotate({0, 0, a - m_PreRotateAngle});
        m_PreRotateAngle = a;
        co_await engine::NextFrame{};
    }
}

void CloudAnim::Awake() {
    m_OriPosition = transform().localPosition();
    ChoosePath(true);
}

void CloudAnim::ChoosePath(bool first) {
    const int way = RandomHelper::Range(0, 10);
    const float speed = std::trunc(RandomHelper::Range(30.f, m_SpeedX));
    m_BaseY = m_OriPosition.y + static_cast<float>(RandomHelper::Range(10, 100));
    const bool left = way > 5;
    m_CurrentSpeed = left ? -speed : speed;
    // A new path starts at the edge the cloud flies away from, the right one when it moves left.
    // The first path keeps the x the object was placed at.
    if (!first) transform().set_localPosition({left ? m_Rect.xMax() : m_Rect.x, m_BaseY, 0});
    m_R = RandomHelper::Range(15.f, m_Rect.height);
}

void CloudAnim::Update() {
    const engine::Vector3 p = transform().localPosition();
    const float x = p.x + m_CurrentSpeed * engine::Time::deltaTime();
    // y follows from x alone, a sine wave around m_BaseY about 209 units long (2 pi / 0.03).
    transform().set_localPosition({x, m_BaseY + std::sin(x * 0.03f) * m_R, p.z});
    if (x > m_Rect.xMax() || x < m_Rect.x) ChoosePath(false);
}

void FlipAnim::FlipPage(engine::Ease easeType, float duration) {
    engine::Transform* front = m_FrontPage.get();
    engine::Transform* back = m_BackPage.get();
    if (!front || !back) return;
    front->set_localScale({1, 1, 1});
    back->set_localScale({0, 1, 1});
    engine::TweenScaleX(*front, 0, duration).SetEase(easeType);
    // The back page opens only when the front one has closed, so a flip lasts twice the duration:
    // 0.6 s for 0.3.
    engine::TweenScaleX(*back, 1, duration).SetEase(easeType).SetDelay(duration);
    // Swapped at once, so the next call flips back; the tweens were made for their transforms and
    // are not affected.
    std::swap(m_FrontPage, m_BackPage);
}

void FlipAnim::FlipPage() { FlipPage(engine::Tweens::Settings().defaultEase, 0.3f); }

void NumberUpdateAnim::Awake() {
    if (!m_ShowNumberLabel) m_ShowNumberLabel = gameObject().GetComponent<engine::Text>();
}

void NumberUpdateAnim::Show() {
    if (engine::Text* label = m_ShowNumberLabel.get()) label->set_text(m_Unit + m_Number.ToString());
}

void NumberUpdateAnim::InitLabel(const BigInteger& number, const std::string& unit) {
    m_Number = number;
    m_Unit = unit;
    Show();
}

void NumberUpdateAnim::SetTargetValue(const BigInteger& num, float dur) {
    if (num == m_Number) return;
    m_TargetNumber = num;
    // While a count runs, only its target changes: step and duration stay, and the last frame sets
    // the new target.
    if (m_IsChange) return;
    m_Duration = dur;
    m_StepValue = num - m_Number;
    m_IsChange = true;
}

void NumberUpdateAnim::Update() {
    if (!m_IsChange) return;
    const float dt = engine::Time::deltaTime();
    m_Passtime += dt;
    // Estimated anew from the current frame time: a duration of 1 s and a frame of 1/16 s give 16
    // steps, so a difference of 160 adds 10. A frame time of 0 gives 0 steps, which ends the count
    // below.
    m_StepCount = dt > 0 ? static_cast<int>(m_Duration / dt) : 0;
    // A duration shorter than a frame jumps to the target.
    if (m_StepCount > 0) m_Number = m_Number + m_StepValue / BigInteger(m_StepCount);
    Show();
    if (m_Passtime >= m_Duration || m_StepCount <= 0) {
        // Whole-number division drops remainders, and a difference smaller than the step count
        // adds nothing, so the exact target is set at the end.
        m_Number = m_TargetNumber;
        Show();
        m_Passtime = 0;
        m_IsChange = false;
    }
}

void TextCountChanger::Awake() {
    if (!m_Label) m_Label = gameObject().GetComponent<engine::Text>();
}

void TextCountChanger::SetCount(int count, bool anim) {
    // The count starts at -1, so the first value appears without a pop, as does a rise from 0.
    if (m_Count > 0 && anim) {
        m_Tweener.Kill(false);
        engine::Sequence pop = engine::Tweens::NewSequence();
        // Both sizes are absolute, so a pop that replaces an unfinished one still ends at scale 1.
        pop.Append(engine::TweenScale(transform(), 1.2f, 0.3f));
        pop.Append(engine::TweenScale(transform(), 1.f, 0.2f));
        pop.OnComplete([ref = engine::Ref<TextCountChanger>(this)] {
            if (TextCountChanger* self = ref.get()) self->m_Tweener = {};
        });
        m_Tweener = pop;
    }
    m_Count = count;
    if (engine::Text* label = m_Label.get()) label->set_text(std::to_string(count));
}

void UIAnim::Awake() {
    if (!m_Sprite) m_Sprite = gameObject().GetComponent<engine::Image>();
}

void UIAnim::Update() {
    engine::Image* image = m_Sprite.get();
    if (!image || m_Sprites.empty()) return;
    // Taken from the global clock, so flip-books with the same speed and length show the same
    // frame. At speed 10, 1.25 s gives frame 12.
    const auto frame = static_cast<long long>(engine::Time::time() * speed);
    const auto count = static_cast<long long>(m_Sprites.size());
    // The double remainder keeps the index in range for a negative frame as well: -3 with 4
    // sprites gives 1.
    image->set_sprite(m_Sprites[static_cast<std::size_t>(((frame % count) + count) % count)]);
}

void Rotate::Start() { angle = transform().eulerAngles(); }

void Rotate::Update() {
    // A full turn takes 3.6 s. The angle is kept here, as Euler angles read back from a rotation
    // can come in another form.
    angle.y += 100 * engine::Time::deltaTime();
    transform().set_eulerAngles(angle);
}

void RotateForever::OnEnable() { StartAnim(m_object.get()); }

void RotateForever::StartAnim(engine::Transform* m_Transform) {
    engine::Transform& target = m_Transform ? *m_Transform : transform();
    // One rotation at a time: an object enabled again (a pooled or reopened one) would
    // otherwise spin faster with each enable.
    m_Rotation.Kill(false);
    float duration = m_Duration;
    if (duration > 0 && duration < kShortestTurn) {
        Log::w("RotateForever on {0}: a turn of {1} s is shorter than {2} s, which is used", gameObject().name(),
               duration, kShortestTurn);
        duration = kShortestTurn;
    }
    // LocalAxisAdd adds the turn to the present rotation. The linear ease keeps the speed even
    // across the seam between loops.
    m_Rotation = engine::TweenLocalRotate(target, {0, 0, -360}, duration, engine::Tweens::RotateMode::LocalAxisAdd)
                     .SetEase(engine::Ease::Linear)
                     .SetLoops(-1);
}

} // namespace QX
