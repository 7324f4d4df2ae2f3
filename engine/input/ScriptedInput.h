#pragma once
// Input for headless runs: events placed on a timeline of frames or seconds (the clock's real
// time since start), fed to Input when their frame or time comes.
#include <functional>
#include <vector>

#include "engine/input/Input.h"

namespace engine {

class ScriptedInput {
public:
    ScriptedInput();
    ~ScriptedInput();
    ScriptedInput(const ScriptedInput&) = delete;
    ScriptedInput& operator=(const ScriptedInput&) = delete;

    // Pointer (the left mouse button as the finger) at a position in screen pixels.
    ScriptedInput& PressAt(int frame, Vector2 position);
    ScriptedInput& MoveAt(int frame, Vector2 position);
    ScriptedInput& ReleaseAt(int frame, Vector2 position);
    // Pressed in frame, released in frame + 1.
    ScriptedInput& TapAt(int frame, Vector2 position);
    ScriptedInput& KeyDownAt(int frame, KeyCode key);
    ScriptedInput& KeyUpAt(int frame, KeyCode key);
    // Down in frame, up in frame + 1.
    ScriptedInput& KeyAt(int frame, KeyCode key);
    // The same on the clock: the first frame whose real time reaches seconds.
    ScriptedInput& PressAtTime(double seconds, Vector2 position);
    ScriptedInput& MoveAtTime(double seconds, Vector2 position);
    ScriptedInput& ReleaseAtTime(double seconds, Vector2 position);
    ScriptedInput& KeyDownAtTime(double seconds, KeyCode key);
    ScriptedInput& KeyUpAtTime(double seconds, KeyCode key);

    bool finished() const { return steps_.empty(); }

private:
    struct Step {
        int frame; // -1 when timed
        double seconds;
        std::function<void()> feed;
    };
    ScriptedInput& Add(int frame, double seconds, std::function<void()> feed);
    void Feed();

    std::vector<Step> steps_;
    int system_;
};

} // namespace engine
