/*
 * Shows a long or endless run of entries through a window of pooled cells: the content's children
 * are the entries from itemTypeStart up to, but not including, itemTypeEnd, in that order. Drags,
 * the wheel, scrollbars and inertia move the content. UpdateBounds then compares it with the view
 * and lets UpdateItems add or drop a line of cells at either end. Where such a change would
 * displace the remaining cells, the content is shifted to make up for it. RefillCells,
 * RefreshCells and ClearCells set the window anew, and LateUpdate fills it over the next frames.
 */
#include "ui/LoopScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/types/TypeRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/ScrollMotion.h"
#include "framework/ERunner.h"
#include "framework/Log.h"
#include "resources/GameObjectPoolGroup.h"
#include "resources/GameObjectPoolMgr.h"
#include "resources/GameObjectPoolStrategy.h"

ENGINE_CLASS(QX::LoopScrollRect, engine::MonoBehaviour) {
    c.Field("m_PrefabGameObject", &QX::LoopScrollRect::m_PrefabGameObject);
    c.Field("totalCount", &QX::LoopScrollRect::totalCount);
    c.Field("threshold", &QX::LoopScrollRect::threshold);
    c.Field("reverseDirection", &QX::LoopScrollRect::reverseDirection);
    c.Field("rubberScale", &QX::LoopScrollRect::rubberScale);
    c.Field("m_Content", &QX::LoopScrollRect::m_Content);
    c.Field("m_Direction", &QX::LoopScrollRect::m_Direction);
    c.Field("m_Horizontal", &QX::LoopScrollRect::m_Horizontal);
    c.Field("m_Vertical", &QX::LoopScrollRect::m_Vertical);
    c.Field("m_MovementType", &QX::LoopScrollRect::m_MovementType);
    c.Field("m_Elasticity", &QX::LoopScrollRect::m_Elasticity);
    c.Field("m_Inertia", &QX::LoopScrollRect::m_Inertia);
    c.Field("m_DecelerationRate", &QX::LoopScrollRect::m_DecelerationRate);
    c.Field("m_ScrollSensitivity", &QX::LoopScrollRect::m_ScrollSensitivity);
    c.Field("m_Viewport", &QX::LoopScrollRect::m_Viewport);
    c.Field("m_HorizontalScrollbar", &QX::LoopScrollRect::m_HorizontalScrollbar);
    c.Field("m_VerticalScrollbar", &QX::LoopScrollRect::m_VerticalScrollbar);
    c.Field("m_HorizontalScrollbarVisibility", &QX::LoopScrollRect::m_HorizontalScrollbarVisibility);
    c.Field("m_VerticalScrollbarVisibility", &QX::LoopScrollRect::m_VerticalScrollbarVisibility);
    c.Field("m_HorizontalScrollbarSpacing", &QX::LoopScrollRect::m_HorizontalScrollbarSpacing);
    c.Field("m_VerticalScrollbarSpacing", &QX::LoopScrollRect::m_VerticalScrollbarSpacing);
    c.Field("flexibleWidth", &QX::LoopScrollRect::flexibleWidth);
}
ENGINE_CLASS(QX::ListView, QX::LoopScrollRect) {}
ENGINE_CLASS(QX::InitOnStart, engine::MonoBehaviour) {}

