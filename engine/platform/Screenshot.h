#pragma once
// The seam for saving a screenshot: the renderer registers how it saves the last frame.
#include <filesystem>
#include <functional>

namespace engine {

using ScreenshotTaker = std::function<bool(const std::filesystem::path& file)>;

void SetScreenshotTaker(ScreenshotTaker taker);
// False, with a log line, when no renderer registered or it could not save.
bool TakeScreenshot(const std::filesystem::path& file);

} // namespace engine
