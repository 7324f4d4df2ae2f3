#pragma once
// The program's own random source: one shared 32-bit state advanced by a fixed linear
// congruential step, so that a seed gives the same draws on every machine. Main thread only.
#include <cstdint>

#include "framework/WallClock.h"

namespace QX {

class RandomHelper {
public:
    // 1/65535 rounded to single precision.
    static const float precisionFactor;

    static std::int32_t seed();
    static void SetSeed(std::int32_t value);
    // The low 32 bits of the local clock's ticks.
    static void SeedFromClock(const WallClock& clock = WallClock::System());

    // [min, max), or min when max <= min. Every draw advances the state.
    static std::int32_t Range(std::int32_t min, std::int32_t max);
    static std::int64_t Range(std::int64_t min, std::int64_t max);
    // [min, max] with both ends reachable, or min when max > min fails.
    static float Range(float min, float max);
    // The draw the plain form would make from the state newSeed; the shared state is kept.
    static std::int32_t Range(std::int32_t min, std::int32_t max, std::int32_t newSeed);
    static float Range(float min, float max, std::int32_t newSeed);

    // The state that follows inputSeed.
    static std::int32_t CalSeed(std::int32_t inputSeed);

private:
    static std::int32_t Advance();
    template <typename Draw>
    static auto WithSeed(std::int32_t newSeed, Draw draw);
};

} // namespace QX
