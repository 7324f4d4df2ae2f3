/*
 * Turns queued key, button, pointer and scroll events into a per-frame state that game code polls.
 * The Queue functions only append; the state changes when Step runs in the engine's input step,
 * which clears the last frame's edges, applies events in order and then smooths the two key axes.
 * The getters read that result, so apart from TakeKeyDown's clearing they give the same answer
 * until the next Step. Step switches itself off when nothing is left to change, and Queue wakes
 * it.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <bitset>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

constexpr int kKeys = static_cast<int>(KeyCode::Count);
constexpr int kButtons = 3;
constexpr float kAxisSensitivity = 3; // units per second towards the pressed direction
constexpr float kAxisGravity = 3;     // units per second back to rest
constexpr float kMouseAxisScale = 0.1f;

// code is a key index or a button number. vector is the new position for Move and an amount to add
// for Scroll.
struct Event {
    enum class Kind { Key, Button, Move, Scroll } kind;
    int code = 0;
    bool down = false;
    Vector2 vector;
};

// held lasts from press to release, while down and up mark only the changes of the current frame.
struct Buttons {
    std::bitset<kKeys> held, down, up;
    void Apply(int code, bool press) {
        // A repeated press of something already held, or a release of something not held, changes
        // nothing, so key repeat cannot produce a second down.
        if (press && !held[code]) {
            held[code] = down[code] = true;
        } else if (!press && held[code]) {
            held[code] = false;
            up[code] = true;
        }
    }
    void NewFrame() {
        down.reset();
        up.reset();
    }
};

// The engine's input state, renewed from the queued events in its input step.
class State : public Subsystem {
public:
    static constexpr SubsystemSlot kSlot = SubsystemSlot::Input;
    // The step runs only while something is queued or still changing.
    explicit State(Engine& engine)
        : engine_(engine), system_(engine.AddSystem(FrameStep::Input, "input", [this] { Step(); })) {}
    static State& Get() { return Engine::Current().subsystem<State>(); }

    void Queue(Event event) {
        // stepping_ remembers whether the system is switched on, so the engine is told only when
        // that changes.
        if (!stepping_) engine_.SetSystemActive(system_, true);
        stepping_ = true;
        queue_.push_back(event);
    }

    void Step() {
        // The old edges go before any event is applied, or they would show for a second frame. The
        // pointer position is saved here too, so the frame's delta spans all of its moves.
        keys_.NewFrame();
        buttons_.NewFrame();
        previousMouse_ = mouse_;
        scroll_ = {};
        std::size_t taken = 0;
        for (; taken < queue_.size(); ++taken) {
            const Event& e = queue_[taken];
            // A button or key let go in the frame it went down (a touchpad tap, a quick key,
            // a script's key press on the wall clock) is let go in the next, so that one frame
            // shows it held and the next its end; later events wait with it to keep their order.
            if (e.kind == Event::Kind::Button && !e.down && buttons_.down[e.code]) break;
            if (e.kind == Event::Kind::Key && !e.down && keys_.down[e.code]) break;
            switch (e.kind) {
            case Event::Kind::Key: keys_.Apply(e.code, e.down); break;
            case Event::Kind::Button: buttons_.Apply(e.code, e.down); break;
            case Event::Kind::Move: mouse_ = e.vector; break;
            case Event::Kind::Scroll: scroll_ += e.vector; break;
            }
        }
        // Drops only what was applied. After a press and release queued together, the release
        // stays at the front, and the next Step, having cleared the down bit, applies it.
        queue_.erase(queue_.begin(), queue_.begin() + static_cast<std::ptrdiff_t>(taken));
        float dt = Time::unscaledDeltaTime();
        Smooth(horizontal_, RawKeyAxis(KeyCode::LeftArrow, KeyCode::A, KeyCode::RightArrow, KeyCode::D), dt);
        Smooth(vertical_, RawKeyAxis(KeyCode::DownArrow, KeyCode::S, KeyCode::UpArrow, KeyCode::W), dt);
        // Still needed next frame: queued events, this frame's downs and ups to clear, axes
        // on their way, a pointer that moved (its delta goes back to zero) or a scroll.
        bool moving = horizontal_ != 0 || vertical_ != 0 || keys_.held.any();
        stepping_ = !queue_.empty() || keys_.down.any() || keys_.up.any() || buttons_.down.any() || buttons_.up.any() ||
                    moving || mouse_ != previousMouse_ || scroll_ != Vector2();
        if (!stepping_) engine_.SetSystemActive(system_, false);
    }

    // Two keys for the same direction count once, and opposite directions cancel to 0.
    float RawKeyAxis(KeyCode negative, KeyCode negative2, KeyCode positive, KeyCode positive2) const {
        float value = 0;
        if (Held(negative) || Held(negative2)) value -= 1;
        if (Held(positive) || Held(positive2)) value += 1;
        return value;
    }

    static void Smooth(float& value, float target, float dt) {
        // With the value at -0.6 and the target at 1, the axis restarts from 0 instead of first
        // climbing back through the negative side.
        if (target != 0 && value * target < 0) value = 0; // reversing snaps through rest
        float rate = target != 0 ? kAxisSensitivity : kAxisGravity;
        float step = rate * dt;
        // Lands exactly on the target once it is within one step. With dt 0.1 the step is 0.3, so
        // a held key gives 0.3, 0.6, 0.9, 1. Reaching exactly 0 after release matters, because
        // Step goes idle only when both axes equal 0.
        value = std::fabs(target - value) <= step ? target : value + std::copysign(step, target - value);
    }

    bool Held(KeyCode key) const { return keys_.held[static_cast<int>(key)]; }

    Buttons keys_;
    Buttons buttons_;
    Vector2 mouse_, previousMouse_, scroll_;
    float horizontal_ = 0, vertical_ = 0;

private:
    Engine& engine_;
    int system_;
    bool stepping_ = true;
    std::vector<Event> queue_;
};

// Runs during static initialization and only registers the maker; the State itself is made later,
// for a given engine.
const SubsystemRegistration registration(SubsystemSlot::Input, [](Engine& engine) -> std::unique_ptr<Subsystem> {
    return std::make_unique<State>(engine);
});

// Index 0 stands for no key. Keys out of range fall back to it, and since QueueKey drops index 0,
// its bits stay clear and queries on such keys read false.
int KeyIndex(KeyCode key) {
    int index = static_cast<int>(key);
    return index > 0 && index < kKeys ? index : 0;
}

// Callers test this before indexing the bitsets, and && keeps a bad button number from reaching
// them.
bool ValidButton(int button) { return button >= 0 && button < kButtons; }

} // namespace

bool Input::GetKey(KeyCode key) { return State::Get().keys_.held[KeyIndex(key)]; }
bool Input::GetKeyDown(KeyCode key) { return State::Get().keys_.down[KeyIndex(key)]; }
bool Input::GetKeyUp(KeyCode key) { return State::Get().keys_.up[KeyIndex(key)]; }
// Consumes the press: the first caller gets true, and later TakeKeyDown and GetKeyDown calls in
// the frame get false. held is left alone, so GetKey still reports the key.
bool Input::TakeKeyDown(KeyCode key) {
    auto& down = State::Get().keys_.down;
    const int index = KeyIndex(key);
    if (index == 0 || !down[index]) return false;
    down[index] = false;
    return true;
}
bool Input::anyKey() { return State::Get().keys_.held.any() || State::Get().buttons_.held.any(); }
bool Input::anyKeyDown() { return State::Get().keys_.down.any() || State::Get().buttons_.down.any(); }

bool Input::GetMouseButton(int button) { return ValidButton(button) && State::Get().buttons_.held[button]; }
bool Input::GetMouseButtonDown(int button) { return ValidButton(button) && State::Get().buttons_.down[button]; }
bool Input::GetMouseButtonUp(int button) { return ValidButton(button) && State::Get().buttons_.up[button]; }
Vector3 Input::mousePosition() { return State::Get().mouse_; }
Vector2 Input::mouseScrollDelta() { return State::Get().scroll_; }

// Button 0 acts as a single touch. The frame of its release still counts as a touch, so that a
// caller can read the Ended phase.
int Input::touchCount() {
    const State& s = State::Get();
    return s.buttons_.held[0] || s.buttons_.up[0] ? 1 : 0;
}

Touch Input::GetTouch(int index) {
    const State& s = State::Get();
    if (index != 0 || touchCount() == 0) {
        EngineLog::Error("Index out of bounds: touch " + std::to_string(index));
        return {};
    }
    Touch touch;
    touch.position = s.mouse_;
    touch.deltaPosition = s.mouse_ - s.previousMouse_;
    // The order decides when several things hold at once: a press that also moved is Began, and a
    // release followed by a new press in one frame sets both bits and reads as Began as well.
    if (s.buttons_.down[0]) touch.phase = TouchPhase::Began;
    else if (s.buttons_.up[0]) touch.phase = TouchPhase::Ended;
    else if (touch.deltaPosition.SqrMagnitude() > 0) touch.phase = TouchPhase::Moved;
    else touch.phase = TouchPhase::Stationary;
    return touch;
}

float Input::GetAxis(std::string_view name) {
    const State& s = State::Get();
    if (name == "Horizontal") return s.horizontal_;
    if (name == "Vertical") return s.vertical_;
    // Only the key axes are smoothed; the mouse axes and unknown names go on to the raw lookup.
    return GetAxisRaw(name);
}

float Input::GetAxisRaw(std::string_view name) {
    const State& s = State::Get();
    if (name == "Horizontal") return s.RawKeyAxis(KeyCode::LeftArrow, KeyCode::A, KeyCode::RightArrow, KeyCode::D);
    if (name == "Vertical") return s.RawKeyAxis(KeyCode::DownArrow, KeyCode::S, KeyCode::UpArrow, KeyCode::W);
    // The pointer's travel in this frame, scaled: a move of 20 units gives 2. It does not depend
    // on the frame time, unlike the smoothed axes.
    if (name == "Mouse X") return (s.mouse_.x - s.previousMouse_.x) * kMouseAxisScale;
    if (name == "Mouse Y") return (s.mouse_.y - s.previousMouse_.y) * kMouseAxisScale;
    EngineLog::Error("Input axis " + std::string(name) + " is not set up");
    return 0;
}

void Input::QueueKey(KeyCode key, bool down) {
    // An unknown key is dropped here, before it can reach the bitsets, which Apply indexes without
    // a check of its own.
    if (KeyIndex(key) != 0) State::Get().Queue({Event::Kind::Key, KeyIndex(key), down, {}});
}
void Input::QueueMouseButton(int button, bool down) {
    if (ValidButton(button)) State::Get().Queue({Event::Kind::Button, button, down, {}});
}
// Moves carry an absolute position, so of several in one frame the last one stands, whereas scroll
// amounts add up.
void Input::QueueMouseMove(Vector2 position) { State::Get().Queue({Event::Kind::Move, 0, false, position}); }
void Input::QueueScroll(Vector2 delta) { State::Get().Queue({Event::Kind::Scroll, 0, false, delta}); }

} // namespace engine