namespace QX {

using engine::RectTransform;
using engine::Transform;
using engine::Vector2;

namespace {

// Axis 0 is x and 1 is y, which lets one loop or method serve both directions.
float& At(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float At(const Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }

} // namespace

LoopScrollRect::LoopScrollRect() = default;
LoopScrollRect::~LoopScrollRect() = default;

// ---- measures ----

float LoopScrollRect::contentSpacing() {
    // A negative value means not measured yet. The first measure also stores the content's grid in
    // m_GridLayout, and its result is kept for later calls, even the 0 found without content.
    if (m_ContentSpacing >= 0) return m_ContentSpacing;
    m_ContentSpacing = 0;
    if (!m_Content) return m_ContentSpacing;
    engine::GameObject& content = m_Content->gameObject();
    if (auto* grid = content.GetComponent<engine::GridLayoutGroup>()) {
        m_GridLayout = grid;
        m_ContentSpacing = GetDimension(grid->spacing);
    } else if (auto* linear = content.GetComponent<engine::HorizontalOrVerticalLayoutGroup>()) {
        m_ContentSpacing = linear->spacing;
    }
    return m_ContentSpacing;
}

int LoopScrollRect::contentConstraintCount() {
    if (m_ContentConstraintCount > 0) return m_ContentConstraintCount;
    m_ContentConstraintCount = 1;
    if (!m_Content) return m_ContentConstraintCount;
    if (auto* grid = m_Content->gameObject().GetComponent<engine::GridLayoutGroup>()) {
        if (grid->constraint == engine::GridConstraint::Flexible) Log::w("[LoopScrollRect] Flexible not supported yet");
        // The number of cells in one line across the scroll direction; it stays 1 without a grid.
        // It is at least 1 because other methods divide by it and take remainders.
        m_ContentConstraintCount = std::max(1, grid->constraintCount);
    }
    return m_ContentConstraintCount;
}

// ---- cells ----

RectTransform* LoopScrollRect::InstantiateNextItem(int itemIdx) {
    // Gives an entry a pooled cell, puts it into the content and has it filled. Without content,
    // pools, template or cell it returns none, and the callers then stop adding and leave the
    // window's index unchanged.
    if (!m_Content) return nullptr;
    if (!m_PoolGroup) {
        GameObjectPoolMgr* pools = GameObjectPoolMgr::S();
        if (!pools) return nullptr;
        m_PoolGroup = pools->CreatePoolGroup(&UIPoolStrategy::S());
    }
    std::string poolName = "abs";
    engine::GameObject* prefab = m_PrefabGameObject.get();
    // The delegate may choose a pool name and template per entry. The template counts just when
    // that name has no pool yet, so two templates need two names.
    if (cellPrefabDelegate) ERunner::Run(cellPrefabDelegate, itemIdx, poolName, prefab);
    if (!prefab) return nullptr;
    if (!m_PoolGroup->HasPool(poolName)) m_PoolGroup->AddPool(poolName, prefab, 0, 1);
    engine::GameObject* cell = m_PoolGroup->Allocate(poolName);
    if (!cell) return nullptr;
    RectTransform& rect = engine::EnsureRectTransform(*cell);
    rect.transform().SetParent(&m_Content->transform(), true);
    cell->SetActive(true);
    // Sent last, so the delegate fills a cell that is already active and inside the content.
    SendMessageToNewObject(&rect.transform(), itemIdx);
    return &rect;
}

void LoopScrollRect::SendMessageToNewObject(Transform* go, int idx) {
    if (go && cellUpdateDelegate) ERunner::Run(cellUpdateDelegate, go, idx);
}

void LoopScrollRect::ReturnObjectAndSendMessage(Transform* go) {
    if (!go) return;
    engine::GameObject& cell = go->gameObject();
    // The pool is looked up by the object's name, so a cell renamed to something no pool is called
    // ends in the error path below instead of being reused.
    if (m_PoolGroup && m_PoolGroup->HasPool(cell.name())) {
        m_PoolGroup->Recycle(&cell);
        return;
    }
    Log::e("Recycle Not Find Pool:" + cell.name());
    // A cell no pool takes back would stay in the content for ever and stall every walk
    // over the cells, so it leaves the list for good.
    if (go->parent() == &m_Content->transform()) {
        cell.SetActive(false);
        // Detached as well as destroyed, because loops that run on childCount() need the count to
        // drop at once.
        go->SetParent(nullptr, true);
        engine::Object::Destroy(&cell);
    }
}

void LoopScrollRect::ShiftPositions(Vector2 by) {
    // The remembered positions move along with the content. LateUpdate derives the drag speed from
    // m_PrevPosition and OnDrag measures from m_ContentStartPosition, so a shift of 100 applied to
    // the content alone would look like a scroll of 100.
    m_Content->set_anchoredPosition(m_Content->anchoredPosition() + by);
    m_PrevPosition += by;
    m_ContentStartPosition += by;
}

float LoopScrollRect::NewItemAtStart() {
    const int rowCount = contentConstraintCount();
    // A line is added at the start as a whole or not at all; with 3 cells per line, a window
    // starting at 2 gets nothing in front.
    if (!IsEndless() && itemTypeStart - rowCount < 0) return 0;
    float size = 0;
    for (int i = 0; i < rowCount; ++i) {
        // Runs backwards from the window: with 3 per line and itemTypeStart 6 it makes 5, 4 and 3,
        // each moved to the front, so the children read 3, 4, 5 and then the old ones. The index
        // goes down after the cell exists, which keeps window and children in step.
        RectTransform* next = InstantiateNextItem(itemTypeStart - 1);
        if (!next) break;
        --itemTypeStart;
        next->transform().SetAsFirstSibling();
        size = std::max(GetSize(*next), size);
    }
    // In the forward direction a new first line pushes the later cells along. Moving the content
    // back by the line's size keeps them where the user sees them.
    if (!reverseDirection && size > 0) ShiftPositions(GetVector(size));
    return size;
}

float LoopScrollRect::DeleteItemAtStart() {
    const int rowCount = contentConstraintCount();
    // When the window reaches the last entries the first line is kept, since hardly anything is
    // left to come in at the end and make up for it.
    if (m_Content->transform().childCount() == 0 || (!IsEndless() && itemTypeEnd >= totalCount - 1)) return 0;
    float size = 0;
    for (int i = 0; i < rowCount && m_Content->transform().childCount() > 0; ++i) {
        // The first child is fetched anew in each pass, because the returned cell has left the
        // content and its neighbour has moved up. The size is read before the cell goes.
        Transform* first = m_Content->transform().GetChild(0);
        if (RectTransform* rect = engine::RectOf(first->gameObject())) size = std::max(GetSize(*rect), size);
        ReturnObjectAndSendMessage(first);
        ++itemTypeStart;
    }
    if (!reverseDirection && size > 0) ShiftPositions(GetVector(-size));
    return size;
}

float LoopScrollRect::NewItemAtEnd() {
    if (!IsEndless() && itemTypeEnd >= totalCount) return 0;
    const int rowCount = contentConstraintCount();
    // Completes an unfinished last line before a new one begins: with 3 per line, 7 children ask
    // for 2 more cells and 6 children ask for 3.
    const int count = rowCount - m_Content->transform().childCount() % rowCount;
    float size = 0;
    for (int i = 0; i < count; ++i) {
        RectTransform* next = InstantiateNextItem(itemTypeEnd);
        if (!next) break;
        ++itemTypeEnd;
        size = std::max(GetSize(*next), size);
        // The last line of the list may be short: with 8 entries and 3 per line it ends after two
        // cells.
        if (!IsEndless() && itemTypeEnd >= totalCount) break;
    }
    // The mirror of NewItemAtStart: in the reverse direction it is growth at the end that
    // displaces the other cells.
    if (reverseDirection && size > 0) ShiftPositions(GetVector(-size));
    return size;
}

float LoopScrollRect::DeleteItemAtEnd() {
    const int rowCount = contentConstraintCount();
    // While the window starts inside the first line the last line is kept, the counterpart of the
    // rule in DeleteItemAtStart.
    if (m_Content->transform().childCount() == 0 || (!IsEndless() && itemTypeStart < rowCount)) return 0;
    float size = 0;
    for (int i = 0; i < rowCount && m_Content->transform().childCount() > 0; ++i) {
        Transform* last = m_Content->transform().GetChild(m_Content->transform().childCount() - 1);
        if (RectTransform* rect = engine::RectOf(last->gameObject())) size = std::max(GetSize(*rect), size);
        ReturnObjectAndSendMessage(last);
        --itemTypeEnd;
        // Stops at a line boundary, so a short last line goes alone: with 3 per line and
        // itemTypeEnd 8, entries 7 and 6 are dropped and the full line before them stays.
        if (itemTypeEnd % rowCount == 0) break;
    }
    if (reverseDirection && size > 0) ShiftPositions(GetVector(size));
    return size;
}

// ---- filling ----

void LoopScrollRect::ReuseCellsFromEnd() {
    // Hands the present cells to the entries from itemTypeEnd on. Callers set itemTypeEnd equal to
    // itemTypeStart first, otherwise the window would no longer match the children.
    if (cellPrefabDelegate) {
        // Each entry may want another template, so no cell is reused.
        for (int i = m_Content->transform().childCount() - 1; i >= 0; --i)
            ReturnObjectAndSendMessage(m_Content->transform().GetChild(i));
        // The window is now empty; the bounds updates that follow make the cells again.
        return;
    }
    int i = 0;
    // The index moves on only past a cell that is kept. A returned cell leaves the content, so the
    // next one takes over its index.
    while (i < m_Content->transform().childCount()) {
        Transform* cell = m_Content->transform().GetChild(i);
        if (IsEndless() || itemTypeEnd < totalCount) {
            SendMessageToNewObject(cell, itemTypeEnd++);
            ++i;
        } else {
            ReturnObjectAndSendMessage(cell);
        }
    }
}

void LoopScrollRect::RefillCells(int offset) {
    if (!engine::Application::isPlaying() || !m_Content) return;
    StopMovement();
    // The offset counts entries from the list's start, or back from totalCount in the reverse
    // direction. In a grid the resulting start should be a multiple of the cells per line: from 4
    // with 3 per line, the window could go back to 1 and no further.
    itemTypeStart = reverseDirection ? totalCount - offset : offset;
    itemTypeEnd = itemTypeStart;
    ReuseCellsFromEnd();
    Vector2 position = m_Content->anchoredPosition();
    // Resets the position along the scroll direction alone; the other coordinate keeps its value.
    if (directionSign == -1) position.y = 0;
    else if (directionSign == 1) position.x = 0;
    m_Content->set_anchoredPosition(position);
}

void LoopScrollRect::RefreshCells() {
    if (!engine::Application::isPlaying() || !isActiveAndEnabled() || !m_Content) return;
    // Keeps the first entry and the scroll position and fills the cells again, which suits changed
    // data. Cells beyond a reduced totalCount go back to their pool. On a disabled list the call
    // does nothing.
    itemTypeEnd = itemTypeStart;
    ReuseCellsFromEnd();
}

void LoopScrollRect::ClearCells() {
    if (!engine::Application::isPlaying() || !m_Content) return;
    // The count is cleared too, so the owner has to set totalCount again before a refill can show
    // entries.
    itemTypeStart = itemTypeEnd = totalCount = 0;
    for (int i = m_Content->transform().childCount() - 1; i >= 0; --i)
        ReturnObjectAndSendMessage(m_Content->transform().GetChild(i));
}

Transform* LoopScrollRect::GetCellAtIndex(int index) const {
    if (!m_Content) return nullptr;
    // Children and entries run in the same order, so with itemTypeStart 6 entry 8 is child 2. An
    // entry outside the window has no cell and gives none.
    const int child = index - itemTypeStart;
    return child >= 0 && child < m_Content->transform().childCount() ? m_Content->transform().GetChild(child) : nullptr;
}

// ---- bounds ----

RectTransform* LoopScrollRect::viewRect() const {
    if (RectTransform* view = m_Viewport.get()) return view;
    return engine::RectOf(gameObject());
}

LoopScrollRect::Bounds LoopScrollRect::GetBounds() const {
    RectTransform* view = viewRect();
    if (!view || !m_Content) return {};
    // Measured in the view's own space, so the result can be compared directly with the view's
    // rectangle.
    const engine::Rect b = engine::RectTransformUtility::CalculateRelativeRectBounds(*view, *m_Content);
    return {{b.xMin(), b.yMin()}, {b.xMax(), b.yMax()}};
}

bool LoopScrollRect::UpdateBounds(bool updateItems) {
    RectTransform* view = viewRect();
    if (!view) return false;
    const engine::Rect r = view->rect();
    m_ViewBounds = {{r.xMin(), r.yMin()}, {r.xMax(), r.yMax()}};
    // UpdateItems decides on these bounds, so they are measured first. When it changes cells, the
    // layout is forced and the content measured once more, because callers go on to use
    // m_ContentBounds in the same frame.
    m_ContentBounds = GetBounds();
    if (!m_Content) return false;
    const bool changed = engine::Application::isPlaying() && updateItems && UpdateItems(m_ViewBounds, m_ContentBounds);
    if (changed) {
        // Rows may have come and gone in equal numbers, or a cell moved to the front.
        engine::LayoutRebuilder::MarkLayoutForRebuild(*m_Content);
        engine::Canvas::ForceUpdateCanvases();
        m_ContentBounds = GetBounds();
    }
    // Content smaller than the view counts as view-sized, placed by its pivot.
    for (int axis = 0; axis < 2; ++axis) {
        // For a view of 600 and content of 400 the excess is 200. With pivot 1 on the y axis it is
        // added below, with pivot 0 above, and with 0.5 it is split. Short content therefore has a
        // resting place instead of a gap at an edge.
        const float excess = At(m_ViewBounds.size(), axis) - At(m_ContentBounds.size(), axis);
        if (excess <= 0) continue;
        const float pivot = At(m_Content->pivot(), axis);
        At(m_ContentBounds.min, axis) -= excess * pivot;
        At(m_ContentBounds.max, axis) += excess * (1 - pivot);
    }
    return changed;
}

Vector2 LoopScrollRect::CalculateOffset(Vector2 delta) const {
    // The correction that closes a gap between view and content edge once the content has moved by
    // delta. If the view starts at x = 0 and the content would start at 20, the result is -20;
    // zero means no gap. The methods that move the content decide whether to apply it fully,
    // softly or not at all.
    Vector2 offset;
    if (m_MovementType == MovementType::Unrestricted) return offset;
    const Bounds& c = m_ContentBounds;
    const Bounds& v = m_ViewBounds;
    if (m_Horizontal) {
        if (c.min.x + delta.x > v.min.x) offset.x = v.min.x - (c.min.x + delta.x);
        else if (c.max.x + delta.x < v.max.x) offset.x = v.max.x - (c.max.x + delta.x);
    }
    if (m_Vertical) {
        if (c.max.y + delta.y < v.max.y) offset.y = v.max.y - (c.max.y + delta.y);
        else if (c.min.y + delta.y > v.min.y) offset.y = v.min.y - (c.min.y + delta.y);
    }
    return offset;
}

// ---- moving ----

void LoopScrollRect::SetContentAnchoredPosition(Vector2 position) {
    if (!m_Content) return;
    const Vector2 now = m_Content->anchoredPosition();
    // A locked axis keeps its present coordinate, whatever the caller worked out for it.
    if (!m_Horizontal) position.x = now.x;
    if (!m_Vertical) position.y = now.y;
    // An unchanged position ends here, which spares the bounds pass; a real move lets the cells
    // follow at once.
    if (position == now) return;
    m_Content->set_anchoredPosition(position);
    UpdateBounds(true);
}

void LoopScrollRect::OnInitializePotentialDrag(engine::PointerEventData& eventData) {
    // Pressing stops a list that is still coasting, before it is known whether a drag will follow.
    if (eventData.button == 0) m_Velocity = {};
}

void LoopScrollRect::OnBeginDrag(engine::PointerEventData& eventData) {
    RectTransform* view = viewRect();
    if (eventData.button != 0 || !isActiveAndEnabled() || !m_Content || !view) return;
    UpdateBounds(false);
    m_PointerStartLocalCursor = {};
    engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(
        *view, eventData.position, eventData.pressEventCamera(), m_PointerStartLocalCursor);
    // OnDrag works from this position and the pointer's starting point rather than adding up small
    // steps, so errors do not build up over a long drag.
    m_ContentStartPosition = m_Content->anchoredPosition();
    m_Dragging = true;
}

void LoopScrollRect::OnDrag(engine::PointerEventData& eventData) {
    RectTransform* view = viewRect();
    // m_Dragging is set after OnBeginDrag's checks, so a drag they turned down does not move the
    // content here either.
    if (!m_Dragging || eventData.button != 0 || !isActiveAndEnabled() || !m_Content || !view) return;
    m_HasCustomDrag = true;
    Vector2 local;
    if (!engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*view, eventData.position,
                                                                          eventData.pressEventCamera(), local))
        return;
    UpdateBounds(false);
    Vector2 position = m_ContentStartPosition + (local - m_PointerStartLocalCursor);
    const Vector2 offset = CalculateOffset(position - m_Content->anchoredPosition());
    // First puts the content exactly on its edge. The elastic type then lets it out again by a
    // damped part of the overshoot, on the axis that went too far; the clamped type stays on the
    // edge.
    position += offset;
    if (m_MovementType == MovementType::Elastic) {
        if (offset.x != 0) position.x -= engine::RubberDelta(offset.x, m_ViewBounds.size().x) * rubberScale;
        if (offset.y != 0) position.y -= engine::RubberDelta(offset.y, m_ViewBounds.size().y) * rubberScale;
    }
    SetContentAnchoredPosition(position);
}

void LoopScrollRect::OnEndDrag(engine::PointerEventData& eventData) {
    if (eventData.button == 0) m_Dragging = false;
}

void LoopScrollRect::OnScroll(engine::PointerEventData& eventData) {
    if (!isActiveAndEnabled() || !m_Content) return;
    EnsureLayoutHasRebuilt();
    UpdateBounds(false);
    Vector2 delta = eventData.scrollDelta;
    // In the UI y grows upwards, and wheel-up has to move the content down to bring back earlier
    // entries.
    delta.y *= -1;
    if (m_Vertical && !m_Horizontal) {
        // A list that scrolls one way takes the stronger of the two wheel directions, so delta (3,
        // 1) moves a vertical list by 3.
        if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
        delta.x = 0;
    }
    if (m_Horizontal && !m_Vertical) {
        if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
        delta.y = 0;
    }
    Vector2 position = m_Content->anchoredPosition() + delta * m_ScrollSensitivity;
    // Elastic content may pass its edge here, since LateUpdate draws it back.
    if (m_MovementType == MovementType::Clamped) position += CalculateOffset(position - m_Content->anchoredPosition());
    SetContentAnchoredPosition(position);
}

void LoopScrollRect::EnsureLayoutHasRebuilt() {
    // Needed once after enabling, because rectangles that have not been laid out would give wrong
    // bounds; OnEnable clears the flag.
    if (m_HasRebuiltLayout) return;
    engine::Canvas::ForceUpdateCanvases();
    m_HasRebuiltLayout = true;
}

void LoopScrollRect::LateUpdate() {
    if (!m_Content) return;
    EnsureLayoutHasRebuilt();
    UpdateScrollbarVisibility();
    // A pass adds at most one line at each end, so an emptied list fills over several frames.
    UpdateBounds(true);
    // Unscaled time keeps the list moving while the game's time scale is zero.
    const float dt = engine::Time::unscaledDeltaTime();
    const Vector2 offset = CalculateOffset({});
    if (!m_Dragging && dt > 0 && (offset != Vector2() || m_Velocity != Vector2())) {
        Vector2 position = m_Content->anchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            float& speed = At(m_Velocity, axis);
            if (m_MovementType == MovementType::Elastic && At(offset, axis) != 0) {
                float& p = At(position, axis);
                // Springs towards the edge, where p plus the offset lies, and updates the speed in
                // place so that the next frame continues smoothly.
                p = engine::SmoothDamp(p, p + At(offset, axis), speed, m_Elasticity, dt);
            } else if (m_Inertia) {
                engine::Coast(At(position, axis), speed, m_DecelerationRate, dt);
            } else {
                speed = 0;
            }
        }
        if (m_Velocity != Vector2()) {
            if (m_MovementType == MovementType::Clamped) {
                // Coasting may have gone past the edge in this frame, so the clamped type is
                // brought back before the move is made.
                position += CalculateOffset(position - m_Content->anchoredPosition());
            }
            SetContentAnchoredPosition(position);
        }
    }
    if (m_Dragging && m_Inertia && dt > 0) {
        // Blends the drag's present speed in, which gives the fling after release a smoothed
        // value: at dt = 0.02 the velocity goes a fifth of the way. m_PrevPosition must still hold
        // the last frame's position, so UpdatePrevData comes later.
        const Vector2 current = (m_Content->anchoredPosition() - m_PrevPosition) / dt;
        m_Velocity = Vector2::Lerp(m_Velocity, current, dt * 10);
    }
    // A list at rest sends no event; recording the new state after the event ends the difference.
    if (m_ViewBounds != m_PrevViewBounds || m_ContentBounds != m_PrevContentBounds ||
        m_Content->anchoredPosition() != m_PrevPosition) {
        UpdateScrollbars(offset);
        m_OnValueChanged.Invoke(normalizedPosition());
        UpdatePrevData();
    }
}

