#include "engine/input/ScriptedInput.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace engine {

ScriptedInput::ScriptedInput()
    : system_(Engine::Current().AddSystem(FrameStep::Poll, "scripted input", [this] { Feed(); })) {}

ScriptedInput::~ScriptedInput() {
    if (Engine* engine = Engine::TryCurrent()) engine->Remove(system_);
}

ScriptedInput& ScriptedInput::Add(int frame, double seconds, std::function<void()> feed) {
    steps_.push_back({frame, seconds, std::move(feed)});
    return *this;
}

void ScriptedInput::Feed() {
    int frame = Time::frameCount();
    // Real time: a script goes on while the scene is held (it may close the ad that holds it).
    double now = Engine::Current().clock().Now();
    // In the order they were added, so a press and a release due together stay in order.
    std::vector<Step> waiting;
    for (Step& step : steps_) {
        bool due = step.frame >= 0 ? frame >= step.frame : now + 1e-9 >= step.seconds;
        if (due) step.feed();
        else waiting.push_back(std::move(step));
    }
    steps_ = std::move(waiting);
}

namespace {

std::function<void()> Pointer(Vector2 position, bool down) {
    return [position, down] {
        Input::QueueMouseMove(position);
        Input::QueueMouseButton(0, down);
    };
}

std::function<void()> Key(KeyCode key, bool down) {
    return [key, down] { Input::QueueKey(key, down); };
}

} // namespace

ScriptedInput& ScriptedInput::PressAt(int frame, Vector2 position) { return Add(frame, 0, Pointer(position, true)); }
ScriptedInput& ScriptedInput::ReleaseAt(int frame, Vector2 position) { return Add(frame, 0, Pointer(position, false)); }
ScriptedInput& ScriptedInput::MoveAt(int frame, Vector2 position) {
    return Add(frame, 0, [position] { Input::QueueMouseMove(position); });
}
ScriptedInput& ScriptedInput::TapAt(int frame, Vector2 position) {
    return PressAt(frame, position).ReleaseAt(frame + 1, position);
}
ScriptedInput& ScriptedInput::KeyDownAt(int frame, KeyCode key) { return Add(frame, 0, Key(key, true)); }
ScriptedInput& ScriptedInput::KeyUpAt(int frame, KeyCode key) { return Add(frame, 0, Key(key, false)); }
ScriptedInput& ScriptedInput::KeyAt(int frame, KeyCode key) { return KeyDownAt(frame, key).KeyUpAt(frame + 1, key); }
ScriptedInput& ScriptedInput::PressAtTime(double seconds, Vector2 position) {
    return Add(-1, seconds, Pointer(position, true));
}
ScriptedInput& ScriptedInput::MoveAtTime(double seconds, Vector2 position) {
    return Add(-1, seconds, [position] { Input::QueueMouseMove(position); });
}
ScriptedInput& ScriptedInput::ReleaseAtTime(double seconds, Vector2 position) {
    return Add(-1, seconds, Pointer(position, false));
}
ScriptedInput& ScriptedInput::KeyDownAtTime(double seconds, KeyCode key) { return Add(-1, seconds, Key(key, true)); }
ScriptedInput& ScriptedInput::KeyUpAtTime(double seconds, KeyCode key) { return Add(-1, seconds, Key(key, false)); }

} // namespace engine
