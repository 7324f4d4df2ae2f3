/*
 * Returns a reference into the current engine's registry, so changes apply directly.
 */
#include "engine/render/RenderSettings.h"

#include "engine/core/Engine.h"
#include "engine/render/RenderRegistry.h"

namespace engine {

RenderSettings& RenderSettings::Scene() { return Engine::Current().subsystem<RenderRegistry>().settings; }

} // namespace engine
