/*
 * Registers the empty MyGuideHandlerTruck component type, with no fields or methods.
 */
#include "tutorial/MyGuideHandler.h"

#include "engine/types/TypeRegistry.h"

ENGINE_CLASS(MyGuideHandlerTruck, engine::MonoBehaviour) {}
