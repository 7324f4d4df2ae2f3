#pragma once
// Pictures of what has been drawn to the screen (or to the active render texture).
#include <memory>
#include <string>

#include "engine/render/Texture.h"

namespace engine {

// A rectangle of the current read framebuffer as an opaque texture; null without a context.
std::shared_ptr<Texture2D> CaptureFramebuffer(const Rect& area);
// The game screen's pixels (the letterboxed area of the window) encoded as PNG into the file;
// false (logged) without a context or when the file cannot be written.
bool SaveScreenshot(const std::string& path);

} // namespace engine
