#pragma once
// The base of the controls: interactable or not, hovered and pressed states shown by a
// colour tint on the target graphic or by scaling the control while it is pressed.
#include "engine/core/Component.h"
#include "engine/types/Enums.h"
#include "engine/ui/EventData.h"
#include "engine/ui/Graphic.h"

namespace engine {

class RectTransform;

enum class Transition { None, ColorTint, Scale };

struct ColorBlock {
    Color normalColor = Color::white();
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
};

class Selectable : public Behaviour,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler {
public:
    Transition transition = Transition::ColorTint;
    ColorBlock colors;
    float pressedScale = 0.95f;

    bool interactable() const { return interactable_; }
    void set_interactable(bool on);
    bool IsInteractable() const { return interactable_ && isActiveAndEnabled(); }
    // The graphic the tint goes to: the one set, else the graphic on the control's object.
    Graphic* targetGraphic() const;
    void set_targetGraphic(Graphic* graphic) {
        targetGraphic_ = graphic;
        UpdateVisuals();
    }
    bool isPressed() const { return pressed_; }

    void OnPointerEnter(PointerEventData&) override;
    void OnPointerExit(PointerEventData&) override;
    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;

protected:
    void OnEnable() override { UpdateVisuals(); }
    void OnDisable() override;
    void UpdateVisuals();

private:
    bool interactable_ = true;
    bool hovered_ = false;
    bool pressed_ = false;
    bool scaled_ = false;
    Vector3 unpressedScale_;
    Ref<Graphic> targetGraphic_;
};

// Sliders and scrollbars run along an axis, either way.
enum class SlideDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };
int SlideAxis(SlideDirection d);
bool SlideReversed(SlideDirection d);
// Anchors a rectangle over the span [from, to] (fractions) of its parent along the slide.
void SetAnchorSpan(RectTransform& rect, SlideDirection d, float from, float to);
// The fraction along the slide of a screen point over an area; false when it misses the plane.
bool SlideFraction(const RectTransform& area, SlideDirection d, Vector2 screenPoint, const CameraView* camera,
                   float& fraction);

} // namespace engine

ENGINE_ENUM(engine::Transition, ENGINE_ENUM_VALUE(engine::Transition, None),
            ENGINE_ENUM_VALUE(engine::Transition, ColorTint), ENGINE_ENUM_VALUE(engine::Transition, Scale));
ENGINE_ENUM(engine::SlideDirection, ENGINE_ENUM_VALUE(engine::SlideDirection, LeftToRight),
            ENGINE_ENUM_VALUE(engine::SlideDirection, RightToLeft),
            ENGINE_ENUM_VALUE(engine::SlideDirection, BottomToTop),
            ENGINE_ENUM_VALUE(engine::SlideDirection, TopToBottom));
