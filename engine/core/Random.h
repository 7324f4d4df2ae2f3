#pragma once
// The engine's random numbers, on the running engine's generator (seeded with its random
// seed when one is set). Main thread only.
namespace engine {

class Random {
public:
    // From min up to max, max excluded; min when max is not above it.
    static int Range(int min, int max);
    // From min to max, both included.
    static float Range(float min, float max);
};

} // namespace engine
