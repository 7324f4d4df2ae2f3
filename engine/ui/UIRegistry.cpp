#include "engine/ui/UIRegistry.h"

#include "engine/core/Engine.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

const SubsystemRegistration registration(SubsystemSlot::UI, [](Engine&) -> std::unique_ptr<Subsystem> {
    return std::make_unique<UIRegistry>();
});

} // namespace

UIRegistry* UIRegistry::Find() {
    Engine* engine = Engine::TryCurrent();
    return engine ? engine->findSubsystem<UIRegistry>() : nullptr;
}

UIRegistry& UIRegistry::Get() { return Engine::Current().subsystem<UIRegistry>(); }

} // namespace engine
