#pragma once
// Where a camera stands and how it projects, with the conversions between world, viewport
// (0..1 from the lower left of the camera's rectangle) and screen pixels. Depth in viewport
// and screen points is the distance along the camera's forward axis.
#include "engine/core/Math.h"

namespace engine {

struct Ray {
    Vector3 origin;
    Vector3 direction;
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

struct CameraView {
    Vector3 position;
    Quaternion rotation;
    bool orthographic = false;
    float fieldOfView = 60;     // vertical, degrees
    float orthographicSize = 5; // half the view's height in world units
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    Rect rect{0, 0, 1, 1}; // normalised viewport on the target
    int targetWidth = 1;   // pixels of the screen or of the target texture
    int targetHeight = 1;
    float aspectOverride = 0; // 0 follows the pixel rectangle

    Rect pixelRect() const;
    float aspect() const;
    Vector3 forward() const { return rotation * Vector3::forward(); }
    Matrix4x4 worldToCameraMatrix() const;
    Matrix4x4 projectionMatrix() const;

    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 WorldToScreenPoint(Vector3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }
    Vector3 ScreenToWorldPoint(Vector3 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Ray ViewportPointToRay(Vector3 viewport) const;
    Ray ScreenPointToRay(Vector3 screen) const { return ViewportPointToRay(ScreenToViewportPoint(screen)); }
};

} // namespace engine
