/*
 * Reads framebuffer pixels into a texture and saves the game screen as a PNG. SaveScreenshot makes
 * the screen the active target while it captures, then puts the caller's target back.
 */
#include "engine/render/Screenshot.h"

#include "engine/core/Log.h"
#include "engine/render/FileBytes.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderTexture.h"

namespace engine {

std::shared_ptr<Texture2D> CaptureFramebuffer(const Rect& area) {
    if (!GLContext::Current() || area.width < 1 || area.height < 1) return nullptr;
    auto picture =
        std::make_shared<Texture2D>(static_cast<int>(area.width), static_cast<int>(area.height), TextureFormat::RGB24);
    picture->ReadPixels(area, 0, 0);
    return picture;
}

bool SaveScreenshot(const std::string& path) {
    GLContext* context = GLContext::Current();
    if (!context) {
        EngineLog::Warning("No screenshot taken: no GL context");
        return false;
    }
    RenderTexture* previous = RenderTexture::active();
    RenderTexture::set_active(nullptr);
    Rect screen = ScreenArea();
    auto picture = CaptureFramebuffer(screen);
    // Restored before the result is checked, so a failed capture or write still leaves the earlier
    // target active.
    RenderTexture::set_active(previous);
    if (!picture || !WriteFileBytes(path, picture->EncodeToPNG())) return false;
    EngineLog::Info("Screenshot saved to " + path);
    return true;
}

} // namespace engine
