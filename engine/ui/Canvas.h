#pragma once
// A canvas draws the graphics below it. A root canvas covers the screen (overlay: world
// units are screen pixels) or stands in front of a camera; a nested canvas draws inline with
// its parent unless it overrides the sorting order. A canvas scaler on a root canvas scales
// its layout from a reference resolution to the screen.
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/types/Enums.h"

namespace engine {

class Camera;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera };

class Canvas : public Behaviour {
public:
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> worldCamera;
    float planeDistance = 100;
    bool overrideSorting = false;

    int sortingOrder() const;
    void set_sortingOrder(int order) { sortingOrder_ = order; }
    // The camera a camera-space canvas is drawn by; null for an overlay (or a camera-space
    // canvas whose camera is gone, which is drawn as an overlay).
    Camera* renderCamera() const;

    bool isRootCanvas() const;
    Canvas& rootCanvas();
    // The canvas's scale from canvas units to screen pixels (its root's scaler).
    float scaleFactor() const;
    // Size of the screen the root canvas covers, in pixels.
    Vector2 screenSize() const;

    // Places and sizes a root canvas for the screen.
    void PlaceRoot();
    // Runs the canvas pass now: layout, meshes and drawing order of every canvas.
    static void ForceUpdateCanvases();

    // True once after a setting that changes how the canvas is drawn (render mode, camera
    // and its culling mask, plane distance, sorting) differs from the last call; the canvas
    // pass asks every frame, as the fields are written directly.
    bool TakeSettingsChange();

    ~Canvas() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct DrawnSettings {
        RenderMode renderMode;
        const Camera* camera;
        int cullingMask;
        float planeDistance;
        bool overrideSorting;
        int sortingOrder;
        bool operator==(const DrawnSettings&) const = default;
    };

    int sortingOrder_ = 0;
    std::optional<DrawnSettings> drawnSettings_;
};

enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

class CanvasScaler : public Behaviour {
public:
    ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
    Vector2 referenceResolution{720, 1280};
    // 0 follows the width, 1 the height, between them a blend on a log scale.
    float matchWidthOrHeight = 0;
    float scaleFactor = 1; // ConstantPixelSize

    float ScaleFor(Vector2 screen) const;
};

// The nearest enabled canvas on the object or above it.
Canvas* CanvasOf(const GameObject& object);

} // namespace engine

ENGINE_ENUM(engine::RenderMode, ENGINE_ENUM_VALUE(engine::RenderMode, ScreenSpaceOverlay),
            ENGINE_ENUM_VALUE(engine::RenderMode, ScreenSpaceCamera));
ENGINE_ENUM(engine::ScaleMode, ENGINE_ENUM_VALUE(engine::ScaleMode, ConstantPixelSize),
            ENGINE_ENUM_VALUE(engine::ScaleMode, ScaleWithScreenSize));
