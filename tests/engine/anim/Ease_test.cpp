/*
 * Checks the easing functions against tables of expected values. Each row holds one ease and its
 * results at four points, and ExpectRow evaluates the ease there with the amplitude and period
 * that the test passes in. The elastic eases have tables of their own because their shape depends
 * on those two parameters. Two further tests walk through the enum by number to check the end
 * points and the names.
 */
#include "engine/anim/Ease.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Expected values come from the closed forms written out independently (sin^2 for the sine
// family, factored polynomials, the bounce parabolas), at the same four points.
struct EaseRow {
    Ease ease;
    // Results at the time fractions 0.15, 0.40, 0.50 and 0.85. The outer two mirror each other, so
    // In and Out rows can be checked by hand: OutQuad at 0.15 is 1 minus InQuad at 0.85, 1 -
    // 0.7225 = 0.2775.
    float at15, at40, at50, at85;
};

// The trace adds the name of the ease to a failure, which would otherwise show just the numbers.
// The tolerance covers the six decimals of the tables and float rounding.
void ExpectRow(const EaseRow& row, float amplitude, float period) {
    SCOPED_TRACE(EnumName(row.ease));
    EXPECT_NEAR(EvaluateEase(row.ease, 0.15f, amplitude, period), row.at15, 2e-5f);
    EXPECT_NEAR(EvaluateEase(row.ease, 0.40f, amplitude, period), row.at40, 2e-5f);
    EXPECT_NEAR(EvaluateEase(row.ease, 0.50f, amplitude, period), row.at50, 2e-5f);
    EXPECT_NEAR(EvaluateEase(row.ease, 0.85f, amplitude, period), row.at85, 2e-5f);
}

// For example, InOutQuad is 2 * 0.4 * 0.4 = 0.32 at 0.40 and 1 - 2 * 0.15 * 0.15 = 0.955 at 0.85.
// The Back rows leave the range 0 to 1 on purpose.
const EaseRow kDefaultParameterRows[] = {
    {Ease::Linear, 0.150000f, 0.400000f, 0.500000f, 0.850000f},
    {Ease::InSine, 0.027630f, 0.190983f, 0.292893f, 0.766555f},
    {Ease::OutSine, 0.233445f, 0.587785f, 0.707107f, 0.972370f},
    {Ease::InOutSine, 0.054497f, 0.345492f, 0.500000f, 0.945503f},
    {Ease::InQuad, 0.022500f, 0.160000f, 0.250000f, 0.722500f},
    {Ease::OutQuad, 0.277500f, 0.640000f, 0.750000f, 0.977500f},
    {Ease::InOutQuad, 0.045000f, 0.320000f, 0.500000f, 0.955000f},
    {Ease::InCubic, 0.003375f, 0.064000f, 0.125000f, 0.614125f},
    {Ease::OutCubic, 0.385875f, 0.784000f, 0.875000f, 0.996625f},
    {Ease::InOutCubic, 0.013500f, 0.256000f, 0.500000f, 0.986500f},
    {Ease::InQuart, 0.000506f, 0.025600f, 0.062500f, 0.522006f},
    {Ease::OutQuart, 0.477994f, 0.870400f, 0.937500f, 0.999494f},
    {Ease::InOutQuart, 0.004050f, 0.204800f, 0.500000f, 0.995950f},
    {Ease::InQuint, 0.000076f, 0.010240f, 0.031250f, 0.443705f},
    {Ease::OutQuint, 0.556295f, 0.922240f, 0.968750f, 0.999924f},
    {Ease::InOutQuint, 0.001215f, 0.163840f, 0.500000f, 0.998785f},
    {Ease::InExpo, 0.002762f, 0.015625f, 0.031250f, 0.353553f},
    {Ease::OutExpo, 0.646447f, 0.937500f, 0.968750f, 0.997238f},
    {Ease::InOutExpo, 0.003906f, 0.125000f, 0.500000f, 0.996094f},
    {Ease::InCirc, 0.011314f, 0.083485f, 0.133975f, 0.473217f},
    {Ease::OutCirc, 0.526783f, 0.800000f, 0.866025f, 0.988686f},
    {Ease::InOutCirc, 0.023030f, 0.200000f, 0.500000f, 0.976970f},
    {Ease::InBack, -0.029168f, -0.099352f, -0.087698f, 0.429716f},
    {Ease::OutBack, 0.570284f, 1.029028f, 1.087697f, 1.029168f},
    {Ease::InOutBack, -0.068240f, 0.089926f, 0.500000f, 1.068240f},
    {Ease::InBounce, 0.054844f, 0.227500f, 0.234375f, 0.829844f},
    {Ease::OutBounce, 0.170156f, 0.910000f, 0.765625f, 0.945156f},
    {Ease::InOutBounce, 0.034687f, 0.348750f, 0.500000f, 0.965313f},
};