void LoopScrollRect::UpdatePrevData() {
    m_PrevPosition = m_Content ? m_Content->anchoredPosition() : Vector2();
    m_PrevViewBounds = m_ViewBounds;
    m_PrevContentBounds = m_ContentBounds;
}

// ---- normalised positions ----

bool LoopScrollRect::EstimateLength(int axis, float& cellExtent, float& fullLength) const {
    // Estimates the full length from the cells there are: content of 900 for 15 entries gives 60
    // per entry, and 100 entries give 6000. Without cells or with a count of zero or less there is
    // no estimate, and the outputs keep the caller's values.
    if (totalCount <= 0 || !m_Content || m_Content->transform().childCount() == 0 || itemTypeEnd <= itemTypeStart)
        return false;
    cellExtent = At(m_ContentBounds.size(), axis) / static_cast<float>(itemTypeEnd - itemTypeStart);
    fullLength = static_cast<float>(totalCount) * cellExtent;
    return true;
}

float LoopScrollRect::NormalizedPosition(int axis) {
    UpdateBounds(false);
    float extent = 0, length = 0;
    // The middle stands in for a position that cannot be estimated.
    if (!EstimateLength(axis, extent, length)) return 0.5f;
    const float viewSize = At(m_ViewBounds.size(), axis);
    if (axis == 0) {
        // Where entry 0 would begin if its cell existed. With the content at -100, itemTypeStart 5
        // and 60 per entry it is -400; for a view of 600 starting at 0 and a length of 6000 the
        // result is 400 / 5400, about 0.07.
        const float start = m_ContentBounds.min.x - extent * static_cast<float>(itemTypeStart);
        if (length > viewSize) return (m_ViewBounds.min.x - start) / (length - viewSize);
        // A list that fits the view has no range to divide by, so it reports just 0 or 1.
        return m_ViewBounds.min.x > start ? 1.f : 0.f;
    }
    // The vertical start is the top edge, so 0 means the top of the list and 1 its bottom.
    const float start = m_ContentBounds.max.y + extent * static_cast<float>(itemTypeStart);
    if (length > viewSize) return (start - m_ViewBounds.max.y) / (length - viewSize);
    return start > m_ViewBounds.max.y ? 1.f : 0.f;
}

