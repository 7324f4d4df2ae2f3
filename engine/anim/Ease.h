#pragma once
// Easing functions over normalised time: Evaluate(ease, t) maps t in [0, 1] to the eased
// progress (0 at t = 0, 1 at t = 1; Back and Elastic overshoot in between).
#include <optional>
#include <string_view>

namespace engine {

enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
};

// Back's overshoot and Elastic's amplitude share one parameter; a period of 0 picks the
// usual 0.3 (0.45 for InOutElastic). Both are fractions of the tween's duration.
constexpr float kDefaultEaseOvershoot = 1.70158f;
constexpr float kDefaultEasePeriod = 0.0f;

float EvaluateEase(Ease ease, float t, float overshootOrAmplitude = kDefaultEaseOvershoot,
                   float period = kDefaultEasePeriod);

// Names as written in templates and clip files ("OutQuad"); none for an unknown name.
std::string_view EaseName(Ease ease);
std::optional<Ease> EaseFromName(std::string_view name);

} // namespace engine
