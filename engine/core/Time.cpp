/*
 * Reads and sets the clock values in the running engine's TimeState, so every call needs a current
 * engine. Inside a fixed step, deltaTime and time switch to the fixed clock, while the unscaled
 * values stay the same.
 */
#include "engine/core/Time.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

TimeState& State() { return Engine::Current().time(); }

} // namespace

float Time::deltaTime() {
    const TimeState& t = State();
    return t.inFixedStep ? t.fixedDeltaTime : t.deltaTime;
}
float Time::unscaledDeltaTime() { return State().unscaledDeltaTime; }
float Time::time() {
    const TimeState& t = State();
    // The clocks are stored as double and narrowed only on the way out, so the stored value keeps
    // its precision.
    return static_cast<float>(t.inFixedStep ? t.fixedTime : t.time);
}
float Time::unscaledTime() { return static_cast<float>(State().unscaledTime); }
float Time::realtimeSinceStartup() { return static_cast<float>(Engine::Current().sceneRealtime()); }
float Time::timeScale() { return State().timeScale; }
void Time::set_timeScale(float scale) {
    // The negated comparison also refuses NaN, for which scale >= 0 is false.
    if (!(scale >= 0)) {
        EngineLog::Warning("Time scale must be 0 or more; keeping " + std::to_string(State().timeScale));
        return;
    }
    State().timeScale = scale;
}
float Time::fixedDeltaTime() { return State().fixedDeltaTime; }
void Time::set_fixedDeltaTime(float seconds) {
    if (!(seconds > 0)) {
        EngineLog::Warning("Fixed delta time must be more than 0");
        return;
    }
    State().fixedDeltaTime = seconds;
}
int Time::frameCount() { return State().frameCount; }
int Time::targetFrameRate() { return State().targetFrameRate; }
void Time::set_targetFrameRate(int fps) { State().targetFrameRate = fps; }

} // namespace engine
