/*
 * Two capture paths share the JPEG writer and the file naming. Capture renders a camera into a
 * temporary texture of its own, while the two rectangle routines wait for the end of the frame and
 * hand over to SaveScreenRect, which reads the window's pixels. A failure to read or write is
 * thrown and caught within the same method, so the caller learns of it from the log or the
 * callback.
 */
#include "app/CaptureHelper.h"

#include <exception>
#include <filesystem>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Screen.h"
#include "engine/render/DrawList.h"
#include "engine/render/FileBytes.h"
#include "engine/render/GLContext.h"
#include "engine/render/RenderTexture.h"
#include "framework/EngineEventID.h"
#include "framework/EventSystem.h"
#include "framework/Format.h"
#include "framework/Log.h"
#include "resources/FilePath.h"
#include "resources/TypeNameHash.h"
#include "ui/UIMgr.h"
#include "ui/UIRoot.h"

namespace QX {

namespace {

// Reading pixels without a context gives a black picture: say so instead of saving it.
void RequireContext() {
    if (!engine::GLContext::Current()) throw std::runtime_error("Capture: no GL context, nothing to read");
}

void WriteJpeg(const engine::Texture2D& picture, const std::string& path) {
    if (!engine::WriteFileBytes(path, picture.EncodeToJPG())) throw std::runtime_error("Capture: cannot write " + path);
}

} // namespace

const std::string& CaptureHelper::persistentDataPath4Capture() {
    // The initialiser of the static runs once, so the folder is made on the first call and the
    // path stays fixed afterwards. If the folder cannot be made, that is logged and the path is
    // returned all the same.
    static const std::string folder = [] {
        std::string path = FilePath::persistentDataPath() + "/Capture/";
        std::error_code error;
        std::filesystem::create_directories(path, error);
        if (error) Log::e("Cannot make the capture folder " + path + ": " + error.message());
        return path;
    }();
    return folder;
}

std::string CaptureHelper::SavePathOf(const std::string& text) {
    return Format("{0}{1}", persistentDataPath4Capture(), TypeNameHash(text) + ".jpg");
}

std::string CaptureHelper::GetTextureSavePath(const engine::Camera& camera) {
    // The frame number gives captures of one camera in different frames different texts to hash.
    // The prefix overload has no such part.
    return SavePathOf(
        Format("{0}{1}{2}", camera.gameObject().name(), engine::Time::frameCount(), engine::Paths::applicationId()));
}

std::string CaptureHelper::GetTextureSavePath(std::string_view prefixName) {
    return SavePathOf(Format("{0}{1}", std::string(prefixName), engine::Paths::applicationId()));
}

engine::Routine CaptureHelper::Capture(engine::Ref<engine::Camera> camera, bool autoSave, CaptureListener listener) {
    co_await engine::WaitForEndOfFrame{};
    // The reference is resolved only after the wait, since the camera may be destroyed during it.
    // The listener is not called in that case.
    engine::Camera* seeing = camera.get();
    if (!seeing) co_return;
    try {
        RequireContext();
        const int width = engine::Screen::width(), height = engine::Screen::height();
        std::shared_ptr<engine::RenderTexture> target = engine::RenderTexture::GetTemporary(width, height, 24);
        // Two things are switched and so remembered: Render draws into the camera's own target,
        // while ReadPixels reads from the active texture.
        std::shared_ptr<engine::RenderTexture> previousTarget = seeing->targetTexture();
        engine::RenderTexture* previousActive = engine::RenderTexture::active();
        seeing->set_targetTexture(target);
        seeing->Render();
        engine::RenderTexture::set_active(target.get());
        auto picture = std::make_shared<engine::Texture2D>(width, height, engine::TextureFormat::RGB24);
        picture->ReadPixels(engine::Rect(0, 0, static_cast<float>(width), static_cast<float>(height)), 0, 0);
        picture->Apply();
        // The earlier targets go back before the temporary texture is released, so that neither
        // the camera nor the active slot still refers to it.
        seeing->set_targetTexture(previousTarget);
        engine::RenderTexture::set_active(previousActive);
        engine::RenderTexture::ReleaseTemporary(target);

        std::string path;
        if (autoSave) {
            path = GetTextureSavePath(*seeing);
            WriteJpeg(*picture, path);
            Log::i("Success Save Capture to:" + path);
        }
        // The path is still empty here when autoSave is off. A failed write throws past this line,
        // so with autoSave on the listener only gets a picture that was saved.
        if (listener) listener(picture, path);
    } catch (const std::exception& error) {
        Log::e(error);
    }
}

engine::Camera* CaptureHelper::UICamera() {
    UIMgr* panels = UIMgr::S();
    UIRoot* root = panels ? panels->uiRoot() : nullptr;
    return root ? root->uiCamera() : nullptr;
}

engine::Routine CaptureHelper::CaptureAsUITransform(std::string prefixName, const engine::Transform& leftBottom,
                                                    const engine::Transform& topRight, CaptureCallback callBack,
                                                    bool sendEvent) {
    const engine::Camera* uiCamera = UICamera();
    if (!uiCamera) {
        Log::e("Capture: no UI camera to place " + prefixName + " by");
        if (callBack) callBack(false, std::string());
        co_return;
    }
    // The transforms come in by reference and are read only before the wait, so they may be gone
    // by the end of the frame. The prefix is needed after it and is therefore held by value.
    const engine::Vector3 low = uiCamera->WorldToScreenPoint(leftBottom.position());
    const engine::Vector3 high = uiCamera->WorldToScreenPoint(topRight.position());
    // The casts cut toward zero, and the size is cut separately from the corner: x from 10.6 to
    // 50.2 gives capX 10 and width 39. Corners passed the wrong way round give a size below 1,
    // which SaveScreenRect refuses.
    const int capX = static_cast<int>(low.x), capY = static_cast<int>(low.y);
    const int width = static_cast<int>(high.x - low.x), height = static_cast<int>(high.y - low.y);
    if (sendEvent) EventSystem::S().Send(EngineEventID::OnShareCaptureBegin);
    co_await engine::WaitForEndOfFrame{};
    SaveScreenRect(prefixName, capX, capY, width, height, callBack, sendEvent);
}

engine::Routine CaptureHelper::CaptureScreenTexture(std::string prefixName, int capX, int capY, int width, int height,
                                                    CaptureCallback callBack, bool sendEvent) {
    co_await engine::WaitForEndOfFrame{};
    SaveScreenRect(prefixName, capX, capY, width, height, callBack, sendEvent);
}

void CaptureHelper::SaveScreenRect(const std::string& prefixName, int capX, int capY, int width, int height,
                                   const CaptureCallback& callBack, bool sendEvent) {
    // A screen that hid itself for the picture shows again on failure too.
    bool endSent = false;
    // Sends the end event at most once. When the write fails, the event is already out by the time
    // the catch block calls this again, and endSent stops a second one.
    const auto sendEnd = [&] {
        if (!sendEvent || endSent) return;
        endSent = true;
        EventSystem::S().Send(EngineEventID::OnShareCaptureEnd);
    };
    try {
        RequireContext();
        if (width < 1 || height < 1)
            throw std::invalid_argument(Format("Capture: no pixels in a {0} x {1} rectangle", width, height));
        engine::Texture2D picture(width, height, engine::TextureFormat::RGB24, true);
        engine::RenderTexture* previousActive = engine::RenderTexture::active();
        // With no render texture active, ReadPixels takes the window's own pixels.
        engine::RenderTexture::set_active(nullptr);
        // Screen points count from the game view's corner, which may sit inside the window.
        const engine::Rect screen = engine::ScreenArea();
        // With the game view at x 100 in the window, a capX of 20 reads from x 120.
        picture.ReadPixels(engine::Rect(screen.x + static_cast<float>(capX), screen.y + static_cast<float>(capY),
                                        static_cast<float>(width), static_cast<float>(height)),
                           0, 0);
        engine::RenderTexture::set_active(previousActive);
        picture.Apply();
        // Sent before the encoding and the write, so a screen that hid itself need not wait for
        // the file.
        sendEnd();
        const std::string path = GetTextureSavePath(prefixName);
        WriteJpeg(picture, path);
        if (callBack) callBack(true, path);
    } catch (const std::exception& error) {
        Log::e(error);
        sendEnd();
        if (callBack) callBack(false, std::string());
    }
}

} // namespace QX
