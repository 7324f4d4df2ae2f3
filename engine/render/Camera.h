#pragma once
// The Camera component: how a transform sees the scene (projection, viewport, clear, layers
// it draws, order among cameras, optional target texture), the conversions between world,
// viewport and screen points, and on-demand rendering.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/CameraView.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderTexture.h"

namespace engine {

class Camera;

// A behaviour on a camera's object that post-processes what the camera drew: it reads
// `source` and draws the result into `destination` (null: the screen).
class ImageEffect : public MonoBehaviour {
public:
    virtual void OnRenderImage(const std::shared_ptr<RenderTexture>& source, RenderTexture* destination) = 0;
};

class Camera : public Behaviour {
public:
    ~Camera() override;
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    Color backgroundColor{0.19f, 0.3f, 0.47f, 0};
    int cullingMask = -1; // bit n draws layer n
    float depth = 0;      // cameras draw from the lowest depth up
    bool orthographic = false;
    float fieldOfView = 60;
    float orthographicSize = 5;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    Rect rect{0, 0, 1, 1};

    const std::shared_ptr<RenderTexture>& targetTexture() const { return target_; }
    void set_targetTexture(std::shared_ptr<RenderTexture> target) { target_ = std::move(target); }
    float aspect() const { return View().aspect(); }
    void set_aspect(float aspect) { aspectOverride_ = aspect; }
    // Back to following the pixel rectangle of the screen or the target texture.
    void ResetAspect() { aspectOverride_ = 0; }
    int pixelWidth() const { return static_cast<int>(View().pixelRect().width); }
    int pixelHeight() const { return static_cast<int>(View().pixelRect().height); }
    Rect pixelRect() const { return View().pixelRect(); }

    // Where the camera stands now, sized for its target.
    CameraView View() const;
    Vector3 WorldToViewportPoint(Vector3 p) const { return View().WorldToViewportPoint(p); }
    Vector3 ViewportToWorldPoint(Vector3 p) const { return View().ViewportToWorldPoint(p); }
    Vector3 WorldToScreenPoint(Vector3 p) const { return View().WorldToScreenPoint(p); }
    Vector3 ScreenToWorldPoint(Vector3 p) const { return View().ScreenToWorldPoint(p); }
    Vector3 ScreenToViewportPoint(Vector3 p) const { return View().ScreenToViewportPoint(p); }
    Vector3 ViewportToScreenPoint(Vector3 p) const { return View().ViewportToScreenPoint(p); }
    Ray ScreenPointToRay(Vector3 p) const { return View().ScreenPointToRay(p); }
    Ray ViewportPointToRay(Vector3 p) const { return View().ViewportPointToRay(p); }
    bool DrawsLayer(int layer) const { return layer >= 0 && layer < 32 && (cullingMask >> layer & 1) != 0; }

    // Draws the camera's view now, into its target texture or the screen; nothing without a
    // GL context.
    void Render();

    // The first enabled camera tagged "MainCamera", or null.
    static Camera* main();
    // Enabled cameras on active objects, by depth (then in the order they were enabled).
    static std::vector<Camera*> allCameras();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<RenderTexture> target_;
    float aspectOverride_ = 0;
};

} // namespace engine
