/*
 * Shows a long list through a limited set of cells that are reused as it scrolls. SetDataCount
 * runs ResetData, which sets the list up on first use and forgets what was drawn, and then a
 * redraw. A redraw sizes the content, frees cells outside the new range, draws missing indices
 * into free cells and reports progress; scrolling repeats it when the first index changes. Derived
 * layouts supply the sizes, the positions and the first index. Separately, a tween can snap the
 * list to a cell, and a drag or a newer snap stops it.
 */
#include "ui/IUListView.h"

#include "ui/ScrollSnap.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "engine/render/Camera.h"
#include "engine/types/Instantiate.h"
#include "engine/types/TypeRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "framework/ERunner.h"
#include "framework/LayerDefine.h"
#include "framework/Log.h"
#include "ui/GlideExtend.h"
#include "ui/ListTaskSlots.h"
#include "ui/ScrollSnap.h"

ENGINE_CLASS(QX::IUListView, engine::MonoBehaviour) {
    c.Field("itemPrefab", &QX::IUListView::itemPrefab);
    c.Field("layout", &QX::IUListView::layout);
    c.Field("padding", &QX::IUListView::padding);
    c.Field("spacing", &QX::IUListView::spacing);
    c.Field("needMask", &QX::IUListView::needMask);
    c.Field("m_ScrollRect", &QX::IUListView::m_ScrollRect);
    c.Field("content", &QX::IUListView::content);
    c.Field("viewPort", &QX::IUListView::viewPort);
    c.Property("autoAdjustPosition", &QX::IUListView::autoAdjustPosition, &QX::IUListView::set_autoAdjustPosition);
}

