#pragma once
// Easing functions over normalised time: Evaluate(ease, t) maps t in [0, 1] to the eased
// progress (0 at t = 0, 1 at t = 1; Back and Elastic overshoot in between).
#include "engine/types/Enums.h"

namespace engine {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

// Back's overshoot and Elastic's amplitude share one parameter; a period of 0 picks the
// usual 0.3 (0.45 for InOutElastic). Both are fractions of the tween's duration.
constexpr float kDefaultEaseOvershoot = 1.70158f;
constexpr float kDefaultEasePeriod = 0.0f;

float EvaluateEase(Ease ease, float t, float overshootOrAmplitude = kDefaultEaseOvershoot,
                   float period = kDefaultEasePeriod);

} // namespace engine

// Names as templates and clip files write them ("OutQuad").
#define ENGINE_EASE_(name) ENGINE_ENUM_VALUE(engine::Ease, name)
ENGINE_ENUM(engine::Ease, ENGINE_EASE_(Linear), ENGINE_EASE_(InSine), ENGINE_EASE_(OutSine), ENGINE_EASE_(InOutSine),
            ENGINE_EASE_(InQuad), ENGINE_EASE_(OutQuad), ENGINE_EASE_(InOutQuad), ENGINE_EASE_(InCubic),
            ENGINE_EASE_(OutCubic), ENGINE_EASE_(InOutCubic), ENGINE_EASE_(InQuart), ENGINE_EASE_(OutQuart),
            ENGINE_EASE_(InOutQuart), ENGINE_EASE_(InQuint), ENGINE_EASE_(OutQuint), ENGINE_EASE_(InOutQuint),
            ENGINE_EASE_(InExpo), ENGINE_EASE_(OutExpo), ENGINE_EASE_(InOutExpo), ENGINE_EASE_(InCirc),
            ENGINE_EASE_(OutCirc), ENGINE_EASE_(InOutCirc), ENGINE_EASE_(InElastic), ENGINE_EASE_(OutElastic),
            ENGINE_EASE_(InOutElastic), ENGINE_EASE_(InBack), ENGINE_EASE_(OutBack), ENGINE_EASE_(InOutBack),
            ENGINE_EASE_(InBounce), ENGINE_EASE_(OutBounce), ENGINE_EASE_(InOutBounce));
#undef ENGINE_EASE_
