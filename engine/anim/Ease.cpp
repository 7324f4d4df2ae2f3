/*
 * Turns a tween's linear progress into eased progress with pure functions that share no state.
 * EvaluateEase picks the curve by enum value and passes t to the shape helpers above it. An Out
 * curve is its In curve mirrored, 1 - f(1 - t), and an InOut curve joins two half-size pieces at t
 * = 0.5. The two extra parameters matter only to the Back and Elastic curves.
 */
#include "engine/anim/Ease.h"

#include "engine/core/Math.h"

#include <cmath>

namespace engine {
namespace {

// Small whole powers by multiplication: the quadratic default runs for almost every tween.
float Power(float x, int n) {
    // Starting from x means that n of 1 or less gives x itself; the callers here pass 1 to 5.
    float result = x;
    for (int i = 1; i < n; ++i) result *= x;
    return result;
}
float PowerIn(float t, int n) { return Power(t, n); }
float PowerOut(float t, int n) { return 1 - Power(1 - t, n); }
float PowerInOut(float t, int n) { return t < 0.5f ? Power(2, n - 1) * Power(t, n) : 1 - Power(-2 * t + 2, n) / 2; }

// Four parabolas of equal steepness. As n equals d * d, the first reaches 1 at t = 1 / d, about
// 0.364; the later ones bottom out at 0.75, 0.9375 and 0.984375 and climb back to 1 where the next
// begins, or at t = 1.
float BounceOut(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// Amplitudes below 1 cannot reach the end value, so they count as 1.
struct ElasticShape {
    float amplitude, period, shift;
};
ElasticShape Elastic(float amplitude, float period, float defaultPeriod) {
    float p = period > 0 ? period : defaultPeriod;
    if (amplitude < 1) return {1, p, p / 4};
    // The shift makes the sine -1 / amplitude where the decay factor is 1, so the curve joins its
    // end value without a jump. Amplitude 2 and period 0.3 give 0.3 / (2 * pi) * asin(0.5) =
    // 0.025. asin needs an argument of at most 1, which the branch above ensures.
    return {amplitude, p, p / (2 * kPi) * std::asin(1 / amplitude)};
}

float ElasticIn(float t, float amplitude, float period) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    ElasticShape e = Elastic(amplitude, period, 0.3f);
    return -(e.amplitude * std::pow(2.f, 10 * (t - 1)) * std::sin((t - 1 - e.shift) * 2 * kPi / e.period));
}

float ElasticOut(float t, float amplitude, float period) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    ElasticShape e = Elastic(amplitude, period, 0.3f);
    return e.amplitude * std::pow(2.f, -10 * t) * std::sin((t - e.shift) * 2 * kPi / e.period) + 1;
}

float ElasticInOut(float t, float amplitude, float period) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    ElasticShape e = Elastic(amplitude, period, 0.45f);
    // u runs from -1 to 1; at u = 0 the wave is -1 and both branches give 0.5.
    float u = 2 * t - 1;
    float wave = e.amplitude * std::sin((u - e.shift) * 2 * kPi / e.period);
    return u < 0 ? -0.5f * std::pow(2.f, 10 * u) * wave : 0.5f * std::pow(2.f, -10 * u) * wave + 1;
}

// Dips below 0 first: t = 0.2 with s = 1.70158 gives about -0.046. At t = 1 the s terms cancel and
// leave 1.
float BackIn(float t, float s) { return t * t * ((s + 1) * t - s); }
float BackOut(float t, float s) {
    float u = t - 1;
    return u * u * ((s + 1) * u + s) + 1;
}
float BackInOut(float t, float s) {
    s *= 1.525f;
    float u = 2 * t;
    if (u < 1) return u * u * ((s + 1) * u - s) / 2;
    u -= 2;
    return (u * u * ((s + 1) * u + s) + 2) / 2;
}

} // namespace

float EvaluateEase(Ease ease, float t, float a, float p) {
    switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return 1 - std::cos(t * kPi / 2);
    case Ease::OutSine: return std::sin(t * kPi / 2);
    case Ease::InOutSine: return -(std::cos(kPi * t) - 1) / 2;
    case Ease::InQuad: return PowerIn(t, 2);
    case Ease::OutQuad: return PowerOut(t, 2);
    case Ease::InOutQuad: return PowerInOut(t, 2);
    case Ease::InCubic: return PowerIn(t, 3);
    case Ease::OutCubic: return PowerOut(t, 3);
    case Ease::InOutCubic: return PowerInOut(t, 3);
    case Ease::InQuart: return PowerIn(t, 4);
    case Ease::OutQuart: return PowerOut(t, 4);
    case Ease::InOutQuart: return PowerInOut(t, 4);
    case Ease::InQuint: return PowerIn(t, 5);
    case Ease::OutQuint: return PowerOut(t, 5);
    case Ease::InOutQuint: return PowerInOut(t, 5);
    // The power alone would leave 2^-10, about 0.001, at t = 0, so the Expo curves pin that end.
    case Ease::InExpo: return t <= 0 ? 0 : std::pow(2.f, 10 * (t - 1));
    case Ease::OutExpo: return t >= 1 ? 1 : 1 - std::pow(2.f, -10 * t);
    case Ease::InOutExpo:
        if (t <= 0) return 0;
        if (t >= 1) return 1;
        return t < 0.5f ? std::pow(2.f, 20 * t - 10) / 2 : (2 - std::pow(2.f, -20 * t + 10)) / 2;
    // The clamp keeps rounding, or a t beyond 1, from giving sqrt a negative argument and a NaN.
    case Ease::InCirc: return 1 - std::sqrt(std::max(0.f, 1 - t * t));
    case Ease::OutCirc: return std::sqrt(std::max(0.f, 1 - (t - 1) * (t - 1)));
    case Ease::InOutCirc:
        return t < 0.5f ? (1 - std::sqrt(std::max(0.f, 1 - 4 * t * t))) / 2
                        : (std::sqrt(std::max(0.f, 1 - (2 - 2 * t) * (2 - 2 * t))) + 1) / 2;
    case Ease::InElastic: return ElasticIn(t, a, p);
    case Ease::OutElastic: return ElasticOut(t, a, p);
    case Ease::InOutElastic: return ElasticInOut(t, a, p);
    case Ease::InBack: return BackIn(t, a);
    case Ease::OutBack: return BackOut(t, a);
    case Ease::InOutBack: return BackInOut(t, a);
    case Ease::InBounce: return 1 - BounceOut(1 - t);
    case Ease::OutBounce: return BounceOut(t);
    case Ease::InOutBounce: return t < 0.5f ? (1 - BounceOut(1 - 2 * t)) / 2 : (1 + BounceOut(2 * t - 1)) / 2;
    }
    // Reached only by a value outside the enum, which then eases linearly.
    return t;
}

} // namespace engine