TEST(Ease, MatchesFormulasWithDefaultParameters) {
    for (const EaseRow& row : kDefaultParameterRows) ExpectRow(row, kDefaultEaseOvershoot, kDefaultEasePeriod);
}

// An amplitude below 1 counts as 1, and a period of 0 is the usual 0.3 (0.45 in-out).
const EaseRow kElasticUnitAmplitudeRows[] = {
    {Ease::InElastic, 0.001381f, 0.015625f, -0.015625f, -0.353553f},
    {Ease::OutElastic, 1.353553f, 1.031250f, 1.015625f, 0.998619f},
    {Ease::InOutElastic, -0.003671f, -0.117462f, 0.500000f, 1.003671f},
};

TEST(Ease, ElasticWithSmallAmplitudeMatchesTheUnitCurve) {
    for (const EaseRow& row : kElasticUnitAmplitudeRows) {
        ExpectRow(row, 0.1f, 0);
        ExpectRow(row, 0.5f, 0);
    }
    // A period of 0.3 given outright must match the 0 above. The in-out row is left out because
    // its usual period is 0.45, so 0.3 would give another curve.
    ExpectRow(kElasticUnitAmplitudeRows[0], 0.1f, 0.3f);
    ExpectRow(kElasticUnitAmplitudeRows[1], 0.1f, 0.3f);
}

TEST(Ease, AmplitudePeriodAndOvershootChangeTheCurve) {
    // The amplitude cancels out at 0.15, half a period, so that value equals the one of the unit
    // curve; the other three differ.
    ExpectRow({Ease::OutElastic, 1.353553f, 1.105767f, 0.978366f, 0.995326f}, kDefaultEaseOvershoot, 0.3f);
    ExpectRow({Ease::InElastic, -0.005404f, 0.030567f, 0.031250f, 0.473147f}, 2.0f, 0.5f);
    // For Back the same argument is the overshoot: at 0.50 it gives 1 - 4 * 0.125 + 3 * 0.25 =
    // 1.25.
    ExpectRow({Ease::OutBack, 0.711000f, 1.216000f, 1.250000f, 1.054000f}, 3.0f, 0);
}

TEST(Ease, EveryEaseStartsAtZeroAndEndsAtOne) {
    // Counts on the enum running from 0 without gaps up to InOutBounce; an ease added after that
    // one would not be visited.
    for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i) {
        Ease ease = static_cast<Ease>(i);
        SCOPED_TRACE(EnumName(ease));
        // Looser than the check at 1, since an exponential ease of the form 2^(10(t - 1)) gives
        // 2^-10, about 0.00098, at 0.
        EXPECT_NEAR(EvaluateEase(ease, 0), 0, 1e-3f);
        EXPECT_NEAR(EvaluateEase(ease, 1), 1, 1e-6f);
    }
}

TEST(Ease, NamesRoundTripAndUnknownNamesAreRefused) {
    for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i) {
        Ease ease = static_cast<Ease>(i);
        EXPECT_EQ(EnumParse<Ease>(EnumName(ease)), ease);
    }
    EXPECT_EQ(EnumParse<Ease>("OutQuad"), Ease::OutQuad);
    // Part of a name is not enough: the result is empty and not the nearest ease.
    EXPECT_FALSE(EnumParse<Ease>("Quad").has_value());
}

} // namespace
} // namespace engine