void LoopScrollRect::SetNormalizedPosition(float value, int axis) {
    if (!m_Content) return;
    EnsureLayoutHasRebuilt();
    UpdateBounds(false);
    float extent = 0, length = 0;
    if (!EstimateLength(axis, extent, length)) return;
    // The length that does not fit the view, which values from 0 to 1 spread over. It is not
    // negative, so a short list is put at its start.
    const float hidden = std::max(0.f, length - At(m_ViewBounds.size(), axis));
    float move = 0;
    if (axis == 0) {
        const float start = m_ContentBounds.min.x - extent * static_cast<float>(itemTypeStart);
        move = (m_ViewBounds.min.x - value * hidden) - start;
    } else {
        const float start = m_ContentBounds.max.y + extent * static_cast<float>(itemTypeStart);
        move = (m_ViewBounds.max.y + value * hidden) - start;
    }
    // Differences this small are rounding, and moving for them would start another round of cell
    // updates.
    if (std::fabs(move) <= 0.01f) return;
    engine::Vector3 local = m_Content->transform().localPosition();
    if (axis == 0) local.x += move;
    else local.y += move;
    m_Content->transform().set_localPosition(local);
    // Speed left from before the jump would carry the content away from the requested place.
    At(m_Velocity, axis) = 0;
    // A jump may land far past the cells there are; rows follow until they cover the view
    // again, at most one round per row of the list.
    const int rounds = totalCount / contentConstraintCount() + 2;
    for (int round = 0; round < rounds && UpdateBounds(true); ++round) {
    }
}

