#pragma once
// A state machine of clips: states, parameters (triggers, bools, ints), transitions from a
// state or from any state on conditions or at an exit time. On enable it enters its default
// state; each frame it takes the first transition whose conditions hold, then plays on.
// Authored as JSON (the component's "controller" field):
//
//   {"defaultState": "Open",
//    "parameters": [{"name": "Close", "type": "Trigger"}, {"name": "Level", "type": "Int"}],
//    "states": [{"name": "Open", "clip": {...}}, {"name": "Close", "clip": {...}, "speed": 1}],
//    "transitions": [{"from": "Any", "to": "Close", "conditions": [{"parameter": "Close"}]},
//                    {"from": "Open", "to": "Idle", "exitTime": 1},
//                    {"to": "Big", "conditions": [{"parameter": "Level", "greater": 2}]}]}
//
// A condition without a comparison holds when its trigger is set, its bool true or its int
// not 0; comparisons are "equals", "notEqual", "greater" and "less". A transition without
// "from" (or with "Any") leaves any state, but not into the state it is already in unless
// a trigger takes it there. Triggers are used up by the transition they take.
#include "engine/anim/ClipPlayer.h"
#include "engine/core/Component.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct AnimatorParameter {
    enum class Type { Trigger, Bool, Int };
    std::string name;
    Type type = Type::Trigger;
    int defaultValue = 0;
};

struct AnimatorCondition {
    enum class Test { IsSet, Equals, NotEqual, Greater, Less };
    std::string parameter;
    Test test = Test::IsSet;
    int value = 0;
};

struct AnimatorTransition {
    std::string from; // empty: any state
    std::string to;
    std::vector<AnimatorCondition> conditions;
    std::optional<float> exitTime; // normalised time of `from` at which it may leave
};

struct AnimatorState {
    std::string name;
    ClipPtr clip; // may be none: the state holds still
    float speed = 1;
};

struct AnimatorController {
    std::string defaultState;
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;
    Json source;

    // Nothing, with the reason in `error`, for JSON that is not a valid controller
    // (unknown states or parameters in transitions included).
    static std::optional<AnimatorController> Parse(const Json& json, std::string& error);
    const AnimatorState* FindState(std::string_view name) const;
    const AnimatorParameter* FindParameter(std::string_view name) const;
};

template <>
struct FieldCodec<AnimatorController> {
    static Json ToJson(const AnimatorController& controller, const ReferenceContext&) { return controller.source; }
    static bool FromJson(const Json& json, AnimatorController& controller, const ReferenceContext&,
                         std::string& error) {
        std::optional<AnimatorController> parsed = AnimatorController::Parse(json, error);
        if (!parsed) return false;
        controller = std::move(*parsed);
        return true;
    }
};

class Animator : public MonoBehaviour {
public:
    const AnimatorController& controller() const { return controller_; }
    void set_controller(AnimatorController controller);

    // Unknown parameters (or ones of another type) are refused with a warning.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;

    // Enters a state at once, at a normalised time of its clip.
    void Play(std::string_view state, float normalizedTime = 0);
    // The speed of every state's playback (0 holds the pose).
    float speed() const { return speed_; }
    void set_speed(float speed) { speed_ = speed; }

    // Playback mode holds the animator where it is: no transitions, no advance, so a pose
    // entered with Play stays on show until StopPlayback.
    void StartPlayback() { playback_ = true; }
    void StopPlayback() { playback_ = false; }
    bool inPlayback() const { return playback_; }

    const std::string& currentState() const { return currentState_; }
    bool IsInState(std::string_view state) const { return currentState_ == state; }
    float normalizedTime() const { return player_.normalizedTime(); }

protected:
    void OnEnable() override;
    void Update() override;

private:
    int* Value(std::string_view name, AnimatorParameter::Type type, const char* operation);
    int ValueOf(std::string_view name) const;
    void ResetParameters();
    bool Holds(const AnimatorTransition& transition) const;
    void Enter(const AnimatorState& state, float normalizedTime);
    void TakeTransitions();

    AnimatorController controller_;
    std::vector<int> values_; // by parameter index
    std::string currentState_;
    ClipPlayer player_;
    float stateSpeed_ = 1;
    float speed_ = 1;
    bool playback_ = false;
};

} // namespace engine
