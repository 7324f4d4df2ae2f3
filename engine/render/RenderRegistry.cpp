#include "engine/render/RenderRegistry.h"

#include "engine/core/Engine.h"

namespace engine {
namespace {

const SubsystemRegistration registration(SubsystemSlot::Render, [](Engine&) -> std::unique_ptr<Subsystem> {
    return std::make_unique<RenderRegistry>();
});

} // namespace

RenderRegistry* RenderRegistry::Find() {
    Engine* engine = Engine::TryCurrent();
    return engine ? engine->findSubsystem<RenderRegistry>() : nullptr;
}

} // namespace engine