float LoopScrollRect::horizontalNormalizedPosition() { return NormalizedPosition(0); }
float LoopScrollRect::verticalNormalizedPosition() { return NormalizedPosition(1); }
Vector2 LoopScrollRect::normalizedPosition() { return {NormalizedPosition(0), NormalizedPosition(1)}; }

void LoopScrollRect::set_normalizedPosition(Vector2 value) {
    SetNormalizedPosition(value.x, 0);
    SetNormalizedPosition(value.y, 1);
}

void LoopScrollRect::SetHorizontalNormalizedPosition(float value) {
    // A value equal to the cached one is the echo of UpdateScrollbars setting the bar. Acting on
    // it would move the content whenever the length estimate changes.
    if (value != m_CacheScrollBarValue) SetNormalizedPosition(value, 0);
}

void LoopScrollRect::SetVerticalNormalizedPosition(float value) {
    if (value != m_CacheScrollBarValue) SetNormalizedPosition(value, 1);
}

// ---- scrollbars ----

bool LoopScrollRect::ScrollingNeeded(int axis) const {
    float extent = 0, length = 0;
    if (IsEndless()) return true;
    // Without an estimate the measured content decides.
    if (!EstimateLength(axis, extent, length)) length = At(m_ContentBounds.size(), axis);
    return length > At(m_ViewBounds.size(), axis) + 0.01f;
}

