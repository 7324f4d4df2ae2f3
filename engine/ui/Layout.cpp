/*
 * Measures interface elements and places them, one axis at a time. The LayoutUtility functions
 * combine hand-set sizes with those that components report; groups and the fitter read them in
 * SetLayout and write the results into RectTransforms. Groups also report a preferred size
 * themselves, so nested groups are measured from the inside out while being placed from the
 * outside in. Width has to be laid out before height, because a flexible grid works out its rows
 * from the current width. Changes don't lay anything out directly: they go through MarkForRebuild,
 * which queues a root with the LayoutRebuilder.
 */
#include "engine/ui/Layout.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/types/TypeRegistry.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace engine {

ENGINE_CLASS(engine::LayoutElement, engine::Behaviour) {
    c.Field("ignoreLayout", &LayoutElement::ignoreLayout);
    c.Field("minWidth", &LayoutElement::minWidth);
    c.Field("minHeight", &LayoutElement::minHeight);
    c.Field("preferredWidth", &LayoutElement::preferredWidth);
    c.Field("preferredHeight", &LayoutElement::preferredHeight);
    c.Field("flexibleWidth", &LayoutElement::flexibleWidth);
    c.Field("flexibleHeight", &LayoutElement::flexibleHeight);
}
ENGINE_CLASS(engine::LayoutController, engine::Behaviour) {}
ENGINE_CLASS(engine::LayoutGroup, engine::LayoutController) { c.Field("childAlignment", &LayoutGroup::childAlignment); }
ENGINE_CLASS(engine::HorizontalOrVerticalLayoutGroup, engine::LayoutGroup) {
    c.Field("spacing", &HorizontalOrVerticalLayoutGroup::spacing);
    c.Field("childForceExpandWidth", &HorizontalOrVerticalLayoutGroup::childForceExpandWidth);
    c.Field("childForceExpandHeight", &HorizontalOrVerticalLayoutGroup::childForceExpandHeight);
    c.Field("childControlWidth", &HorizontalOrVerticalLayoutGroup::childControlWidth);
    c.Field("childControlHeight", &HorizontalOrVerticalLayoutGroup::childControlHeight);
}
ENGINE_CLASS(engine::HorizontalLayoutGroup, engine::HorizontalOrVerticalLayoutGroup) {}
ENGINE_CLASS(engine::VerticalLayoutGroup, engine::HorizontalOrVerticalLayoutGroup) {}
ENGINE_CLASS(engine::GridLayoutGroup, engine::LayoutGroup) {
    c.Field("cellSize", &GridLayoutGroup::cellSize);
    c.Field("spacing", &GridLayoutGroup::spacing);
    c.Field("constraint", &GridLayoutGroup::constraint);
    c.Field("constraintCount", &GridLayoutGroup::constraintCount);
}
ENGINE_CLASS(engine::ContentSizeFitter, engine::LayoutController) {
    c.Field("horizontalFit", &ContentSizeFitter::horizontalFit);
    c.Field("verticalFit", &ContentSizeFitter::verticalFit);
}

// Relies on the enum running row by row, three anchors to a row from the top: MiddleRight is 5, so
// x is 2 * 0.5 = 1 and y is 1 - 1 * 0.5 = 0.5.
Vector2 AnchorFractions(TextAnchor anchor) {
    int index = static_cast<int>(anchor);
    return {static_cast<float>(index % 3) * 0.5f, 1.f - static_cast<float>(index / 3) * 0.5f};
}

