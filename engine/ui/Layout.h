#pragma once
// Automatic layout: elements report minimum, preferred and flexible sizes per axis (0 x,
// 1 y); layout groups place their children in a row, a column or a grid; a content size
// fitter sizes its own rectangle to what it holds.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/types/Enums.h"
#include "engine/ui/Graphic.h"

namespace engine {

class RectTransform;

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

// Fractions of the free space left of and below an anchor: (0, 1) for UpperLeft.
Vector2 AnchorFractions(TextAnchor anchor);

// Components that report sizes to the layout; a negative flexible size means none.
class LayoutSizeSource {
public:
    virtual ~LayoutSizeSource() = default;
    virtual float minSize(int) { return 0; }
    virtual float preferredSize(int axis) = 0;
    virtual float flexibleSize(int) { return -1; }
};

// Sizes set by hand for an object, over what its other components report; -1 leaves one.
class LayoutElement : public Behaviour {
public:
    bool ignoreLayout = false;
    float minWidth = -1, minHeight = -1;
    float preferredWidth = -1, preferredHeight = -1;
    float flexibleWidth = -1, flexibleHeight = -1;
};

namespace LayoutUtility {
float GetMinSize(const RectTransform& rect, int axis);
float GetPreferredSize(const RectTransform& rect, int axis);
float GetFlexibleSize(const RectTransform& rect, int axis);
inline float GetPreferredWidth(const RectTransform& rect) { return GetPreferredSize(rect, 0); }
inline float GetPreferredHeight(const RectTransform& rect) { return GetPreferredSize(rect, 1); }
} // namespace LayoutUtility

struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0;
    float horizontal() const { return left + right; }
    float vertical() const { return top + bottom; }
};

// Something the layout pass runs on an object, axis by axis, parents before children.
class LayoutController : public Behaviour {
public:
    virtual void SetLayout(int axis) = 0;

protected:
    void MarkForRebuild();
    void OnEnable() override { MarkForRebuild(); }
    void OnDisable() override { MarkForRebuild(); }
};

class LayoutGroup : public LayoutController, public LayoutSizeSource, public RectTransformListener {
public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    // Marks the layout when the laid-out children or their order changed (the canvas pass asks).
    void CheckChildren();
    void OnRectTransformDimensionsChange() override { MarkForRebuild(); }

protected:
    std::vector<RectTransform*> rectChildren() const;
    float innerSize(int axis) const;
    // Where content of that size starts along the axis, from the top left inside the padding.
    float StartOffset(int axis, float contentSize) const;
    float paddingStart(int axis) const { return axis == 0 ? padding.left : padding.top; }
    float paddingTotal(int axis) const { return axis == 0 ? padding.horizontal() : padding.vertical(); }
    static void SetChildAlongAxis(RectTransform& child, int axis, float position, float size);

private:
    std::vector<int> laidOutIds_; // instance ids of the children laid out at the last check
    bool childrenChecked_ = false;
};

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    bool childForceExpandWidth = true, childForceExpandHeight = true;
    bool childControlWidth = true, childControlHeight = true;

    float preferredSize(int axis) override;
    void SetLayout(int axis) override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}

private:
    float ChildSize(RectTransform& child, int axis) const;
    bool vertical_;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

class GridLayoutGroup : public LayoutGroup {
public:
    Vector2 cellSize{100, 100};
    Vector2 spacing;
    GridConstraint constraint = GridConstraint::Flexible;
    int constraintCount = 2;

    float preferredSize(int axis) override;
    void SetLayout(int axis) override;
    // Columns and rows for a number of cells at the current width.
    std::pair<int, int> GridShape(int cells) const;
};

enum class FitMode { Unconstrained, MinSize, PreferredSize };

class ContentSizeFitter : public LayoutController {
public:
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;
    void SetLayout(int axis) override;
};

} // namespace engine

ENGINE_ENUM(engine::TextAnchor, ENGINE_ENUM_VALUE(engine::TextAnchor, UpperLeft),
            ENGINE_ENUM_VALUE(engine::TextAnchor, UpperCenter), ENGINE_ENUM_VALUE(engine::TextAnchor, UpperRight),
            ENGINE_ENUM_VALUE(engine::TextAnchor, MiddleLeft), ENGINE_ENUM_VALUE(engine::TextAnchor, MiddleCenter),
            ENGINE_ENUM_VALUE(engine::TextAnchor, MiddleRight), ENGINE_ENUM_VALUE(engine::TextAnchor, LowerLeft),
            ENGINE_ENUM_VALUE(engine::TextAnchor, LowerCenter), ENGINE_ENUM_VALUE(engine::TextAnchor, LowerRight));
ENGINE_ENUM(engine::GridConstraint, ENGINE_ENUM_VALUE(engine::GridConstraint, Flexible),
            ENGINE_ENUM_VALUE(engine::GridConstraint, FixedColumnCount),
            ENGINE_ENUM_VALUE(engine::GridConstraint, FixedRowCount));
ENGINE_ENUM(engine::FitMode, ENGINE_ENUM_VALUE(engine::FitMode, Unconstrained),
            ENGINE_ENUM_VALUE(engine::FitMode, MinSize), ENGINE_ENUM_VALUE(engine::FitMode, PreferredSize));
