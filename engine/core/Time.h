#pragma once
// The frame's clock values, as game code reads them.
namespace engine {

struct TimeState {
    double time = 0; // scaled, advances by deltaTime
    double unscaledTime = 0;
    float deltaTime = 0; // scaled; fixedDeltaTime inside FixedUpdate
    float unscaledDeltaTime = 0;
    float timeScale = 1;
    float fixedDeltaTime = 0.02f;
    float maximumDeltaTime = 1.0f / 3.0f; // caps a long stall so fixed steps cannot pile up
    int frameCount = 0;
    int targetFrameRate = 60;
    bool inFixedStep = false;
    double fixedTime = 0;
};

class Time {
public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static float time();
    static float unscaledTime();
    // Stands still, as the other times do, while the engine holds the scene.
    static float realtimeSinceStartup();
    static float timeScale();
    // 0 stops scaled time; negative values are refused with a warning.
    static void set_timeScale(float scale);
    static float fixedDeltaTime();
    static void set_fixedDeltaTime(float seconds);
    static int frameCount();
    static int targetFrameRate();
    static void set_targetFrameRate(int fps);
};

} // namespace engine
