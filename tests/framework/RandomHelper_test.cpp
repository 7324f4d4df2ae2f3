/*
 * Pins down the generator exactly, since a seed must give the same numbers every time. SetSeed
 * stores a state, the two-argument Range forms advance it by one CalSeed step per call, and the
 * forms with a third argument start from that seed and leave the shared state alone. The state is
 * static, so the tests set it before they draw.
 */
#include "framework/RandomHelper.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "tests/support/ClockAndPreferenceFakes.h"

namespace QX {
namespace {

TEST(RandomHelperTest, SeedGivesTheExactSequence) {
    RandomHelper::SetSeed(31);
    std::vector<std::int32_t> draws;
    for (int i = 0; i < 10; ++i) draws.push_back(RandomHelper::Range(0, 100));
    EXPECT_EQ(draws, (std::vector<std::int32_t>{81, 81, 67, 52, 60, 30, 35, 35, 81, 9}));
}

TEST(RandomHelperTest, StepWrapsInSigned32Bits) {
    EXPECT_EQ(RandomHelper::CalSeed(31), 31 * 214013 + 2531011);
    // -5 * 214013 + 2531011 is 1460946.
    EXPECT_EQ(RandomHelper::CalSeed(-5), 1460946);
    // The expected value is worked out unsigned, because the same product overflows a signed int,
    // which is undefined in C++.
    EXPECT_EQ(RandomHelper::CalSeed(0x7FFFFFFF), static_cast<std::int32_t>(0x7FFFFFFFu * 214013u + 2531011u));
    RandomHelper::SetSeed(-5);
    EXPECT_EQ(RandomHelper::Range(0, 1000), 990);
    EXPECT_EQ(RandomHelper::seed(), 1460946);
}

TEST(RandomHelperTest, EmptyRangesGiveMinAndStillAdvance) {
    struct Case {
        std::int32_t min, max;
    };
    // The span of the last case is 2^32 - 1, which wraps to -1 in 32 bits, so the widest range is
    // treated like an empty one.
    for (Case c : {Case{5, 5}, Case{10, 3}, Case{INT32_MIN, INT32_MAX}}) {
        RandomHelper::SetSeed(31);
        EXPECT_EQ(RandomHelper::Range(c.min, c.max), c.min) << c.min << " " << c.max;
        EXPECT_EQ(RandomHelper::seed(), RandomHelper::CalSeed(31));
    }
}

TEST(RandomHelperTest, NegativeBoundsStayInRange) {
    RandomHelper::SetSeed(123456);
    for (int i = 0; i < 1000; ++i) {
        std::int32_t value = RandomHelper::Range(-50, -40);
        ASSERT_GE(value, -50);
        ASSERT_LT(value, -40);
    }
}

TEST(RandomHelperTest, SixtyFourBitFormUsesTheSameDraw) {
    RandomHelper::SetSeed(31);
    EXPECT_EQ(RandomHelper::Range(std::int64_t{0}, std::int64_t{100}), 81);
    // This is the second draw from seed 31, which is also 81 in the sequence above, now added to
    // min.
    EXPECT_EQ(RandomHelper::Range(std::int64_t{10'000'000'000}, std::int64_t{10'000'000'100}), 10'000'000'081);
}

TEST(RandomHelperTest, FloatFormUsesTheUpperHalfOfTheState) {
    EXPECT_EQ(RandomHelper::precisionFactor, 1.0f / 65535.0f);
    RandomHelper::SetSeed(31);
    // CalSeed(31) is 9165414, and its upper 16 bits are 139.
    EXPECT_EQ(RandomHelper::Range(0.0f, 1.0f), 139 * RandomHelper::precisionFactor);
    EXPECT_NEAR(139 * RandomHelper::precisionFactor, 0.0021210, 1e-7);
    EXPECT_EQ(RandomHelper::seed(), RandomHelper::CalSeed(31));

    // The highest upper half reaches max exactly.
    std::int32_t top = 0;
    while (static_cast<std::uint32_t>(RandomHelper::CalSeed(top)) >> 16 != 0xFFFF) ++top;
    // The seed passed in is stepped before use, so top is the state just before the wanted one.
    // 65535 / 65535 is 1, which makes max inclusive here, unlike in the integer form.
    EXPECT_EQ(RandomHelper::Range(2.0f, 5.0f, top), 5.0f);
}

TEST(RandomHelperTest, FloatFormRefusesEmptyAndNotANumber) {
    RandomHelper::SetSeed(31);
    // All four calls give back min, even when min is itself not a number, and each still advances
    // the state, hence the four nested steps below.
    EXPECT_EQ(RandomHelper::Range(3.0f, 3.0f), 3.0f);
    EXPECT_EQ(RandomHelper::Range(3.0f, 1.0f), 3.0f);
    EXPECT_TRUE(std::isnan(RandomHelper::Range(NAN, 1.0f)));
    EXPECT_EQ(RandomHelper::Range(0.0f, NAN), 0.0f);
    EXPECT_EQ(RandomHelper::seed(),
              RandomHelper::CalSeed(RandomHelper::CalSeed(RandomHelper::CalSeed(RandomHelper::CalSeed(31)))));
}

TEST(RandomHelperTest, SeededFormsLeaveTheSharedStateAlone) {
    RandomHelper::SetSeed(777);
    EXPECT_EQ(RandomHelper::Range(0, 100, 31), 81);
    EXPECT_EQ(RandomHelper::Range(0.0f, 1.0f, 31), 139 * RandomHelper::precisionFactor);
    EXPECT_EQ(RandomHelper::seed(), 777);
}

TEST(RandomHelperTest, ClockSeedIsTheLowHalfOfTheTicks) {
    RandomHelper::SeedFromClock(test::FixedClock(0x0123456789ABCDEFll));
    // The low 32 bits have their top bit set, so the seed comes out negative.
    EXPECT_EQ(RandomHelper::seed(), static_cast<std::int32_t>(0x89ABCDEFu));
}

} // namespace
} // namespace QX
