/*
 * Does the projection arithmetic of a camera from plain values, with no GL calls. Screen
 * conversions go through the viewport form, and everything that needs an aspect takes it from the
 * override or the pixel rectangle.
 */
#include "engine/render/CameraView.h"

#include <cmath>

namespace engine {

Rect CameraView::pixelRect() const {
    float w = static_cast<float>(targetWidth), h = static_cast<float>(targetHeight);
    // The edges are clamped, not the size: x 0.5 with width 0.8 ends at 1, so a 1000 pixel target
    // gives 500 pixels.
    float x0 = Clamp01(rect.x) * w, y0 = Clamp01(rect.y) * h;
    float x1 = Clamp01(rect.xMax()) * w, y1 = Clamp01(rect.yMax()) * h;
    // At least one pixel each way, so aspect() and ScreenToViewportPoint never divide by zero.
    return {x0, y0, std::max(x1 - x0, 1.f), std::max(y1 - y0, 1.f)};
}

float CameraView::aspect() const {
    if (aspectOverride > 0) return aspectOverride;
    Rect p = pixelRect();
    return p.width / p.height;
}

Matrix4x4 CameraView::worldToCameraMatrix() const {
    // Unit scale, so scaling the camera's object does not change the view.
    return Matrix4x4::TRS(position, rotation, Vector3::one()).Inverse();
}

Matrix4x4 CameraView::projectionMatrix() const {
    if (orthographic) {
        float h = orthographicSize, w = h * aspect();
        return Matrix4x4::Ortho(-w, w, -h, h, nearClipPlane, farClipPlane);
    }
    return Matrix4x4::Perspective(fieldOfView, aspect(), nearClipPlane, farClipPlane);
}

Vector3 CameraView::WorldToViewportPoint(Vector3 world) const {
    Vector3 view = worldToCameraMatrix().MultiplyPoint3x4(world);
    Vector4 clip = projectionMatrix() * Vector4(view, 1);
    // Points level with a perspective camera have w near 0; the bound keeps the division finite.
    float w = std::fabs(clip.w) > 1e-7f ? clip.w : 1e-7f;
    return {clip.x / w * 0.5f + 0.5f, clip.y / w * 0.5f + 0.5f, view.z};
}

Vector3 CameraView::ViewportToWorldPoint(Vector3 viewport) const {
    float nx = viewport.x * 2 - 1, ny = viewport.y * 2 - 1;
    // In perspective the view widens with depth: 60 degrees at depth 10 gives 10 * tan(30), about
    // 5.77.
    float halfHeight = orthographic ? orthographicSize : viewport.z * std::tan(fieldOfView * kDeg2Rad * 0.5f);
    Vector3 view{nx * halfHeight * aspect(), ny * halfHeight, viewport.z};
    return position + rotation * view;
}

Vector3 CameraView::ViewportToScreenPoint(Vector3 viewport) const {
    Rect p = pixelRect();
    return {p.x + viewport.x * p.width, p.y + viewport.y * p.height, viewport.z};
}

Vector3 CameraView::ScreenToViewportPoint(Vector3 screen) const {
    Rect p = pixelRect();
    return {(screen.x - p.x) / p.width, (screen.y - p.y) / p.height, screen.z};
}

Ray CameraView::ViewportPointToRay(Vector3 viewport) const {
    // Two points one unit of depth apart give the direction for both projections; orthographic
    // rays come out parallel.
    Vector3 nearPoint = ViewportToWorldPoint({viewport.x, viewport.y, nearClipPlane});
    Vector3 farPoint = ViewportToWorldPoint({viewport.x, viewport.y, nearClipPlane + 1});
    return {nearPoint, (farPoint - nearPoint).Normalized()};
}

} // namespace engine
