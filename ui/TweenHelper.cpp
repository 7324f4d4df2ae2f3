/*
 * Builds tweens for texts, images and transforms and hands control of them to the caller through
 * handles. The text and the delay run on an integer counter, the looping presets start from
 * NewSequence, and AfterDelay puts a wait in front of a given tween. No state is kept between
 * calls, so a caller that wants to stop or replace an animation has to hold its handle.
 */
#include "ui/TweenHelper.h"

#include <memory>
#include <string>

#include "engine/anim/ObjectTweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/Utf.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace QX {

namespace {

// An integer counter that only the tween reads and writes.
engine::Tween CountTo(engine::TweenTarget target, int end, float duration, std::function<void(int)> onValue) {
    // Both closures share the counter, which keeps it alive after this function returns.
    auto counter = std::make_shared<int>(0);
    return engine::Tweens::To<int>(
        std::move(target), [counter] { return *counter; },
        [counter, onValue = std::move(onValue)](int value) {
            *counter = value;
            if (onValue) onValue(value);
        },
        end, duration);
}

} // namespace

engine::Sequence TweenHelper::NewSequence() {
    engine::Sequence sequence = engine::Tweens::NewSequence();
    sequence.SetEase(engine::Ease::Linear);
    return sequence;
}

engine::Tween TweenHelper::AfterDelay(float delay, engine::Tween tween) {
    // With no wait the tween itself comes back; otherwise it is a step of the returned sequence,
    // so completion and kill belong on the returned handle.
    if (delay <= 0) return tween;
    engine::Sequence sequence = NewSequence();
    sequence.AppendInterval(delay);
    sequence.Append(tween);
    return sequence;
}

engine::Tween TweenHelper::DoText(engine::Text* label, std::string_view context, float speed) {
    if (!label || context.empty()) return {};
    label->set_text("");
    // Characters as the text's own length counts them, never cut inside one.
    const int length = static_cast<int>(engine::Utf16Length(context));
    engine::Ref<engine::Text> shown = label;
    // speed is seconds per character: 20 characters at 0.05 take 1 s. The text is copied since the
    // view may end before the tween does.
    return CountTo(engine::TweenTarget::Of(*label), length, static_cast<float>(length) * speed,
                   [shown, text = std::string(context)](int count) {
                       if (engine::Text* live = shown.get())
                           live->set_text(engine::Utf16Substring(text, 0, static_cast<std::size_t>(count)));
                   });
}

engine::Tween TweenHelper::DoDelay(float duration) { return CountTo({}, 1, duration, nullptr); }

engine::Tween TweenHelper::DoSpriteScale(engine::Image* image, Run<bool> callback, bool bWin) {
    if (!image) return {};
    engine::Transform& transform = image->transform();
    engine::Ref<engine::Transform> target = &transform;
    engine::Tween grow = engine::TweenScale(transform, engine::Vector3::one(), 0.8f);
    // The shrink is a new tween started here, so the returned handle stops the growth only; growth
    // killed early brings neither shrink nor callback.
    grow.OnComplete([target, callback, bWin] {
        engine::Transform* live = target.get();
        if (!live) return;
        AfterDelay(2, engine::TweenScale(*live, engine::Vector3::zero(), 0.8f)).OnComplete([callback, bWin] {
            if (callback) callback(bWin);
        });
    });
    return grow;
}

engine::Sequence TweenHelper::DoScale(engine::Transform& target, float dstValue, float duration, int loop) {
    // The scale at the call is the one each loop returns to. With duration 1 each half takes 0.5
    // s.
    const engine::Vector3 start = target.localScale();
    engine::Sequence sequence = NewSequence();
    sequence.Append(engine::TweenScale(target, dstValue, duration * 0.5f).SetEase(engine::Ease::InSine));
    sequence.Append(engine::TweenScale(target, start, duration * 0.5f).SetEase(engine::Ease::OutSine));
    sequence.SetLoops(loop);
    return sequence;
}

engine::Sequence TweenHelper::RotateAnim(engine::GameObject& obj, engine::Sequence tweener) {
    // Only the sequence passed in is stopped, so pass the one returned last time, or two wobbles
    // would turn the same object.
    tweener.Kill(false);
    engine::Transform& transform = obj.transform();
    engine::Sequence sequence = NewSequence();
    struct Step {
        float z, seconds;
    };
    // One loop lasts 1.2 s: four swings of 0.2 s, 0.1 s back to upright and 0.3 s that hold it
    // there.
    for (const Step& step :
         {Step{10, 0.2f}, Step{-10, 0.2f}, Step{10, 0.2f}, Step{-10, 0.2f}, Step{0, 0.1f}, Step{0, 0.3f}})
        sequence.Append(engine::TweenLocalRotate(transform, {0, 0, step.z}, step.seconds));
    sequence.SetLoops(-1);
    return sequence;
}

void TweenHelper::ScaleButtonAnim(engine::GameObject& obj, engine::Sequence tweener) {
    engine::Transform& transform = obj.transform();
    transform.set_localScale(engine::Vector3::one());
    tweener.Append(engine::TweenScale(transform, 0.9f, 0.13f));
    tweener.Append(engine::TweenScale(transform, 1.f, 0.13f));
    tweener.SetLoops(1);
}

engine::Sequence TweenHelper::ScaleShakeAnim(engine::GameObject& obj, engine::Sequence tweener) {
    tweener.Kill(false);
    engine::Transform& transform = obj.transform();
    // A swell killed halfway leaves its scale behind; the reset makes the new one start from 1.
    transform.set_localScale(engine::Vector3::one());
    engine::Sequence sequence = NewSequence();
    sequence.Append(engine::TweenScale(transform, 1.3f, 0.39f));
    sequence.Append(engine::TweenScale(transform, 1.f, 0.13f));
    sequence.SetLoops(-1);
    return sequence;
}

} // namespace QX
