#pragma once
// Helpers for plain scroll rects: a snap to the nearest cell when a drag ends (the drag's
// length counts), with steps to the next and previous cell, and a guard that keeps the
// normalised position inside [0, 1].
#include "engine/anim/Tween.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/EventData.h"
#include "engine/ui/ScrollRect.h"
#include "ui/IUListView.h"

namespace QX {

class ScrollRectAutoAdjustPosition : public engine::MonoBehaviour,
                                     public engine::IBeginDragHandler,
                                     public engine::IEndDragHandler {
public:
    // A count below 2 has no cell to snap between: every snap goes to 0.
    void EnableAutoAdjust(int count);
    void Move2Next();
    void Move2Pre();
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;
    float cellPrecent() const { return m_CellPrecent; }

    Layout m_Layout = Layout::Vertical;
    engine::Ref<engine::ScrollRect> m_ScrollRect;

private:
    void Move2Target(float precent);
    float AxisPosition() const;

    engine::Tween m_AdjustTween;
    int m_Count = 0;
    float m_CellPrecent = 0;
    engine::Vector2 m_BeginPosition;
};

class ScrollRectProtect : public engine::MonoBehaviour {
public:
    engine::Ref<engine::ScrollRect> m_Rect;

protected:
    void Awake() override;
    void Update() override;
};

} // namespace QX