void LoopScrollRect::UpdateScrollbars(Vector2 offset) {
    engine::Scrollbar* bars[2] = {m_HorizontalScrollbar.get(), m_VerticalScrollbar.get()};
    for (int axis = 0; axis < 2; ++axis) {
        engine::Scrollbar* bar = bars[axis];
        if (!bar) continue;
        float extent = 0, length = 0;
        if (!EstimateLength(axis, extent, length)) length = At(m_ContentBounds.size(), axis);
        // Pulling the content past its edge shortens the handle: with a view of 600, an overshoot
        // of 60 and a length of 5400, the bar's size is 540 / 5400 = 0.1.
        const float visible = At(m_ViewBounds.size(), axis) - std::fabs(At(offset, axis));
        bar->set_size(length > 0 ? engine::Clamp01(visible / length) : 1);
        // The bar's listener sees this value and leaves the content where it is.
        m_CacheScrollBarValue = NormalizedPosition(axis);
        // One cached value serves both bars, so it has to be stored right before each bar is set.
        bar->set_value(m_CacheScrollBarValue);
    }
}

void LoopScrollRect::UpdateScrollbarVisibility() {
    engine::Scrollbar* bars[2] = {m_HorizontalScrollbar.get(), m_VerticalScrollbar.get()};
    const ScrollbarVisibility modes[2] = {m_HorizontalScrollbarVisibility, m_VerticalScrollbarVisibility};
    bool changed = false;
    for (int axis = 0; axis < 2; ++axis) {
        if (!bars[axis] || modes[axis] == ScrollbarVisibility::Permanent) continue;
        engine::GameObject& object = bars[axis]->gameObject();
        const bool show = ScrollingNeeded(axis);
        if (object.activeSelf() != show) {
            object.SetActive(show);
            changed = true;
        }
    }
    // An expanding mode repeats the layout even without a visibility change, since the size of a
    // bar may have changed.
    if (changed || m_HSliderExpand || m_VSliderExpand) UpdateScrollbarLayout();
}

