#pragma once
// The motion rules scroll views share: how far a drag past an edge moves the content, the
// damped spring that pulls it back and the coasting after a release.
#include <algorithm>
#include <cmath>

namespace engine {

// Less and less movement the further the content is pulled past the edge of the view.
inline float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0) return 0;
    return (1 - 1 / (std::fabs(overStretching) * 0.55f / viewSize + 1)) * viewSize * (overStretching < 0 ? -1.f : 1.f);
}

// A critically damped step towards target over about smoothTime seconds, without a speed
// limit; velocity carries the motion from step to step.
inline float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2 / smoothTime;
    float x = omega * dt;
    float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    if ((target - current > 0) == (output > target)) {
        output = target;
        velocity = 0;
    }
    return output;
}

// A released drag coasting on: the speed decays by decelerationRate per second and stops
// below one unit per second.
inline void Coast(float& position, float& velocity, float decelerationRate, float dt) {
    velocity *= std::pow(decelerationRate, dt);
    if (std::fabs(velocity) < 1) velocity = 0;
    position += velocity * dt;
}

} // namespace engine
