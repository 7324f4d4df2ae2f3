#pragma once
// Clipping to a rectangle: what is drawn below a RectMask2D is cut to its rectangle, and
// pointer hits outside it are refused. Mask does the same and can hide the graphic on its
// own object while keeping its hits.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

struct CameraView;

class RectMask2D : public Behaviour {
public:
    bool IsRaycastLocationValid(Vector2 screenPoint, const CameraView* camera) const;
    // The rectangle in world x and y that drawings below it are cut to.
    Rect WorldClipRect() const;
};

class Mask : public RectMask2D {
public:
    bool showMaskGraphic() const { return showMaskGraphic_; }
    void set_showMaskGraphic(bool show);

private:
    bool showMaskGraphic_ = true;
};

} // namespace engine
