#pragma once
// Scene-wide lighting and fog, read by every draw of the frame. The engine owns the running
// scene's settings (in the render module's part of it), so each engine starts from these
// defaults.
#include "engine/core/Math.h"

namespace engine {

enum class FogMode { Linear = 1, Exponential = 2, ExponentialSquared = 3 };

struct RenderSettings {
    bool fog = false;
    FogMode fogMode = FogMode::Linear;
    Color fogColor{0.5f, 0.5f, 0.5f, 1};
    float fogStartDistance = 0;
    float fogEndDistance = 300;
    float fogDensity = 0.01f;
    Color ambientLight{0.45f, 0.45f, 0.5f, 1};
    // One directional light: the direction towards it, and its colour.
    Vector3 lightDirection{-0.3f, 0.8f, -0.5f};
    Color lightColor{0.75f, 0.75f, 0.7f, 1};

    // The settings of the running engine's scene; throws std::logic_error without an engine.
    static RenderSettings& Scene();
};

} // namespace engine