namespace QX {

void IUListView::Init() {
    if (!m_ScrollRect) m_ScrollRect = gameObject().GetComponent<engine::ScrollRect>();
    m_CellHandlerList.clear();
    engine::ScrollRect* scroll = scrollRect();
    if (!scroll) {
        Log::e("IUListView without a ScrollRect:" + gameObject().name());
        return;
    }
    // The scroll rect may outlive the list, so the listener checks a reference and does nothing
    // once the list is gone.
    engine::Ref<IUListView> self = this;
    m_ValueChangedListener = scroll->onValueChanged.AddListener([self](engine::Vector2 position) {
        if (IUListView* list = self.get()) list->OnValueChanged(position);
    });
    scroll->vertical = layout == Layout::Vertical;
    scroll->horizontal = layout == Layout::Horizontal;

    if (!content) {
        engine::GameObject* made = engine::GameObject::Create("content", &transform());
        made->set_layer(LayerDefine::LAYER_UI);
        content = &engine::EnsureRectTransform(*made);
    }
    engine::RectTransform& area = *content;
    // With pivot and anchors at the top left, the content starts at (0, 0); scrolling down raises
    // y and scrolling right lowers x. GetStartIndex in the grid layout counts on these signs.
    const engine::Vector2 topLeft{0, 1};
    area.set_pivot(topLeft);
    area.set_anchorMin(topLeft);
    area.set_anchorMax(topLeft);
    area.set_anchoredPosition({0, 0});
    engine::Vector3 local = area.transform().localPosition();
    area.transform().set_localPosition({local.x, local.y, 0});
    area.transform().set_localScale(engine::Vector3::one());
    scroll->content = &area;

    const engine::Rect own = engine::EnsureRectTransform(scroll->gameObject()).rect();
    scrollRectSize = {own.width, own.height};

    if (needMask) {
        gameObject().AddComponent<engine::Image>()->set_color({0, 0, 0, 5 / 255.f});
        gameObject().AddComponent<engine::Mask>();
    }
}

void IUListView::SetDataCount(int count) {
    ResetData(count);
    RefreshListView();
}

void IUListView::ResetData(int count) {
    if (count < 0) {
        Log::w("IUListView data count below 0:" + std::to_string(count));
        count = 0;
    }
    if (!m_Initialized) {
        Init();
        m_Initialized = true;
    }
    // The step between neighbouring cells on the 0 to 1 scroll range: 5 items give 1 / 4 = 0.25.
    // Counts of 1 and 0 give infinity and -1, which do no harm because Move2Target returns below
    // two items.
    m_CellPrecent = count == 1 ? std::numeric_limits<float>::infinity() : 1.f / static_cast<float>(count - 1);
    ResetUnUsedCell(0, 0);
    // The smallest index above the largest makes the drawn range empty, and a last start of -1
    // differs from any valid start, so the next scroll event is not taken for unchanged.
    m_PreDataIndexMin = std::numeric_limits<int>::max();
    m_PreDataIndexMax = std::numeric_limits<int>::min();
    lastStartInex = -1;
    lstCount = count;
}

void IUListView::ForceUpdateList(bool isTask) {
    if (!m_Initialized) return;
    const int start = GetStartIndex();
    if (isTask) RefreshTaskView();
    else RefreshListView();
    // Recorded so that a scroll event at the same first index does not redraw again.
    lastStartInex = start;
}

void IUListView::BeginRedraw(int& start, int& shown) {
    const engine::Vector2 size = GetContentSize();
    AdjustViewportSize(size);
    // The content gets its size before any cell is placed, because positions are worked out from
    // the content's rectangle.
    if (content) content->set_sizeDelta(size);
    const int s = GetStartIndex();
    start = std::max(s, 0);
    // Near the end fewer cells remain than fit: with 20 items, a start of 15 and room for 18, 5
    // are shown.
    shown = std::min(GetMaxShowItemNum(), lstCount - s);
    ResetUnUsedCell(start, start + shown);
}

void IUListView::FinishRedraw(int start, int end) {
    m_PreDataIndexMin = start;
    m_PreDataIndexMax = end - 1;
    for (const auto& cell : m_CellHandlerList) cell->UpdateActivityState();
    // With 100 items and 18 cells the room is 84, so start 0 reports 1 / 84 and start 83 reports
    // 1. The lower bound of 1 avoids dividing by zero when everything fits.
    const int room = std::max(1, GetDataCount() - GetMaxShowItemNum() + 2);
    OnProgress(std::clamp(static_cast<float>(start + 1) / static_cast<float>(room), 0.f, 1.f));
}

void IUListView::RefreshListView() {
    int start = 0, shown = 0;
    BeginRedraw(start, shown);
    for (int i = 0; i < shown; ++i) {
        const int index = i + start;
        // A layout may answer a start below 0, which makes the count too long: a start of -2 with
        // 5 items gives 7 cells from index 0, and this stops at 5.
        if (index >= lstCount) break;
        if (!WasDrawn(index)) DrawCell(index, index);
    }
    FinishRedraw(start, start + shown);
}

void IUListView::RefreshTaskView() {
    int start = 0, shown = 0;
    BeginRedraw(start, shown);
    const std::shared_ptr<IListTaskSlots>& slots = ListTaskSlots::Get();
    const int slotCount = slots ? slots->shownTaskCount() : 0;
    // A slot equal to the data count is still drawn.
    for (int slot = 0; slot < slotCount && slot <= lstCount; ++slot) {
        int id = slots->GetCurrentTaskId(slot);
        // A slot without a task id uses its own number. The id selects the data and the slot the
        // place: id 7 in slot 2 is rendered as 7 but sits third.
        if (id < 0) id = slot;
        if (!WasDrawn(id)) DrawCell(id, slot);
    }
    FinishRedraw(start, start + shown);
}

void IUListView::DrawCell(int dataIndex, int slot) {
    CellHandler* cell = GetUnUseCell();
    if (!cell) return;
    // Setting the index marks the cell as taken, since GetUnUseCell hands out cells with a
    // negative one; the renderer runs last, on a cell already in place.
    cell->set_dataIndex(dataIndex);
    cell->UpdatePosition(GetItemAnchorPos(slot));
    if (m_CellRenderer) ERunner::Run(m_CellRenderer, cell->root(), dataIndex);
}

void IUListView::ResetUnUsedCell(int startIndex, int endIndex) {
    for (const auto& cell : m_CellHandlerList)
        if (!IsIntInRange(cell->dataIndex(), startIndex, endIndex)) cell->set_dataIndex(-1);
}

CellHandler* IUListView::GetUnUseCell() {
    // A cell whose object someone destroyed can show nothing again.
    std::erase_if(m_CellHandlerList, [](const std::unique_ptr<CellHandler>& cell) { return !cell->root(); });
    for (const auto& cell : m_CellHandlerList)
        if (cell->dataIndex() < 0) return cell.get();
    engine::GameObject* prefab = itemPrefab.get();
    if (!prefab || !content) {
        Log::e("IUListView without a cell template:" + gameObject().name());
        return nullptr;
    }
    // A new cell is made only when none is free. The handlers sit behind unique_ptr, so the
    // pointer returned stays valid when the vector grows.
    m_CellHandlerList.push_back(std::make_unique<CellHandler>(engine::Instantiate(prefab, &content->transform())));
    return m_CellHandlerList.back().get();
}

engine::RectTransform* IUListView::GetCellRootByIndex(int index) const {
    for (const auto& cell : m_CellHandlerList)
        if (cell->dataIndex() == index) return cell->root();
    return nullptr;
}

int IUListView::GetCurrentShowItemNum() { return std::min(GetMaxShowItemNum(), lstCount - GetStartIndex()); }

engine::Vector2 IUListView::normalizedPosition() const {
    engine::ScrollRect* scroll = scrollRect();
    return scroll ? scroll->normalizedPosition() : engine::Vector2::zero();
}

engine::Vector2 IUListView::contentSize() const {
    if (!content) return {};
    const engine::Rect rect = content->rect();
    return {rect.width, rect.height};
}

namespace {

int ToInt(double value) {
    // Converting a double that is not finite or does not fit in an int is undefined, hence the
    // test and the clamp.
    if (!std::isfinite(value)) return 0;
    return static_cast<int>(std::clamp(value, -1e9, 1e9));
}

} // namespace

// A divisor of 0 or less gives 0 instead of a failure. 350 / 110 truncates to 3, and -50 / 110 to
// 0, so a slight pull past the start still means the first line.
int IUListView::TruncDiv(float a, float b) { return b > 0 ? ToInt(std::trunc(static_cast<double>(a) / b)) : 0; }
int IUListView::CeilDiv(float a, float b) { return b > 0 ? ToInt(std::ceil(static_cast<double>(a) / b)) : 0; }

engine::Vector2 IUListView::contentPosition() const {
    return content ? content->anchoredPosition() : engine::Vector2{};
}

void IUListView::OnValueChanged(engine::Vector2) {
    if (!m_Initialized) return;
    const int start = GetStartIndex();
    // Movement within one line keeps the first index, so the many events of a scroll cost no
    // redraw.
    if (start == lastStartInex || start < 0) return;
    // The task list places its cells by slot; scrolling must not move them by index.
    if (gameObject().name() != "TaskListView") RefreshListView();
    lastStartInex = start;
}

void IUListView::OnPointerClick(engine::PointerEventData& eventData) {
    if (!m_Initialized || !content) return;
    const engine::Canvas* canvas = engine::CanvasOf(gameObject());
    // An overlay canvas is drawn without a camera, so the conversion below then gets a null view.
    const engine::Camera* camera =
        canvas && canvas->renderMode != engine::RenderMode::ScreenSpaceOverlay ? canvas->renderCamera() : nullptr;
    engine::CameraView view;
    if (camera) view = camera->View();
    // The tap in the content's own units, measured from its centre.
    engine::Vector2 local;
    if (!engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*content, eventData.position,
                                                                          camera ? &view : nullptr, local))
        return;
    const engine::Rect rect = content->rect();
    // GetItemAnchorPos measures from the centre, but the pivot is at the top left. In a 320 by 320
    // content, local (160, -160) less the centre (160, -160) becomes (0, 0).
    const engine::Vector2 tap{local.x - (rect.x + rect.width / 2), local.y - (rect.y + rect.height / 2)};
    const int s = GetStartIndex();
    const int count = std::min(GetMaxShowItemNum(), lstCount - s);
    for (int i = 0; i < count; ++i) {
        const int index = i + std::max(s, 0);
        const engine::Vector2 at = GetItemAnchorPos(index);
        const engine::Vector2 size = GetItemSize(index);
        // A cell 100 wide centred at 110 takes taps from 60 to 160, edges included; a tap in a gap
        // matches no cell. The first match ends the search.
        if (std::fabs(tap.x - at.x) <= size.x / 2 && std::fabs(tap.y - at.y) <= size.y / 2) {
            OnClick(index);
            return;
        }
    }
}

