#pragma once
// The seam for saving a screenshot: the running engine's renderer registers how it saves the
// last frame, and the taker goes with that engine.
#include <filesystem>
#include <functional>

namespace engine {

using ScreenshotTaker = std::function<bool(const std::filesystem::path& file)>;

// Throws std::logic_error when a taker is given without a running engine; clearing without
// one does nothing.
void SetScreenshotTaker(ScreenshotTaker taker);
// False, with a log line, when no renderer registered or it could not save.
bool TakeScreenshot(const std::filesystem::path& file);

} // namespace engine
