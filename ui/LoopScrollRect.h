#pragma once
// A scroll view for long or endless lists that keeps only the cells near the view: rows of
// cells are made at one end of the content and given back to their pools at the other as
// the content moves, and a grid or linear layout group on the content places them. It
// drags with a rubber band, coasts with inertia, springs back elastically, follows the
// wheel, reports a normalised position estimated from the average cell and drives optional
// scrollbars. ListView supplies the measures of one direction; InitOnStart fills a list
// when the scene starts.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/types/Enums.h"
#include "engine/ui/EventData.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UIEvent.h"
#include "framework/Run.h"

namespace QX {

class GameObjectPoolGroup;

enum class eDirection : int { kVertical = 0, kHorizontal = 1 };
using MovementType = engine::MovementType;
enum class ScrollbarVisibility : int { Permanent = 0, AutoHide = 1, AutoHideAndExpandViewport = 2 };

class LoopScrollRect : public engine::MonoBehaviour,
                       public engine::LayoutSizeSource,
                       public engine::IInitializePotentialDragHandler,
                       public engine::IBeginDragHandler,
                       public engine::IDragHandler,
                       public engine::IEndDragHandler,
                       public engine::IScrollHandler {
public:
    // Data index -> the pool name and the template of its cell (both written by the callee).
    using CellPrefabDelegate = Run<int, std::string&, engine::GameObject*&>;
    // Fills a cell with the entry of a data index.
    using CellUpdateDelegate = Run<engine::Transform*, int>;

    engine::Ref<engine::GameObject> m_PrefabGameObject; // the cell when no template callback is set
    CellPrefabDelegate cellPrefabDelegate;
    CellUpdateDelegate cellUpdateDelegate;
    int totalCount = 0; // negative: endless
    float threshold = 100;
    bool reverseDirection = false;
    float rubberScale = 1;
    // The data index of the first cell in the content, and one past the last.
    int itemTypeStart = 0;
    int itemTypeEnd = 0;

    engine::Ref<engine::RectTransform> m_Content;
    eDirection m_Direction = eDirection::kVertical;
    bool m_Horizontal = true;
    bool m_Vertical = true;
    MovementType m_MovementType = MovementType::Elastic;
    float m_Elasticity = 0.1f;
    bool m_Inertia = true;
    float m_DecelerationRate = 0.135f;
    float m_ScrollSensitivity = 1;
    engine::Ref<engine::RectTransform> m_Viewport; // none: this object's own rectangle
    engine::Ref<engine::Scrollbar> m_HorizontalScrollbar;
    engine::Ref<engine::Scrollbar> m_VerticalScrollbar;
    ScrollbarVisibility m_HorizontalScrollbarVisibility = ScrollbarVisibility::Permanent;
    ScrollbarVisibility m_VerticalScrollbarVisibility = ScrollbarVisibility::Permanent;
    float m_HorizontalScrollbarSpacing = 0;
    float m_VerticalScrollbarSpacing = 0;
    engine::UIEvent<engine::Vector2> m_OnValueChanged;
    float flexibleWidth = -1;

    LoopScrollRect();
    ~LoopScrollRect() override;

    // Filling.
    void RefillCells(int offset = 0);
    void RefreshCells();
    void ClearCells();
    engine::Transform* GetCellAtIndex(int index) const;
    void SendMessageToNewObject(engine::Transform* go, int idx);
    void ReturnObjectAndSendMessage(engine::Transform* go);

    // Scrolling.
    void StopMovement() { m_Velocity = {}; }
    engine::Vector2 velocity() const { return m_Velocity; }
    void set_velocity(engine::Vector2 v) { m_Velocity = v; }
    engine::RectTransform* viewRect() const;
    float contentSpacing();
    int contentConstraintCount();
    bool hasCustomDrag() const { return m_HasCustomDrag; }
    engine::Vector2 normalizedPosition();
    void set_normalizedPosition(engine::Vector2 value);
    float horizontalNormalizedPosition();
    void set_horizontalNormalizedPosition(float value) { SetNormalizedPosition(value, 0); }
    float verticalNormalizedPosition();
    void set_verticalNormalizedPosition(float value) { SetNormalizedPosition(value, 1); }
    // The scrollbars' listeners: a value the list wrote itself is ignored.
    void SetHorizontalNormalizedPosition(float value);
    void SetVerticalNormalizedPosition(float value);
    virtual void SetContentAnchoredPosition(engine::Vector2 position);

    void OnInitializePotentialDrag(engine::PointerEventData& eventData) override;
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;
    void OnScroll(engine::PointerEventData& eventData) override;

    // As a layout element: no size of its own, the stored flexible width.
    float minSize(int) override { return -1; }
    float preferredSize(int) override { return -1; }
    float flexibleSize(int axis) override { return axis == 0 ? flexibleWidth : -1; }

protected:
    struct Bounds {
        engine::Vector2 min, max;
        engine::Vector2 size() const { return max - min; }
        bool operator==(const Bounds&) const = default;
    };

    // The measures of one direction.
    virtual float GetSize(engine::RectTransform& item) = 0;
    virtual float GetDimension(engine::Vector2 vector) = 0;
    virtual engine::Vector2 GetVector(float value) = 0;
    virtual bool UpdateItems(const Bounds& viewBounds, const Bounds& contentBounds) = 0;

    // One row at an end of the content; each answers the largest size it added or removed.
    float NewItemAtStart();
    float NewItemAtEnd();
    float DeleteItemAtStart();
    float DeleteItemAtEnd();

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void LateUpdate() override;

    int directionSign = 0;
    engine::GridLayoutGroup* gridLayout() const { return m_GridLayout.get(); }

private:
    engine::RectTransform* InstantiateNextItem(int itemIdx);
    // Gives the remaining cells the entries from itemTypeEnd on, and returns those left over.
    void ReuseCellsFromEnd();
    void ShiftPositions(engine::Vector2 by);
    // Answers whether rows were added or removed.
    bool UpdateBounds(bool updateItems);
    Bounds GetBounds() const;
    engine::Vector2 CalculateOffset(engine::Vector2 delta) const;
    float NormalizedPosition(int axis);
    void SetNormalizedPosition(float value, int axis);
    // Average cell extent and estimated full length along the axis; false without cells.
    bool EstimateLength(int axis, float& cellExtent, float& fullLength) const;
    bool ScrollingNeeded(int axis) const;
    void EnsureLayoutHasRebuilt();
    void UpdateScrollbars(engine::Vector2 offset);
    void UpdateScrollbarVisibility();
    void UpdateScrollbarLayout();
    void UpdatePrevData();
    bool IsEndless() const { return totalCount < 0; }

    std::shared_ptr<GameObjectPoolGroup> m_PoolGroup;
    float m_ContentSpacing = -1;
    engine::Ref<engine::GridLayoutGroup> m_GridLayout;
    bool m_HasCustomDrag = false;
    int m_ContentConstraintCount = 0;

    engine::Vector2 m_PointerStartLocalCursor;
    engine::Vector2 m_ContentStartPosition;
    Bounds m_ContentBounds;
    Bounds m_ViewBounds;
    engine::Vector2 m_Velocity;
    bool m_Dragging = false;
    engine::Vector2 m_PrevPosition;
    Bounds m_PrevContentBounds;
    Bounds m_PrevViewBounds;
    bool m_HasRebuiltLayout = false;
    bool m_HSliderExpand = false;
    bool m_VSliderExpand = false;
    float m_HSliderHeight = 0;
    float m_VSliderWidth = 0;
    float m_CacheScrollBarValue = -1;
    int m_HorizontalListener = 0;
    int m_VerticalListener = 0;
};

// The measures along one direction: vertical lists run downwards, horizontal ones to the
// right. A grid on the content must fix its count across the direction.
class ListView : public LoopScrollRect {
protected:
    void Awake() override;
    float GetSize(engine::RectTransform& item) override;
    float GetDimension(engine::Vector2 vector) override;
    engine::Vector2 GetVector(float value) override;
    bool UpdateItems(const Bounds& viewBounds, const Bounds& contentBounds) override;

private:
    // Keeps the threshold above the largest row added.
    bool Added(float size);
};

// Fills the list on its object from the first entry when the scene starts.
class InitOnStart : public engine::MonoBehaviour {
protected:
    void Start() override;
};

} // namespace QX

ENGINE_ENUM(QX::eDirection, ENGINE_ENUM_VALUE(QX::eDirection, kVertical),
            ENGINE_ENUM_VALUE(QX::eDirection, kHorizontal));
ENGINE_ENUM(QX::ScrollbarVisibility, ENGINE_ENUM_VALUE(QX::ScrollbarVisibility, Permanent),
            ENGINE_ENUM_VALUE(QX::ScrollbarVisibility, AutoHide),
            ENGINE_ENUM_VALUE(QX::ScrollbarVisibility, AutoHideAndExpandViewport));