// With an expanding mode the viewport fills this rectangle less the bars on show, and a
// vertical bar stops short of a horizontal one.
void LoopScrollRect::UpdateScrollbarLayout() {
    RectTransform* hBar = m_HorizontalScrollbar ? engine::RectOf(m_HorizontalScrollbar->gameObject()) : nullptr;
    RectTransform* vBar = m_VerticalScrollbar ? engine::RectOf(m_VerticalScrollbar->gameObject()) : nullptr;
    m_HSliderExpand =
        hBar && m_Viewport && m_HorizontalScrollbarVisibility == ScrollbarVisibility::AutoHideAndExpandViewport;
    m_VSliderExpand =
        vBar && m_Viewport && m_VerticalScrollbarVisibility == ScrollbarVisibility::AutoHideAndExpandViewport;
    m_HSliderHeight = hBar ? hBar->rect().height : 0;
    m_VSliderWidth = vBar ? vBar->rect().width : 0;
    const bool hShown = hBar && hBar->gameObject().activeSelf();
    const bool vShown = vBar && vBar->gameObject().activeSelf();
    if (m_HSliderExpand || m_VSliderExpand) {
        RectTransform* view = m_Viewport.get();
        // With the anchors at the parent's corners, sizeDelta is the difference from the parent's
        // size. A bar 20 wide with a spacing of 4 gives -24, and the top left pivot leaves that
        // strip free on the right.
        view->set_anchorMin({0, 0});
        view->set_anchorMax({1, 1});
        view->set_pivot({0, 1});
        view->set_anchoredPosition({0, 0});
        Vector2 size;
        if (m_VSliderExpand && vShown) size.x = -(m_VSliderWidth + m_VerticalScrollbarSpacing);
        if (m_HSliderExpand && hShown) size.y = -(m_HSliderHeight + m_HorizontalScrollbarSpacing);
        view->set_sizeDelta(size);
    }
    if (vBar && hBar) {
        Vector2 size = vBar->sizeDelta();
        // The bar hangs from the top, so the height taken off leaves room at the bottom, where the
        // horizontal bar is; the bar's width is kept.
        size.y = hShown ? -(m_HSliderHeight + m_HorizontalScrollbarSpacing) : 0;
        vBar->set_anchorMin({vBar->anchorMin().x, 0});
        vBar->set_anchorMax({vBar->anchorMax().x, 1});
        vBar->set_pivot({vBar->pivot().x, 1});
        vBar->set_anchoredPosition({vBar->anchoredPosition().x, 0});
        vBar->set_sizeDelta(size);
    }
}

// ---- lifetime ----

void LoopScrollRect::OnEnable() {
    // The listeners hold a reference they check on each call, so a bar that outlives the list
    // calls into nothing.
    engine::Ref<LoopScrollRect> self(this);
    if (engine::Scrollbar* bar = m_HorizontalScrollbar.get()) {
        m_HorizontalListener = bar->onValueChanged.AddListener([self](float value) {
            if (LoopScrollRect* list = self.get()) list->SetHorizontalNormalizedPosition(value);
        });
    }
    if (engine::Scrollbar* bar = m_VerticalScrollbar.get()) {
        m_VerticalListener = bar->onValueChanged.AddListener([self](float value) {
            if (LoopScrollRect* list = self.get()) list->SetVerticalNormalizedPosition(value);
        });
    }
    m_HasRebuiltLayout = false;
    if (RectTransform* rect = engine::RectOf(gameObject())) engine::LayoutRebuilder::MarkLayoutForRebuild(*rect);
}

