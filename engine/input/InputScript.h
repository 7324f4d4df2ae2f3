#pragma once
// Timed pointer and key events as text, one per line, to play into a run or record from one:
//   1.5 down 360 900     the finger goes down at (360, 900)
//   1.7 move 380 900     and moves while held
//   4.0 up               and lifts (where it is; "up X Y" lifts elsewhere)
//   6 key Escape         a key pressed and released ("keydown F1" / "keyup F1" for holds)
// Times are seconds of real time since start; positions are in the 720 x 1280 reference
// space, x from the left and y from the bottom. '#' starts a comment.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/Input.h"

namespace engine {

class ScriptedInput;

inline constexpr Vector2 kInputReferenceSize{720, 1280};

struct InputScriptEvent {
    enum class Kind { Down, Move, Up, Key, KeyDown, KeyUp };
    double seconds = 0;
    Kind kind = Kind::Down;
    Vector2 position; // reference space; for Up without a position, where the finger is
    bool hasPosition = false;
    KeyCode key = KeyCode::None;
};

// Every event of the script, or none with a log line naming the source and line when a line
// cannot be read.
std::optional<std::vector<InputScriptEvent>> ParseInputScript(std::string_view text, std::string_view source);
std::string FormatInputScriptEvent(const InputScriptEvent& event);
// Puts the events on the scripted timeline, scaled from the reference space to the screen.
void ScheduleInputScript(ScriptedInput& input, const std::vector<InputScriptEvent>& events, Vector2 screenSize);

// Writes what the pointer and keys do in a run to a script file, as it happens.
class InputRecorder {
public:
    // Records from the current engine's frames; screenSize gives the screen in pixels.
    InputRecorder(std::string path, std::function<Vector2()> screenSize);
    ~InputRecorder();
    InputRecorder(const InputRecorder&) = delete;
    InputRecorder& operator=(const InputRecorder&) = delete;

    // Called once per frame after the input step.
    void Capture(double seconds, Vector2 screenSize);
    const std::vector<InputScriptEvent>& events() const { return events_; }

private:
    void Save() const;

    std::string path_;
    std::vector<InputScriptEvent> events_;
    Vector2 lastPosition_;
    int system_ = 0;
};

} // namespace engine
