/*
 * Maps the running engine's generator onto uniform ranges; an empty or reversed range returns min
 * without a draw, leaving the sequence untouched.
 */
#include "engine/core/Random.h"

#include <random>

#include "engine/core/Engine.h"

namespace engine {

int Random::Range(int min, int max) {
    if (max <= min) return min;
    return std::uniform_int_distribution<int>(min, max - 1)(Engine::Current().randomEngine());
}

float Random::Range(float min, float max) {
    if (max <= min) return min;
    const float t = std::uniform_real_distribution<float>(0.f, 1.f)(Engine::Current().randomEngine());
    return min + (max - min) * t;
}

} // namespace engine
