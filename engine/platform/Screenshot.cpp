/*
 * Passes screenshot requests to a callback stored in the running engine, so callers need no
 * knowledge of the renderer.
 */
#include "engine/platform/Screenshot.h"

#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// How this engine's renderer saves its last frame; empty until one runs.
class ScreenshotTakers : public Subsystem {
public:
    static constexpr SubsystemSlot kSlot = SubsystemSlot::Screenshot;
    ScreenshotTaker taker;
};

const SubsystemRegistration registration(SubsystemSlot::Screenshot, [](Engine&) -> std::unique_ptr<Subsystem> {
    return std::make_unique<ScreenshotTakers>();
});

// Null means no engine is running; a valid pointer may still lead to an empty function, so
// TakeScreenshot tests both.
ScreenshotTaker* Taker() {
    Engine* engine = Engine::TryCurrent();
    return engine ? &engine->subsystem<ScreenshotTakers>().taker : nullptr;
}

} // namespace

void SetScreenshotTaker(ScreenshotTaker taker) {
    if (ScreenshotTaker* current = Taker()) *current = std::move(taker);
    else if (taker) throw std::logic_error("A screenshot taker needs a running engine");
}

bool TakeScreenshot(const std::filesystem::path& file) {
    ScreenshotTaker* taker = Taker();
    if (!taker || !*taker) {
        EngineLog::Warning("No renderer is linked: no screenshot could be taken (" + file.string() + ")");
        return false;
    }
    return (*taker)(file);
}

} // namespace engine