namespace LayoutUtility {
namespace {

// The hand-set value of a LayoutElement for that size, or a negative number.
template <class Pick>
float Override(const GameObject& object, Pick pick) {
    // The first enabled element with a value of 0 or more wins; one that leaves this size at -1
    // passes the choice on to the next.
    for (LayoutElement* element : object.GetComponents<LayoutElement>())
        if (element->enabled() && pick(*element) >= 0) return pick(*element);
    return -1;
}

// The greatest of the start value and what the enabled sources on the object report, so several
// sources compete rather than add up.
template <class Measure>
float Largest(const GameObject& object, float start, Measure measure) {
    float size = start;
    for (LayoutSizeSource* source : object.GetComponents<LayoutSizeSource>()) {
        // A size source need not be a Behaviour, so the enabled flag is reached by a cast; a
        // source that isn't one always counts.
        auto* behaviour = dynamic_cast<Behaviour*>(source);
        if (behaviour && !behaviour->enabled()) continue;
        size = std::max(size, measure(*source));
    }
    return size;
}

} // namespace

float GetMinSize(const RectTransform& rect, int axis) {
    float set =
        Override(rect.gameObject(), [axis](const LayoutElement& e) { return axis == 0 ? e.minWidth : e.minHeight; });
    // A hand-set 0 counts as set and hides what the other components report.
    if (set >= 0) return set;
    return Largest(rect.gameObject(), 0.f, [axis](LayoutSizeSource& s) { return s.minSize(axis); });
}

float GetPreferredSize(const RectTransform& rect, int axis) {
    float set = Override(rect.gameObject(),
                         [axis](const LayoutElement& e) { return axis == 0 ? e.preferredWidth : e.preferredHeight; });
    // The preferred size never falls below the minimum: 50 set by hand with a minimum of 80 gives
    // 80.
    if (set >= 0) return std::max(set, GetMinSize(rect, axis));
    return Largest(rect.gameObject(), GetMinSize(rect, axis),
                   [axis](LayoutSizeSource& s) { return s.preferredSize(axis); });
}

float GetFlexibleSize(const RectTransform& rect, int axis) {
    float set = Override(rect.gameObject(),
                         [axis](const LayoutElement& e) { return axis == 0 ? e.flexibleWidth : e.flexibleHeight; });
    if (set >= 0) return set;
    // Sources answer -1 for no flexibility; raising that to 0 lets callers add the results up as
    // shares.
    return std::max(0.f,
                    Largest(rect.gameObject(), -1.f, [axis](LayoutSizeSource& s) { return s.flexibleSize(axis); }));
}

} // namespace LayoutUtility

void LayoutController::MarkForRebuild() {
    // OnDisable also leads here, so a dying object is left alone before a RectTransform is ensured
    // on it.
    if (!isDying()) LayoutRebuilder::MarkLayoutForRebuild(EnsureRectTransform(gameObject()));
}

namespace {

// The rectangle of a child the group lays out: active, and not left out by its layout element.
RectTransform* LaidOutRect(GameObject& child) {
    if (!child.activeInHierarchy()) return nullptr;
    LayoutElement* element = child.GetComponent<LayoutElement>();
    // A disabled element loses its say, so its ignoreLayout no longer keeps the child out.
    if (element && element->enabled() && element->ignoreLayout) return nullptr;
    return RectOf(child);
}

} // namespace

std::vector<RectTransform*> LayoutGroup::rectChildren() const {
    std::vector<RectTransform*> children;
    Transform& t = transform();
    for (int i = 0; i < t.childCount(); ++i)
        if (RectTransform* rect = LaidOutRect(t.GetChild(i)->gameObject())) children.push_back(rect);
    return children;
}

void LayoutGroup::CheckChildren() {
    // The laid-out children in order, compared in place with those of the last check: any
    // child added, removed, replaced, moved, shown or hidden is seen, and a steady frame
    // allocates nothing.
    bool changed = !childrenChecked_;
    std::size_t count = 0;
    Transform& t = transform();
    for (int i = 0; i < t.childCount(); ++i) {
        const RectTransform* rect = LaidOutRect(t.GetChild(i)->gameObject());
        if (!rect) continue;
        const int id = rect->GetInstanceID();
        if (count == laidOutIds_.size()) {
            laidOutIds_.push_back(id);
            changed = true;
        } else if (laidOutIds_[count] != id) {
            laidOutIds_[count] = id;
            changed = true;
        }
        ++count;
    }
    // Leftover ids belong to children gone from the end: with 7, 8, 9 stored and 7, 8 found, the
    // loop sees no difference and only the count tells.
    if (count != laidOutIds_.size()) {
        laidOutIds_.resize(count);
        changed = true;
    }
    childrenChecked_ = true;
    if (changed) MarkForRebuild();
}

// Turns negative when the padding is larger than the rectangle.
float LayoutGroup::innerSize(int axis) const {
    Rect r = EnsureRectTransform(gameObject()).rect();
    return (axis == 0 ? r.width : r.height) - paddingTotal(axis);
}

