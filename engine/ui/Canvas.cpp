/*
 * Keeps enabled canvases listed in the UI registry and derives each one's root, scale and screen
 * size from the hierarchy. Nothing derived is cached: every query climbs the parents again, so
 * reparenting or disabling a canvas takes effect at the next call. The canvas pass uses
 * TakeSettingsChange to notice edited fields, and PlaceRoot to turn screen size and scaler factor
 * into the root's rectangle and transform.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/core/ComponentList.h"
#include "engine/core/GameObject.h"
#include "engine/types/TypeRegistry.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasPass.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIRegistry.h"

namespace engine {

ENGINE_CLASS(engine::Canvas, engine::Behaviour) {
    c.Field("renderMode", &Canvas::renderMode);
    c.Field("planeDistance", &Canvas::planeDistance);
    c.Field("overrideSorting", &Canvas::overrideSorting);
    c.Property("sortingOrder", &Canvas::sortingOrder, &Canvas::set_sortingOrder);
    c.Field("worldCamera", &Canvas::worldCamera);
}

ENGINE_CLASS(engine::CanvasScaler, engine::Behaviour) {
    c.Field("uiScaleMode", &CanvasScaler::uiScaleMode);
    c.Field("referenceResolution", &CanvasScaler::referenceResolution);
    c.Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight);
    c.Field("scaleFactor", &CanvasScaler::scaleFactor);
}

// The object itself is tried first. Disabled canvases are passed over, and the first enabled one
// on an object wins.
Canvas* CanvasOf(const GameObject& object) {
    for (const GameObject* o = &object; o;) {
        Canvas* found = nullptr;
        o->ForEachComponent<Canvas>([&](Canvas& canvas) {
            if (!found && canvas.enabled()) found = &canvas;
        });
        if (found) return found;
        Transform* parent = o->transform().parent();
        o = parent ? &parent->gameObject() : nullptr;
    }
    return nullptr;
}

Canvas::~Canvas() {
    if (UIRegistry* registry = UIRegistry::Find()) RemoveFrom(registry->canvases, this);
}

void Canvas::OnEnable() { AddOnce(UIRegistry::Get().canvases, this); }

void Canvas::OnDisable() {
    if (UIRegistry* registry = UIRegistry::Find()) RemoveFrom(registry->canvases, this);
}

namespace {

Canvas* ParentCanvas(const Canvas& canvas) {
    // Starting at the parent keeps a canvas from finding itself, which would make sortingOrder and
    // rootCanvas run forever.
    Transform* parent = canvas.transform().parent();
    return parent ? CanvasOf(parent->gameObject()) : nullptr;
}

} // namespace

int Canvas::sortingOrder() const {
    // Climbs until a canvas overrides or has no parent: a plain child set to 5 under a root set to
    // 2 reports 2.
    Canvas* parent = overrideSorting ? nullptr : ParentCanvas(*this);
    return parent ? parent->sortingOrder() : sortingOrder_;
}

Camera* Canvas::renderCamera() const {
    return renderMode == RenderMode::ScreenSpaceCamera ? worldCamera.get() : nullptr;
}

bool Canvas::isRootCanvas() const { return ParentCanvas(*this) == nullptr; }

Canvas& Canvas::rootCanvas() {
    Canvas* canvas = this;
    while (Canvas* parent = ParentCanvas(*canvas)) canvas = parent;
    return *canvas;
}

namespace {

Vector2 ScreenSizeOfRoot(const Canvas& root) {
    if (Camera* camera = root.renderCamera()) return camera->pixelRect().size();
    return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

float ScaleOfRoot(const Canvas& root) {
    CanvasScaler* scaler = root.gameObject().GetComponent<CanvasScaler>();
    return scaler && scaler->enabled() ? scaler->ScaleFor(ScreenSizeOfRoot(root)) : 1.f;
}

} // namespace

Vector2 Canvas::screenSize() const { return ScreenSizeOfRoot(const_cast<Canvas*>(this)->rootCanvas()); }

float Canvas::scaleFactor() const { return ScaleOfRoot(const_cast<Canvas*>(this)->rootCanvas()); }

bool Canvas::TakeSettingsChange() {
    const Camera* camera = renderCamera();
    // Holds the canvas's own sortingOrder_, not the inherited one. The first call returns true,
    // since the empty optional equals no settings.
    DrawnSettings now{renderMode,    camera,          camera ? camera->cullingMask : 0,
                      planeDistance, overrideSorting, sortingOrder_};
    if (drawnSettings_ == now) return false;
    drawnSettings_ = now;
    return true;
}

void Canvas::PlaceRoot() {
    RectTransform& rect = EnsureRectTransform(gameObject());
    Vector2 screen = ScreenSizeOfRoot(*this);
    float scale = ScaleOfRoot(*this);
    // A zero or negative scale would break the division below.
    if (scale <= 0) scale = 1;
    rect.set_anchorMin({0, 0});
    rect.set_anchorMax({0, 0});
    rect.set_pivot({0.5f, 0.5f});
    // With both anchors on one point, sizeDelta is the size itself: 1080x1920 pixels at scale 1.5
    // gives 720x1280 units.
    rect.set_sizeDelta(screen / scale);
    Transform& t = transform();
    if (Camera* camera = renderCamera()) {
        CameraView view = camera->View();
        // Height of the camera's view at the plane. An orthographicSize of 5 on 1000 pixels gives
        // 0.01 units per pixel.
        float height = view.orthographic ? 2 * view.orthographicSize
                                         : 2 * planeDistance * std::tan(view.fieldOfView * 0.5f * kDeg2Rad);
        float unitsPerPixel = screen.y > 0 ? height / screen.y : 1;
        t.set_position(view.position + view.forward() * planeDistance);
        t.set_rotation(view.rotation);
        t.set_localScale(Vector3::one() * (unitsPerPixel * scale));
    } else {
        // The pivot is the centre, so this puts the lower left corner at the world origin.
        t.set_position({screen.x / 2, screen.y / 2, 0});
        t.set_rotation(Quaternion::identity());
        t.set_localScale(Vector3::one() * scale);
    }
}

void Canvas::ForceUpdateCanvases() { CanvasPass::Run(); }

float CanvasScaler::ScaleFor(Vector2 screen) const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor;
    // Keeps zero and negative sizes out of the divisions and logarithms.
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1;
    float byWidth = std::log2(screen.x / referenceResolution.x);
    float byHeight = std::log2(screen.y / referenceResolution.y);
    // Blending logarithms lets opposite ratios cancel: width ratio 2 and height ratio 0.5 matched
    // at 0.5 give 1, not 1.25.
    return std::exp2(byWidth + (byHeight - byWidth) * Clamp01(matchWidthOrHeight));
}

} // namespace engine
