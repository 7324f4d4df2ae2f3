#pragma once
// Calls a method by name on every component of an object that has it, each call guarded,
// as messages to scene objects are delivered (animation events, the phone side's replies).
#include <string_view>

#include "engine/types/FieldCodec.h"

namespace engine {

class GameObject;

// The number of components that had the method.
int SendMessage(GameObject& object, std::string_view method, const Json& argument);

} // namespace engine