// Content larger than the room gives a negative surplus and spills over by the alignment: room 100
// and content 140, centred, starts 20 before the padding edge.
float LayoutGroup::StartOffset(int axis, float contentSize) const {
    float surplus = innerSize(axis) - contentSize;
    Vector2 fractions = AnchorFractions(childAlignment);
    // The y fraction counts from below while offsets run down from the top, hence the flip.
    float alignment = axis == 0 ? fractions.x : 1.f - fractions.y;
    return paddingStart(axis) + surplus * alignment;
}

// Position is the distance of the child's near edge from the parent's top left corner. The
// anchored position refers to the pivot, so with position 10, size 40 and a centred pivot x
// becomes 30 and y becomes -30.
void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position, float size) {
    // The anchors go first because the size call below works from the current ones; pinning both
    // to one corner also stops the child stretching with its parent.
    child.set_anchorMin({0, 1});
    child.set_anchorMax({0, 1});
    child.SetSizeWithCurrentAnchors(axis, size);
    Vector2 anchored = child.anchoredPosition();
    if (axis == 0) anchored.x = position + size * child.pivot().x;
    else anchored.y = -position - size * (1 - child.pivot().y);
    child.set_anchoredPosition(anchored);
}

// A child whose size the group doesn't control keeps its present one, which still takes up room in
// the line.
float HorizontalOrVerticalLayoutGroup::ChildSize(RectTransform& child, int axis) const {
    bool control = axis == 0 ? childControlWidth : childControlHeight;
    if (control) return LayoutUtility::GetPreferredSize(child, axis);
    Rect r = child.rect();
    return axis == 0 ? r.width : r.height;
}

// Sums the children along the group's direction and takes the largest across it: a row of widths
// 30 and 50 with spacing 10 prefers 90 plus padding.
float HorizontalOrVerticalLayoutGroup::preferredSize(int axis) {
    std::vector<RectTransform*> children = rectChildren();
    bool along = (axis == 1) == vertical_;
    float total = 0;
    for (RectTransform* child : children) {
        float size = ChildSize(*child, axis);
        total = along ? total + size : std::max(total, size);
    }
    // The check for no children matters, as size() - 1 is unsigned and would wrap to a huge
    // number.
    if (along && !children.empty()) total += spacing * static_cast<float>(children.size() - 1);
    return total + paddingTotal(axis);
}

// Across its direction the group places each child on its own; along it, the children share the
// room and follow one another.
void HorizontalOrVerticalLayoutGroup::SetLayout(int axis) {
    std::vector<RectTransform*> children = rectChildren();
    bool along = (axis == 1) == vertical_;
    bool control = axis == 0 ? childControlWidth : childControlHeight;
    bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    float inner = innerSize(axis);
    if (!along) {
        for (RectTransform* child : children) {
            float size = ChildSize(*child, axis);
            // Fills the inner room but not below the child's minimum, so a child may stick out of
            // a narrow group.
            if (control && expand) size = std::max(inner, LayoutUtility::GetMinSize(*child, axis));
            SetChildAlongAxis(*child, axis, StartOffset(axis, size), size);
        }
        return;
    }
    std::vector<float> sizes, flexible;
    float total = children.empty() ? 0 : spacing * static_cast<float>(children.size() - 1);
    float totalFlexible = 0;
    for (RectTransform* child : children) {
        sizes.push_back(ChildSize(*child, axis));
        float flex = LayoutUtility::GetFlexibleSize(*child, axis);
        if (expand) flex = std::max(flex, 1.f);
        // Children that aren't controlled get no share, so forced expansion leaves their sizes as
        // they are.
        flexible.push_back(control ? flex : 0);
        total += sizes.back();
        totalFlexible += flexible.back();
    }
    float surplus = inner - total;
    // Shares out spare room only; when the children need more than there is they aren't shrunk.
    // With room 400, two children of 50, no spacing and flexible sizes 1 and 3, the spare 300
    // splits into 75 and 225, giving 125 and 275.
    if (surplus > 0 && totalFlexible > 0) {
        for (std::size_t i = 0; i < sizes.size(); ++i) sizes[i] += surplus * flexible[i] / totalFlexible;
        // The line is now full, so alignment has nothing left to shift.
        total = inner;
    }
    float position = StartOffset(axis, total);
    for (std::size_t i = 0; i < children.size(); ++i) {
        SetChildAlongAxis(*children[i], axis, position, sizes[i]);
        position += sizes[i] + spacing;
    }
}

