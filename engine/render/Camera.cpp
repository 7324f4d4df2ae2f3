/*
 * Keeps enabled cameras in the shared RenderRegistry and turns a camera's fields, transform and
 * target into a CameraView, on which the projections and point conversions rest. Enabling adds a
 * camera to the registry; disabling or destroying removes it. The camera lookups read that same
 * list, so they see enabled cameras only.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/RenderRegistry.h"
#include "engine/types/TypeRegistry.h"

namespace engine {
// Removes the camera here as well, so the registry keeps no pointer to a destroyed one. The
// registry itself may already be gone, hence the check.
Camera::~Camera() {
    if (RenderRegistry* registry = RenderRegistry::Find()) RemoveFrom(registry->cameras, this);
}

void Camera::OnEnable() { AddOnce(RenderRegistry::Find()->cameras, this); }

void Camera::OnDisable() {
    if (RenderRegistry* registry = RenderRegistry::Find()) RemoveFrom(registry->cameras, this);
}

// A snapshot: later changes to the camera do not reach a view already taken.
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
    // Zero lets the view work out its aspect from the pixel rectangle.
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
    RenderRegistry* registry = RenderRegistry::Find();
    if (!registry) return nullptr;
    for (Camera* camera : registry->cameras) {
        if (camera->CompareTag("MainCamera")) return camera;
    }
    return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
    RenderRegistry* registry = RenderRegistry::Find();
    // Sorting a copy keeps the registry in enabling order, which main() relies on to pick the
    // first match.
    std::vector<Camera*> cameras = registry ? registry->cameras : std::vector<Camera*>();
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    return cameras;
}

} // namespace engine

// The target texture and the aspect override are not registered here.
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
