#include "engine/input/InputScript.h"

#include <charconv>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/KeyNames.h"
#include "engine/input/ScriptedInput.h"

namespace engine {
namespace {

using Kind = InputScriptEvent::Kind;

constexpr std::pair<Kind, std::string_view> kKindNames[] = {
    {Kind::Down, "down"}, {Kind::Move, "move"},       {Kind::Up, "up"},
    {Kind::Key, "key"},   {Kind::KeyDown, "keydown"}, {Kind::KeyUp, "keyup"},
};

std::string_view KindName(Kind kind) {
    for (auto& [k, name] : kKindNames)
        if (k == kind) return name;
    return "down";
}

std::vector<std::string> Words(std::string_view line) {
    std::vector<std::string> words;
    std::istringstream in{std::string(line)};
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

template <class T>
bool Number(const std::string& text, T& value) {
    auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    return result.ec == std::errc() && result.ptr == text.data() + text.size();
}

// One line into an event; the reason when it cannot be read.
std::optional<InputScriptEvent> ParseLine(const std::vector<std::string>& words, std::string& error) {
    InputScriptEvent event;
    if (words.size() < 2 || !Number(words[0], event.seconds) || event.seconds < 0) {
        error = "expected a time in seconds and an event";
        return std::nullopt;
    }
    auto kind = std::find_if(std::begin(kKindNames), std::end(kKindNames),
                             [&](auto& entry) { return entry.second == words[1]; });
    if (kind == std::end(kKindNames)) {
        error = "unknown event '" + words[1] + "'";
        return std::nullopt;
    }
    event.kind = kind->first;
    bool isKey = event.kind == Kind::Key || event.kind == Kind::KeyDown || event.kind == Kind::KeyUp;
    if (isKey) {
        auto key = words.size() == 3 ? EnumParse<KeyCode>(words[2], true) : std::nullopt;
        if (!key || *key == KeyCode::None) {
            error = "expected one key name";
            return std::nullopt;
        }
        event.key = *key;
        return event;
    }
    if (words.size() == 2 && event.kind == Kind::Up) return event;
    if (words.size() != 4 || !Number(words[2], event.position.x) || !Number(words[3], event.position.y)) {
        error = "expected a position: x y";
        return std::nullopt;
    }
    event.hasPosition = true;
    return event;
}

Vector2 ToScreen(Vector2 reference, Vector2 screen) {
    return {reference.x * screen.x / kInputReferenceSize.x, reference.y * screen.y / kInputReferenceSize.y};
}

Vector2 ToReference(Vector2 position, Vector2 screen) {
    if (screen.x <= 0 || screen.y <= 0) return position;
    return {position.x * kInputReferenceSize.x / screen.x, position.y * kInputReferenceSize.y / screen.y};
}

} // namespace

std::optional<std::vector<InputScriptEvent>> ParseInputScript(std::string_view text, std::string_view source) {
    std::vector<InputScriptEvent> events;
    std::istringstream in{std::string(text)};
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        std::size_t comment = line.find('#');
        if (comment != std::string::npos) line.erase(comment);
        std::vector<std::string> words = Words(line);
        if (words.empty()) continue;
        std::string error;
        std::optional<InputScriptEvent> event = ParseLine(words, error);
        if (!event) {
            EngineLog::Error("Input script " + std::string(source) + " line " + std::to_string(number) + ": " + error);
            return std::nullopt;
        }
        events.push_back(*event);
    }
    std::stable_sort(events.begin(), events.end(),
                     [](const InputScriptEvent& a, const InputScriptEvent& b) { return a.seconds < b.seconds; });
    return events;
}

std::string FormatInputScriptEvent(const InputScriptEvent& event) {
    char time[32];
    std::snprintf(time, sizeof time, "%.3f", event.seconds);
    std::string line = std::string(time) + " " + std::string(KindName(event.kind));
    if (event.key != KeyCode::None) return line + " " + EnumName(event.key);
    if (event.hasPosition) {
        char position[64];
        std::snprintf(position, sizeof position, " %.0f %.0f", event.position.x, event.position.y);
        line += position;
    }
    return line;
}

void ScheduleInputScript(ScriptedInput& input, const std::vector<InputScriptEvent>& events, Vector2 screenSize) {
    Vector2 finger;
    // A key press is released one frame later; a thousandth of a second lands in the next frame.
    constexpr double kNextFrame = 1e-3;
    for (const InputScriptEvent& event : events) {
        Vector2 at = event.hasPosition ? ToScreen(event.position, screenSize) : finger;
        switch (event.kind) {
        case Kind::Down: input.PressAtTime(event.seconds, at); break;
        case Kind::Move: input.MoveAtTime(event.seconds, at); break;
        case Kind::Up: input.ReleaseAtTime(event.seconds, at); break;
        case Kind::KeyDown: input.KeyDownAtTime(event.seconds, event.key); break;
        case Kind::KeyUp: input.KeyUpAtTime(event.seconds, event.key); break;
        case Kind::Key:
            input.KeyDownAtTime(event.seconds, event.key);
            input.KeyUpAtTime(event.seconds + kNextFrame, event.key);
            break;
        }
        finger = at;
    }
}

InputRecorder::InputRecorder(std::string path, std::function<Vector2()> screenSize)
    : path_(std::move(path)),
      system_(Engine::Current().AddSystem(FrameStep::AfterUpdate, "input recorder", [this, screenSize] {
          Capture(Engine::Current().clock().Now(), screenSize());
      })) {}

InputRecorder::~InputRecorder() {
    if (Engine* engine = Engine::TryCurrent()) engine->Remove(system_);
    Save();
}

void InputRecorder::Capture(double seconds, Vector2 screenSize) {
    Vector2 position = ToReference(Vector2(Input::mousePosition()), screenSize);
    auto add = [&](Kind kind, KeyCode key = KeyCode::None) {
        InputScriptEvent event;
        event.seconds = seconds;
        event.kind = kind;
        event.key = key;
        event.hasPosition = key == KeyCode::None;
        event.position = position;
        events_.push_back(event);
    };
    if (Input::GetMouseButtonDown(0)) add(Kind::Down);
    else if (Input::GetMouseButton(0) && (position - lastPosition_).SqrMagnitude() >= 1.f) add(Kind::Move);
    if (Input::GetMouseButtonUp(0)) add(Kind::Up);
    for (int k = 1; k < static_cast<int>(KeyCode::Count); ++k) {
        auto key = static_cast<KeyCode>(k);
        if (Input::GetKeyDown(key)) add(Kind::KeyDown, key);
        if (Input::GetKeyUp(key)) add(Kind::KeyUp, key);
    }
    if (Input::GetMouseButton(0) || Input::GetMouseButtonDown(0)) lastPosition_ = position;
}

void InputRecorder::Save() const {
    std::ofstream file(path_, std::ios::trunc);
    file << "# seconds event [x y | key], positions in the 720 x 1280 reference space\n";
    for (const InputScriptEvent& event : events_) file << FormatInputScriptEvent(event) << '\n';
    if (!file) EngineLog::Error("Cannot write the input recording " + path_);
}

} // namespace engine
