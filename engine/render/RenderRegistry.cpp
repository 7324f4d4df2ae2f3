/*
 * Registers a factory that gives an engine its RenderRegistry, filled with the built-in shaders on
 * construction, and offers two lookups: Get insists on an engine, Find answers null.
 */
#include "engine/render/RenderRegistry.h"

#include "engine/core/Engine.h"
#include "engine/render/BuiltinShaders.h"

namespace engine {
namespace {

const SubsystemRegistration registration(SubsystemSlot::Render, [](Engine&) -> std::unique_ptr<Subsystem> {
    return std::make_unique<RenderRegistry>();
});

} // namespace

RenderRegistry::RenderRegistry() {
    for (ShaderDefinition& definition : BuiltinShaderDefinitions()) {
        // Copied out first, since the definition is moved from below.
        std::string name = definition.name;
        shaders[name] = std::make_shared<Shader>(std::move(definition));
    }
}

RenderRegistry& RenderRegistry::Get() { return Engine::Current().subsystem<RenderRegistry>(); }

RenderRegistry* RenderRegistry::Find() {
    Engine* engine = Engine::TryCurrent();
    return engine ? engine->findSubsystem<RenderRegistry>() : nullptr;
}

} // namespace engine