void LoopScrollRect::OnDisable() {
    if (engine::Scrollbar* bar = m_HorizontalScrollbar.get()) bar->onValueChanged.RemoveListener(m_HorizontalListener);
    if (engine::Scrollbar* bar = m_VerticalScrollbar.get()) bar->onValueChanged.RemoveListener(m_VerticalListener);
    // A drag cut off by disabling must not go on when the list is enabled again, and neither must
    // its speed.
    m_Dragging = false;
    m_Velocity = {};
    if (RectTransform* rect = engine::RectOf(gameObject())) engine::LayoutRebuilder::MarkLayoutForRebuild(*rect);
}

void LoopScrollRect::OnDestroy() {
    if (!m_PoolGroup) return;
    m_PoolGroup->RemoveAllPool(false);
    m_PoolGroup.reset();
}

// ---- one direction ----

void ListView::Awake() {
    const bool horizontal = m_Direction == eDirection::kHorizontal;
    // Has to be set before the first measure, because contentSpacing() picks the grid's spacing by
    // this sign and then keeps it.
    directionSign = horizontal ? 1 : -1;
    engine::GridLayoutGroup* grid =
        m_Content ? m_Content->gameObject().GetComponent<engine::GridLayoutGroup>() : nullptr;
    if (!grid) return;
    // The grid's constraint count is used as the number of cells per line, which holds for fixed
    // rows in a horizontal list and fixed columns in a vertical one. Another setting is logged and
    // the list carries on.
    if (horizontal && grid->constraint != engine::GridConstraint::FixedRowCount)
        Log::e("[Horizontal Mode ListView] unsupported GridLayoutGroup constraint");
    if (!horizontal && grid->constraint != engine::GridConstraint::FixedColumnCount)
        Log::e("[Vertical Mode ListView] unsupported GridLayoutGroup constraint");
}

float ListView::GetSize(RectTransform& item) {
    // Counts one spacing with the cell, so a cell of 100 with spacing 10 gives 110, the distance
    // from one line to the next. Called first because it is what finds the grid.
    float size = contentSpacing();
    engine::GridLayoutGroup* grid = gridLayout();
    if (directionSign == 1) size += grid ? grid->cellSize.x : engine::LayoutUtility::GetPreferredWidth(item);
    else size += grid ? grid->cellSize.y : engine::LayoutUtility::GetPreferredHeight(item);
    return size;
}

float ListView::GetDimension(Vector2 vector) { return directionSign == 1 ? vector.x : vector.y; }

// Turns a length into the content's movement towards later entries: 110 becomes (-110, 0) in a
// horizontal list and (0, 110) in a vertical one.
Vector2 ListView::GetVector(float value) { return directionSign == 1 ? Vector2(-value, 0) : Vector2(0, value); }

bool ListView::Added(float size) {
    // A line is dropped when the content extends beyond the view by more than the threshold.
    // Keeping that above a line's size, 121 for a line of 110, stops a line just added from being
    // dropped in the next pass and added again.
    if (size > threshold) threshold = size * 1.1f;
    return size > 0;
}

bool ListView::UpdateItems(const Bounds& viewBounds, const Bounds& contentBounds) {
    bool changed = false;
    if (directionSign == 1) {
        // Each end is judged apart: a line comes when the view reaches past the content and goes
        // when the content extends too far beyond the view.
        if (viewBounds.max.x > contentBounds.max.x) changed |= Added(NewItemAtEnd());
        else if (viewBounds.max.x < contentBounds.max.x - threshold) changed |= DeleteItemAtEnd() > 0;
        if (viewBounds.min.x < contentBounds.min.x) changed |= Added(NewItemAtStart());
        else if (viewBounds.min.x > contentBounds.min.x + threshold) changed |= DeleteItemAtStart() > 0;
    } else {
        // Vertically the end is at the bottom. The margin of 1 brings the next line slightly
        // early: with the view's bottom at -600, content reaching -600.5 still gets one.
        if (viewBounds.min.y < contentBounds.min.y + 1) changed |= Added(NewItemAtEnd());
        else if (viewBounds.min.y > contentBounds.min.y + threshold) changed |= DeleteItemAtEnd() > 0;
        if (viewBounds.max.y > contentBounds.max.y - 1) changed |= Added(NewItemAtStart());
        else if (viewBounds.max.y < contentBounds.max.y - threshold) changed |= DeleteItemAtStart() > 0;
    }
    return changed;
}

void InitOnStart::Start() {
    // Waits for Start, by which time the list's Awake has set its direction.
    if (auto* list = gameObject().GetComponent<LoopScrollRect>()) list->RefillCells(0);
}

} // namespace QX
