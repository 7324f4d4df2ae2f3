/*
 * Draws numbers from one 32-bit state shared by the whole process. Plain draws step the state
 * through Advance and then map it into the range; seeded draws put another state in its place for
 * a single draw and restore the shared one afterwards.
 */
#include "framework/RandomHelper.h"

#include <bit>

namespace QX {
namespace {

std::int32_t& State() {
    // Seeded from the local clock on first use.
    static std::int32_t state = static_cast<std::int32_t>(static_cast<std::uint64_t>(WallClock::System().LocalTicks()));
    return state;
}

} // namespace

const float RandomHelper::precisionFactor = std::bit_cast<float>(0x37800080u);

std::int32_t RandomHelper::seed() { return State(); }

void RandomHelper::SetSeed(std::int32_t value) { State() = value; }

void RandomHelper::SeedFromClock(const WallClock& clock) {
    SetSeed(static_cast<std::int32_t>(static_cast<std::uint64_t>(clock.LocalTicks())));
}

std::int32_t RandomHelper::CalSeed(std::int32_t inputSeed) {
    // Computed unsigned so that the product wraps modulo 2^32, since signed overflow would be
    // undefined. Seed 0 is followed by 2531011 and seed 1 by 2745024.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(inputSeed) * 214013u + 2531011u);
}

std::int32_t RandomHelper::Advance() {
    State() = CalSeed(State());
    return State();
}

std::int32_t RandomHelper::Range(std::int32_t min, std::int32_t max) {
    // Advances before the range is checked, so an empty range uses up a draw too and later draws
    // do not depend on the bounds passed here.
    std::int32_t state = Advance();
    auto span = static_cast<std::int32_t>(static_cast<std::uint32_t>(max) - static_cast<std::uint32_t>(min));
    if (span <= 0) return min;
    std::int32_t value = state ^ (state >> 15); // never negative: the shift copies the sign bit
    // With min 5, max 8 and value 10, the remainder 10 % 3 is 1 and the result is 6.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(min) + static_cast<std::uint32_t>(value % span));
}

std::int64_t RandomHelper::Range(std::int64_t min, std::int64_t max) {
    std::int32_t state = Advance();
    auto span = static_cast<std::int64_t>(static_cast<std::uint64_t>(max) - static_cast<std::uint64_t>(min));
    if (span <= 0) return min;
    std::int64_t value = state ^ (state >> 15);
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(min) + static_cast<std::uint64_t>(value % span));
}

float RandomHelper::Range(float min, float max) {
    std::int32_t state = Advance();
    if (!(max > min)) return min;
    // Uses the upper 16 bits, 0 to 65535; the unsigned cast makes the shift bring in zeros.
    // Multiplied by precisionFactor, 65535 rounds to exactly 1, which is how max can be reached.
    float high = static_cast<float>(static_cast<std::uint32_t>(state) >> 16);
    float fraction = precisionFactor * high;
    float span = max - min;
    float offset = span * fraction;
    return min + offset;
}

template <typename Draw>
auto RandomHelper::WithSeed(std::int32_t newSeed, Draw draw) {
    std::int32_t saved = State();
    State() = newSeed;
    // The draw advances newSeed first, so its value comes from CalSeed(newSeed) and not from
    // newSeed itself.
    auto result = draw();
    State() = saved;
    return result;
}

std::int32_t RandomHelper::Range(std::int32_t min, std::int32_t max, std::int32_t newSeed) {
    return WithSeed(newSeed, [&] { return Range(min, max); });
}

float RandomHelper::Range(float min, float max, std::int32_t newSeed) {
    return WithSeed(newSeed, [&] { return Range(min, max); });
}

} // namespace QX
