/*
 * Builds tween sequences on a given transform and returns them, so the caller holds the sequence
 * it needs to stop the two that loop without end. Pop alone first kills the tweens already running
 * on its target.
 */
#include "screens/Attention.h"

#include "engine/anim/ObjectTweens.h"

namespace QX {

engine::Sequence Wiggle(engine::Transform& target) {
    constexpr float kSwing = 15, kStep = 0.2f, kBack = 0.1f, kRest = 3;
    target.set_localEulerAngles({0, 0, kSwing});
    engine::Sequence sequence = engine::Tweens::NewSequence();
    // Even steps turn to -15 and odd ones to 15, so after the start at 15 a step sweeps 30
    // degrees.
    for (int i = 0; i < 6; ++i) {
        const float angle = i % 2 == 0 ? -kSwing : kSwing;
        sequence.Append(engine::TweenLocalRotate(target, {0, 0, angle}, kStep));
    }
    sequence.Append(engine::TweenLocalRotate(target, {0, 0, 0}, kBack));
    sequence.AppendInterval(kRest);
    sequence.SetLoops(-1, engine::LoopType::Restart);
    return sequence;
}

engine::Sequence Pulse(engine::Transform& target) {
    constexpr float kScale = 1.1f, kHalf = 0.6f;
    engine::Sequence sequence = engine::Tweens::NewSequence();
    sequence.Append(engine::TweenScale(target, kScale, kHalf));
    sequence.Append(engine::TweenScale(target, 1.f, kHalf));
    sequence.SetLoops(-1, engine::LoopType::Restart);
    return sequence;
}

engine::Sequence Pop(engine::Transform& target, float scale, float up, float down) {
    engine::KillTweens(target);
    // Both targets reuse this z, so only x and y change, ending at 1 whatever they were before.
    const float z = target.localScale().z;
    engine::Sequence pop = engine::Tweens::NewSequence();
    pop.Append(engine::TweenScale(target, engine::Vector3{scale, scale, z}, up));
    pop.Append(engine::TweenScale(target, engine::Vector3{1, 1, z}, down));
    return pop;
}

} // namespace QX
