#pragma once
// Pictures of what has been drawn to the screen (or to the active render texture).
#include <memory>
#include <string>

#include "engine/render/Texture.h"

namespace engine {

// The current read framebuffer as an opaque texture; null without a context.
std::shared_ptr<Texture2D> CaptureFramebuffer(int width, int height);
// The screen's pixels encoded as PNG into the file; false (logged) without a context or when
// the file cannot be written.
bool SaveScreenshot(const std::string& path);

} // namespace engine
