#include "engine/render/Screenshot.h"

#include "engine/core/Log.h"
#include "engine/render/FileBytes.h"
#include "engine/render/RenderTexture.h"

namespace engine {

std::shared_ptr<Texture2D> CaptureFramebuffer(int width, int height) {
    if (!GLContext::Current() || width <= 0 || height <= 0) return nullptr;
    auto picture = std::make_shared<Texture2D>(width, height, TextureFormat::RGB24);
    picture->ReadPixels(Rect(0, 0, static_cast<float>(width), static_cast<float>(height)), 0, 0);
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
    auto picture = CaptureFramebuffer(context->DrawableWidth(), context->DrawableHeight());
    RenderTexture::set_active(previous);
    if (!picture || !WriteFileBytes(path, picture->EncodeToPNG())) return false;
    EngineLog::Info("Screenshot saved to " + path);
    return true;
}

} // namespace engine
