#include "engine/platform/Screenshot.h"

#include "engine/core/Log.h"

namespace engine {
namespace {

ScreenshotTaker& Taker() {
    static ScreenshotTaker taker;
    return taker;
}

} // namespace

void SetScreenshotTaker(ScreenshotTaker taker) { Taker() = std::move(taker); }

bool TakeScreenshot(const std::filesystem::path& file) {
    if (!Taker()) {
        EngineLog::Warning("No renderer is linked: no screenshot could be taken (" + file.string() + ")");
        return false;
    }
    return Taker()(file);
}

} // namespace engine
