#pragma once
// The recycling scroll list: on an object with a scroll rect, it shows a long run of
// entries with only as many cell objects as fit, reusing cells as the user scrolls. The
// owner sets a data count and a renderer; the list asks the renderer to fill a cell with a
// data index. Layout subclasses decide where cells sit, how many fit and which index is at
// the top. Cells are anchored at their centre, placed relative to the centre of the content,
// whose top-left corner is pinned to the list's top-left corner; y grows upwards.
#include <memory>
#include <vector>

#include "engine/anim/Tween.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/types/Enums.h"
#include "engine/ui/EventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "framework/Run.h"
#include "ui/CellHandler.h"

namespace QX {

enum class Layout : int { Vertical = 0, Horizontal = 1 };

class IUListView : public engine::MonoBehaviour,
                   public engine::IPointerClickHandler,
                   public engine::IBeginDragHandler,
                   public engine::IEndDragHandler {
public:
    // Fills a cell (its root rectangle) with the entry of a data index.
    using CellRenderer = Run<engine::RectTransform*, int>;

    // Set on the list's template.
    engine::Ref<engine::GameObject> itemPrefab; // carries an IUListItemView
    Layout layout = Layout::Vertical;
    engine::Vector2 padding;
    engine::Vector2 spacing;
    bool needMask = false;
    engine::Ref<engine::ScrollRect> m_ScrollRect; // none: the one on the list object
    engine::Ref<engine::RectTransform> content;   // none: made at initialisation
    engine::Ref<engine::RectTransform> viewPort;  // resized by some layouts

    void SetCellRenderer(CellRenderer renderer) { m_CellRenderer = std::move(renderer); }
    // Initialises on the first call; frees every cell and draws the visible entries again.
    void SetDataCount(int count);
    // Draws what is not drawn yet: the task slots when isTask, else the visible indexes.
    void ForceUpdateList(bool isTask);
    virtual int GetDataCount() { return lstCount; }
    // The root of the earliest made cell that shows the index; none when none does.
    engine::RectTransform* GetCellRootByIndex(int index) const;
    int GetCurrentShowItemNum();
    static bool IsIntInRange(int v, int startIndex, int endIndex) { return startIndex <= v && v < endIndex; }

    engine::Vector2 normalizedPosition() const;
    bool autoAdjustPosition() const { return m_IsAutoAdjustPosition; }
    void set_autoAdjustPosition(bool value) { m_IsAutoAdjustPosition = value; }
    // The share of the scroll range one entry covers, 1 / (count - 1).
    float cellPrecent() const { return m_CellPrecent; }
    bool initialized() const { return m_Initialized; }
    // The cells made so far, in creation order.
    const std::vector<std::unique_ptr<CellHandler>>& cells() const { return m_CellHandlerList; }

    // Moves along the list's axis; nothing before initialisation or with fewer than two
    // entries, where there is no step between entries.
    void Jump2Index(int index);
    void MoveToTarget(float precent);
    void MoveByIndex(int index);
    void Move2Next();
    void Move2Pre();

    void OnPointerClick(engine::PointerEventData& eventData) override;
    // A drag stops a running snap; its end snaps to the nearest entry when asked to.
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

protected:
    virtual void Init();
    virtual void AdjustViewportSize(engine::Vector2 contentSize) { (void)contentSize; }
    virtual void OnClick(int index) { (void)index; }
    virtual void OnProgress(float progress) { (void)progress; }

    virtual int GetMaxShowItemNum() = 0;
    virtual engine::Vector2 GetContentSize() = 0;
    virtual engine::Vector2 GetItemAnchorPos(int index) = 0;
    virtual int GetStartIndex() = 0;
    virtual engine::GameObject* GetItemGameObject(engine::RectTransform* parent, int index) = 0;
    virtual void HideNonuseableItems() = 0;
    virtual engine::Vector2 GetItemSize(int index) = 0;

    void OnDestroy() override;

    engine::ScrollRect* scrollRect() const { return m_ScrollRect.get(); }
    // The content's current size and position, as the layouts read them.
    engine::Vector2 contentSize() const;
    engine::Vector2 contentPosition() const;
    // Whole quotients for the layouts: a / b with the fraction dropped or raised; 0 when b is
    // not positive, so a cell of no size cannot overflow the arithmetic.
    static int TruncDiv(float a, float b);
    static int CeilDiv(float a, float b);

    engine::Vector2 scrollRectSize;
    int lastStartInex = -1;
    int lstCount = 0;

    // The steps of SetDataCount before its redraw: initialisation, freed cells, the new count.
    void ResetData(int count);
    void RefreshListView();
    void RefreshTaskView();
    // Sizes the content, finds the range of indexes to show and frees the cells outside it.
    void BeginRedraw(int& start, int& shown);
    void FinishRedraw(int start, int end);
    // Gives a free cell the data index, places it at the slot's anchor and renders it.
    void DrawCell(int dataIndex, int slot);

private:
    void ResetUnUsedCell(int startIndex, int endIndex);
    // The first free cell, else a new clone of the template; none without a template.
    CellHandler* GetUnUseCell();
    bool WasDrawn(int index) const { return m_PreDataIndexMin <= index && index <= m_PreDataIndexMax; }
    void OnValueChanged(engine::Vector2 position);
    float AxisPosition() const;
    void Move2Target(float precent);

    bool m_Initialized = false;
    std::vector<std::unique_ptr<CellHandler>> m_CellHandlerList;
    CellRenderer m_CellRenderer;
    int m_PreDataIndexMin = 2147483647;
    int m_PreDataIndexMax = -2147483647 - 1;
    engine::Tween m_AdjustTween;
    bool m_IsAutoAdjustPosition = false;
    float m_CellPrecent = 0;
    int m_ValueChangedListener = 0;
};

} // namespace QX

ENGINE_ENUM(QX::Layout, ENGINE_ENUM_VALUE(QX::Layout, Vertical), ENGINE_ENUM_VALUE(QX::Layout, Horizontal));
