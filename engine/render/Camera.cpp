#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/render/RenderPipeline.h"
#include "engine/types/TypeRegistry.h"

namespace engine {
namespace {

std::vector<Camera*>& Enabled() {
    static std::vector<Camera*> cameras;
    return cameras;
}

} // namespace

void Camera::OnEnable() { Enabled().push_back(this); }

void Camera::OnDisable() {
    auto& list = Enabled();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

CameraView Camera::View() const {
    CameraView v;
    v.position = transform().position();
    v.rotation = transform().rotation();
    v.orthographic = orthographic;
    v.fieldOfView = fieldOfView;
    v.orthographicSize = orthographicSize;
    v.nearClipPlane = nearClipPlane;
    v.farClipPlane = farClipPlane;
    v.rect = rect;
    v.aspectOverride = aspectOverride_;
    if (target_) {
        v.targetWidth = target_->width();
        v.targetHeight = target_->height();
    } else {
        v.targetWidth = Screen::width();
        v.targetHeight = Screen::height();
    }
    return v;
}

void Camera::Render() { RenderPipeline::RenderCamera(*this); }

Camera* Camera::main() {
    for (Camera* camera : Enabled()) {
        if (camera->CompareTag("MainCamera")) return camera;
    }
    return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> cameras = Enabled();
    std::stable_sort(cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    return cameras;
}

} // namespace engine

ENGINE_CLASS(engine::Camera, engine::Behaviour) {
    c.Field("clearFlags", &engine::Camera::clearFlags);
    c.Field("backgroundColor", &engine::Camera::backgroundColor);
    c.Field("cullingMask", &engine::Camera::cullingMask);
    c.Field("depth", &engine::Camera::depth);
    c.Field("orthographic", &engine::Camera::orthographic);
    c.Field("fieldOfView", &engine::Camera::fieldOfView);
    c.Field("orthographicSize", &engine::Camera::orthographicSize);
    c.Field("nearClipPlane", &engine::Camera::nearClipPlane);
    c.Field("farClipPlane", &engine::Camera::farClipPlane);
    c.Field("rect", &engine::Camera::rect);
}
ENGINE_CLASS(engine::ImageEffect, engine::MonoBehaviour) {}
