#pragma once
// Pictures of the screen for sharing: a camera's whole view, or a screen rectangle, encoded as
// JPEG into the "Capture" folder of the persistent data folder. Each capture is a routine for
// the caller to start on one of its components: pixels can only be read once the frame has
// been drawn, so it waits for the end of the frame.
//
//   engine::StartCoroutine(*this, CaptureHelper::CaptureScreenTexture("share", 0, 0, w, h, done, true));
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/routine/Routine.h"
#include "framework/Run.h"

namespace QX {

class CaptureHelper {
public:
    // The picture and the file it was saved to (empty when not saved).
    using CaptureListener = Run<std::shared_ptr<engine::Texture2D>, std::string>;
    // Success and the file written.
    using CaptureCallback = Run<bool, std::string>;

    // The persistent data folder followed by "/Capture/", made on first use.
    static const std::string& persistentDataPath4Capture();

    // Renders the camera once into a screen-sized texture at the end of the frame; saves it
    // when autoSave is set and hands it to the listener. A camera gone by then ends it quietly.
    static engine::Routine Capture(engine::Ref<engine::Camera> camera, bool autoSave, CaptureListener listener);
    // The screen rectangle between where the UI root's camera sees the two transforms. With
    // sendEvent, OnShareCaptureBegin goes out at once and OnShareCaptureEnd once the pixels
    // are read, or once the capture has failed. Without a UI camera the callback hears of
    // the failure at once.
    static engine::Routine CaptureAsUITransform(std::string prefixName, const engine::Transform& leftBottom,
                                                const engine::Transform& topRight, CaptureCallback callBack,
                                                bool sendEvent);
    // The UI root's camera, or none.
    static engine::Camera* UICamera();
    // The width x height screen rectangle whose lower left corner is (capX, capY).
    static engine::Routine CaptureScreenTexture(std::string prefixName, int capX, int capY, int width, int height,
                                                CaptureCallback callBack, bool sendEvent);

    // The file for a camera's capture: named from the camera, the frame number and the
    // application id.
    static std::string GetTextureSavePath(const engine::Camera& camera);
    // The file for a prefix: the same prefix always names the same file.
    static std::string GetTextureSavePath(std::string_view prefixName);

private:
    static void SaveScreenRect(const std::string& prefixName, int capX, int capY, int width, int height,
                               const CaptureCallback& callBack, bool sendEvent);
    static std::string SavePathOf(const std::string& text);
};

} // namespace QX