float IUListView::AxisPosition() const {
    const engine::Vector2 position = normalizedPosition();
    return layout == Layout::Vertical ? position.y : position.x;
}

void IUListView::Move2Target(float precent) {
    engine::ScrollRect* scroll = scrollRect();
    // Below two items there is no step between cells to snap by.
    if (!m_Initialized || !scroll || lstCount < 2) return;
    // One snap at a time: a new one takes over from a running one.
    m_AdjustTween.Kill(false);
    m_AdjustTween = SnapScroll(*scroll, layout, precent, lstCount, m_CellPrecent);
}

void IUListView::MoveToTarget(float precent) { Move2Target(precent); }
// With 5 items the step is 0.25, so index 2 aims at 0.5.
void IUListView::MoveByIndex(int index) { Move2Target(static_cast<float>(index) * m_CellPrecent); }
void IUListView::Move2Next() { Move2Target(AxisPosition() + m_CellPrecent); }
void IUListView::Move2Pre() { Move2Target(AxisPosition() - m_CellPrecent); }

void IUListView::Jump2Index(int index) {
    engine::ScrollRect* scroll = scrollRect();
    if (!m_Initialized || !scroll || lstCount <= 0) return;
    // Divides by the count, not by the number of steps: index 5 of 10 gives 0.5. The clamp keeps
    // the position off both exact ends, so index 0 gives 0.001. The jump happens at once, with no
    // tween.
    const float value = std::clamp(static_cast<float>(index) / static_cast<float>(lstCount), 0.001f, 0.999f);
    // Along the list's own axis, so that a horizontal list moves too.
    if (layout == Layout::Vertical) scroll->set_verticalNormalizedPosition(value);
    else scroll->set_horizontalNormalizedPosition(value);
}

void IUListView::OnBeginDrag(engine::PointerEventData&) {
    // A snap still running would pull against the finger.
    m_AdjustTween.Kill(false);
    m_AdjustTween = {};
}

void IUListView::OnEndDrag(engine::PointerEventData&) {
    // Snaps from where the drag let go, so the list settles on a cell near that point.
    if (m_IsAutoAdjustPosition) Move2Target(AxisPosition());
}

void IUListView::OnDestroy() {
    // The scroll rect can be gone before the list, so it is looked up again before the listener is
    // removed.
    if (engine::ScrollRect* scroll = scrollRect()) scroll->onValueChanged.RemoveListener(m_ValueChangedListener);
    m_AdjustTween.Kill(false);
}

} // namespace QX