// Both counts are at least 1, even with no cells or a constraintCount of 0, so callers can divide
// by the columns.
std::pair<int, int> GridLayoutGroup::GridShape(int cells) const {
    int count = std::max(1, constraintCount);
    int columns;
    if (constraint == GridConstraint::FixedColumnCount) {
        columns = count;
    } else if (constraint == GridConstraint::FixedRowCount) {
        // Rounds up: 7 cells in 3 rows need 3 columns.
        columns = std::max(1, (cells + count - 1) / count);
    } else {
        float width = innerSize(0);
        // The last column has no gap after it, so one gap is added to the width: 320 with cells of
        // 100 and gaps of 10 gives 330 / 110 = 3. The small addend keeps a rounding error from
        // losing a column that just fits.
        columns = std::max(1, static_cast<int>(std::floor((width + spacing.x + 0.001f) / (cellSize.x + spacing.x))));
    }
    int rows = std::max(1, (cells + columns - 1) / columns);
    // Keeps the asked-for rows when the cells fill fewer: 4 cells with 3 rows make 2 columns,
    // which fill only 2 rows.
    if (constraint == GridConstraint::FixedRowCount) rows = std::max(rows, count);
    return {columns, rows};
}

float GridLayoutGroup::preferredSize(int axis) {
    int cells = static_cast<int>(rectChildren().size());
    int columns;
    // A flexible grid asks for a nearly square shape, 3 columns for 7 cells, instead of deriving
    // its wish from the width it happens to have. The height does use that width, through
    // GridShape.
    if (axis == 0 && constraint == GridConstraint::Flexible)
        columns = std::max(1, static_cast<int>(std::ceil(std::sqrt(static_cast<float>(cells)))));
    else columns = GridShape(cells).first;
    int count = axis == 0 ? columns : GridShape(cells).second;
    float cell = axis == 0 ? cellSize.x : cellSize.y;
    float gap = axis == 0 ? spacing.x : spacing.y;
    return paddingTotal(axis) + static_cast<float>(count) * cell + static_cast<float>(std::max(0, count - 1)) * gap;
}

// Fills row by row: with 3 columns, child 4 lands in column 1 of row 1, counting from 0. Each
// child takes the cell size, whatever it prefers itself.
void GridLayoutGroup::SetLayout(int axis) {
    std::vector<RectTransform*> children = rectChildren();
    auto [columns, rows] = GridShape(static_cast<int>(children.size()));
    // Counts only the columns in use, so 2 children in a grid of 5 columns are aligned as a block
    // of 2.
    int lines = axis == 0 ? std::min(columns, static_cast<int>(children.size())) : rows;
    float cell = axis == 0 ? cellSize.x : cellSize.y;
    float gap = axis == 0 ? spacing.x : spacing.y;
    float start =
        StartOffset(axis, static_cast<float>(lines) * cell + static_cast<float>(std::max(0, lines - 1)) * gap);
    for (std::size_t i = 0; i < children.size(); ++i) {
        int index = static_cast<int>(i);
        int line = axis == 0 ? index % columns : index / columns;
        SetChildAlongAxis(*children[i], axis, start + static_cast<float>(line) * (cell + gap), cell);
    }
}

// Measures its own object, so the sizes come from the group, graphic or LayoutElement sitting
// beside it.
void ContentSizeFitter::SetLayout(int axis) {
    FitMode fit = axis == 0 ? horizontalFit : verticalFit;
    // Leaves this axis to whatever else sizes the rectangle.
    if (fit == FitMode::Unconstrained) return;
    RectTransform& rect = EnsureRectTransform(gameObject());
    float size =
        fit == FitMode::MinSize ? LayoutUtility::GetMinSize(rect, axis) : LayoutUtility::GetPreferredSize(rect, axis);
    rect.SetSizeWithCurrentAnchors(axis, size);
}

} // namespace engine
