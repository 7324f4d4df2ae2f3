/*
 * Runs a state machine whose states play clips through one ClipPlayer. Parse checks the JSON and
 * builds the controller; set_controller installs it and lays out one int per parameter. The
 * setters change those ints, and Update tests them in TakeTransitions before it advances the clip.
 * Changes of state go through Enter, whether they come from a transition, from Play or from
 * OnEnable. Parameter values are found by the parameter's index in the controller, so the two
 * lists must change together.
 */
#include "engine/anim/Animator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/types/JsonFields.h"
#include "engine/types/TypeRegistry.h"

#include <algorithm>

// Parse reads these names from a parameter's "type", and Value prints them in its warnings.
ENGINE_ENUM(engine::AnimatorParameter::Type, ENGINE_ENUM_VALUE(engine::AnimatorParameter::Type, Trigger),
            ENGINE_ENUM_VALUE(engine::AnimatorParameter::Type, Bool),
            ENGINE_ENUM_VALUE(engine::AnimatorParameter::Type, Int));

ENGINE_CLASS(engine::Animator, engine::MonoBehaviour) {
    c.Property("controller", &engine::Animator::controller, &engine::Animator::set_controller);
}

namespace engine {
namespace {

// The controller's parameters must be filled in before this runs, as the name is looked up there.
bool ParseCondition(const Json& json, const AnimatorController& controller, AnimatorCondition& condition,
                    std::string& error) {
    if (!json.is_object() || !json.value("parameter", Json()).is_string()) {
        error = "a condition needs a \"parameter\"";
        return false;
    }
    condition.parameter = json["parameter"].get<std::string>();
    if (!controller.FindParameter(condition.parameter)) {
        error = "a condition names the unknown parameter \"" + condition.parameter + "\"";
        return false;
    }
    static const std::pair<const char*, AnimatorCondition::Test> tests[] = {
        {"equals", AnimatorCondition::Test::Equals},
        {"notEqual", AnimatorCondition::Test::NotEqual},
        {"greater", AnimatorCondition::Test::Greater},
        {"less", AnimatorCondition::Test::Less},
    };
    // With none of these keys present, the test stays IsSet. Booleans become 1 or 0 to match how
    // parameter values are stored, so "equals": true compares with 1.
    for (auto [key, test] : tests) {
        if (!json.contains(key)) continue;
        const Json& value = json[key];
        if (!value.is_number_integer() && !value.is_boolean()) {
            error = std::string("\"") + key + "\" takes an integer or a bool";
            return false;
        }
        condition.test = test;
        condition.value = value.is_boolean() ? (value.get<bool>() ? 1 : 0) : value.get<int>();
    }
    return true;
}

bool ParseTransition(const Json& json, const JsonFields& fields, const AnimatorController& controller,
                     AnimatorTransition& transition, std::string& error) {
    if (!json.is_object() || !json.value("to", Json()).is_string()) {
        error = "a transition needs \"to\"";
        return false;
    }
    transition.to = json["to"].get<std::string>();
    transition.from = fields.Get(json, "from", "");
    // "Any" and a missing "from" are both stored as empty, so Holds has one form to test. Parse
    // refuses a state called Any, so the word cannot mean a real state.
    if (transition.from == "Any") transition.from.clear();
    for (const std::string* name : {&transition.to, &transition.from}) {
        if (!name->empty() && !controller.FindState(*name)) {
            error = "a transition names the unknown state \"" + *name + "\"";
            return false;
        }
    }
    if (json.contains("exitTime")) {
        if (!json["exitTime"].is_number()) {
            error = "\"exitTime\" must be a number";
            return false;
        }
        transition.exitTime = json["exitTime"].get<float>();
    }
    for (const Json& item : json.value("conditions", Json::array())) {
        AnimatorCondition condition;
        if (!ParseCondition(item, controller, condition, error)) return false;
        transition.conditions.push_back(std::move(condition));
    }
    // With neither, a transition would have nothing to wait for and would leave its `from` state
    // on the first update there.
    if (transition.conditions.empty() && !transition.exitTime) {
        error = "a transition to \"" + transition.to + "\" needs conditions or an exit time";
        return false;
    }
    return true;
}

} // namespace

// The order of the sections matters: the default state and the transitions refer to states by
// name, and conditions refer to parameters, so those lists are read first.
std::optional<AnimatorController> AnimatorController::Parse(const Json& json, std::string& error) {
    if (!json.is_object()) {
        error = "a controller must be a JSON object";
        return std::nullopt;
    }
    AnimatorController controller;
    controller.source = json;
    const JsonFields fields("An animator controller");
    for (const Json& item : json.value("parameters", Json::array())) {
        AnimatorParameter parameter;
        parameter.name = fields.Get(item, "name", "");
        auto type = EnumParse<AnimatorParameter::Type>(fields.Get(item, "type", "Trigger"));
        if (parameter.name.empty() || !type) {
            error = "a parameter needs a \"name\" and a \"type\" of Trigger, Bool or Int: " + item.dump();
            return std::nullopt;
        }
        parameter.type = *type;
        const bool boolDefault = item.contains("default") && item["default"].is_boolean();
        // All parameter types share one int: a default of true is stored as 1, and a missing
        // default as 0.
        parameter.defaultValue = boolDefault ? (item["default"].get<bool>() ? 1 : 0) : fields.Get(item, "default", 0);
        controller.parameters.push_back(std::move(parameter));
    }
    for (const Json& item : json.value("states", Json::array())) {
        AnimatorState state;
        state.name = fields.Get(item, "name", "");
        // FindState sees the states added so far, which is how a repeated name is caught.
        if (state.name.empty() || state.name == "Any" || controller.FindState(state.name)) {
            error = "a state needs a unique \"name\" other than Any: " + item.dump();
            return std::nullopt;
        }
        state.speed = fields.Get(item, "speed", 1.f);
        if (item.contains("clip") && !item["clip"].is_null()) {
            state.clip = AnimationClip::Parse(item["clip"], error);
            if (!state.clip) {
                // Puts the state's name in front of the clip's own error, since one controller can
                // hold many clips.
                error = "state \"" + state.name + "\": " + error;
                return std::nullopt;
            }
        }
        controller.states.push_back(std::move(state));
    }
    // Without "defaultState" the first state is used. A controller with no states gets an empty
    // name, and OnEnable then enters nothing.
    controller.defaultState =
        fields.Get(json, "defaultState", controller.states.empty() ? "" : controller.states[0].name);
    if (!controller.defaultState.empty() && !controller.FindState(controller.defaultState)) {
        error = "the default state \"" + controller.defaultState + "\" is not a state";
        return std::nullopt;
    }
    for (const Json& item : json.value("transitions", Json::array())) {
        AnimatorTransition transition;
        if (!ParseTransition(item, fields, controller, transition, error)) return std::nullopt;
        controller.transitions.push_back(std::move(transition));
    }
    return controller;
}

// The pointer leads into the `states` vector and is valid only until that vector changes or the
// controller is replaced.
const AnimatorState* AnimatorController::FindState(std::string_view name) const {
    auto found = std::find_if(states.begin(), states.end(), [&](const AnimatorState& s) { return s.name == name; });
    return found == states.end() ? nullptr : &*found;
}

const AnimatorParameter* AnimatorController::FindParameter(std::string_view name) const {
    auto found =
        std::find_if(parameters.begin(), parameters.end(), [&](const AnimatorParameter& p) { return p.name == name; });
    return found == parameters.end() ? nullptr : &*found;
}

// Drops the old state, clip and parameter values, but keeps the speed and playback mode. Values
// are laid out again before OnEnable, which walks them alongside the new parameters. OnEnable is
// called here because an animator already running would otherwise stay without a state.
void Animator::set_controller(AnimatorController controller) {
    controller_ = std::move(controller);
    currentState_.clear();
    player_ = ClipPlayer();
    ResetParameters();
    if (awake() && isActiveAndEnabled()) OnEnable();
}

// Keeps the rule that values_[i] belongs to controller_.parameters[i].
void Animator::ResetParameters() {
    values_.clear();
    for (const AnimatorParameter& parameter : controller_.parameters) values_.push_back(parameter.defaultValue);
}

// Finds the slot a setter may write, or returns null after a warning. The distance from the start
// of the parameter list is the index: the third parameter uses values_[2]. The pointer must not be
// kept, as ResetParameters rebuilds the vector.
int* Animator::Value(std::string_view name, AnimatorParameter::Type type, const char* operation) {
    const AnimatorParameter* parameter = controller_.FindParameter(name);
    if (!parameter || parameter->type != type) {
        EngineLog::Warning(std::string("Animator.") + operation + ": no " + EnumName(type) + " parameter '" +
                           std::string(name) + "' on '" + gameObject().name() + "'");
        return nullptr;
    }
    return &values_[static_cast<std::size_t>(parameter - controller_.parameters.data())];
}

// Reads without the type check that Value makes, so GetBool on an Int of 3 gives true. An unknown
// name reads 0.
int Animator::ValueOf(std::string_view name) const {
    const AnimatorParameter* parameter = controller_.FindParameter(name);
    return parameter ? values_[static_cast<std::size_t>(parameter - controller_.parameters.data())] : 0;
}

// The trigger stays set until a transition uses it, ResetTrigger clears it, the animator is
// enabled again or the controller is replaced. Setting it twice counts once.
void Animator::SetTrigger(std::string_view name) {
    if (int* value = Value(name, AnimatorParameter::Type::Trigger, "SetTrigger")) *value = 1;
}

void Animator::ResetTrigger(std::string_view name) {
    if (int* value = Value(name, AnimatorParameter::Type::Trigger, "ResetTrigger")) *value = 0;
}

void Animator::SetBool(std::string_view name, bool on) {
    if (int* value = Value(name, AnimatorParameter::Type::Bool, "SetBool")) *value = on ? 1 : 0;
}

bool Animator::GetBool(std::string_view name) const { return ValueOf(name) != 0; }

void Animator::SetInteger(std::string_view name, int number) {
    if (int* value = Value(name, AnimatorParameter::Type::Int, "SetInteger")) *value = number;
}

int Animator::GetInteger(std::string_view name) const { return ValueOf(name); }

// Skips conditions and exit times and uses up no triggers. It also works in playback mode, and
// naming the current state restarts it.
void Animator::Play(std::string_view name, float normalizedTime) {
    const AnimatorState* state = controller_.FindState(name);
    if (!state) {
        EngineLog::Warning("Animator.Play: no state '" + std::string(name) + "' on '" + gameObject().name() + "'");
        return;
    }
    Enter(*state, normalizedTime);
}

// The state's speed is copied because Update needs it each frame. Start shows the pose at once,
// without waiting for the next update.
void Animator::Enter(const AnimatorState& state, float normalizedTime) {
    currentState_ = state.name;
    stateSpeed_ = state.speed;
    player_.Start(state.clip, normalizedTime, gameObject());
}

void Animator::OnEnable() {
    // Triggers left from before do not carry over into a new run.
    for (std::size_t i = 0; i < values_.size(); ++i) {
        // Bools and ints keep their values across a disable and enable.
        if (controller_.parameters[i].type == AnimatorParameter::Type::Trigger) values_[i] = 0;
    }
    if (const AnimatorState* state = controller_.FindState(controller_.defaultState)) Enter(*state, 0);
}

// True when the source state, the exit time and all conditions agree. It changes nothing, so
// triggers stay set if another part fails.
bool Animator::Holds(const AnimatorTransition& transition) const {
    if (!transition.from.empty() && transition.from != currentState_) return false;
    // Normalised time counts loops: 3 seconds into a looping 2 second clip is 1.5, which is past
    // an exit time of 1. A state without a clip reads 1, so such an exit time is met at once.
    if (transition.exitTime && player_.normalizedTime() < *transition.exitTime) return false;
    bool triggered = false;
    for (const AnimatorCondition& condition : transition.conditions) {
        int value = ValueOf(condition.parameter);
        bool holds = false;
        switch (condition.test) {
        case AnimatorCondition::Test::IsSet: holds = value != 0; break;
        case AnimatorCondition::Test::Equals: holds = value == condition.value; break;
        case AnimatorCondition::Test::NotEqual: holds = value != condition.value; break;
        case AnimatorCondition::Test::Greater: holds = value > condition.value; break;
        case AnimatorCondition::Test::Less: holds = value < condition.value; break;
        }
        if (!holds) return false;
        triggered =
            triggered || controller_.FindParameter(condition.parameter)->type == AnimatorParameter::Type::Trigger;
    }
    // Stops an any-state transition from re-entering its own target. With "Level" at 3 and a
    // condition of greater than 2, the target would otherwise restart every frame and never get
    // past its beginning. A trigger may restart it, as it is cleared when taken.
    return !(transition.from.empty() && transition.to == currentState_ && !triggered);
}

// Takes at most one transition per update, the first in authored order that holds, so a chain of
// states needs several frames.
void Animator::TakeTransitions() {
    for (const AnimatorTransition& transition : controller_.transitions) {
        if (!Holds(transition)) continue;
        for (const AnimatorCondition& condition : transition.conditions) {
            const AnimatorParameter* parameter = controller_.FindParameter(condition.parameter);
            // Clears the triggers this transition tested; others that are set wait for their own
            // transition.
            if (parameter->type == AnimatorParameter::Type::Trigger) {
                values_[static_cast<std::size_t>(parameter - controller_.parameters.data())] = 0;
            }
        }
        Enter(*controller_.FindState(transition.to), 0);
        return;
    }
}

void Animator::Update() {
    // Triggers set during playback mode are kept and can take a transition after StopPlayback.
    if (playback_) return;
    TakeTransitions();
    // Comes after the transitions, since Enter may have changed the state's speed. An animator
    // speed of 0.5 and a state speed of 2 play at 1. Parameters changed by clip events during
    // Advance are tested on the next update.
    player_.set_speed(speed_ * stateSpeed_);
    player_.Advance(Time::deltaTime(), gameObject());
}

} // namespace engine
