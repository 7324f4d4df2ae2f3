/*
 * Lifts a UI node above the highlight mask while a guide step runs. OnStart gives the node a
 * canvas and raycaster where it lacks them, then opens the mask panel with a callback that
 * receives the mask's sorting order. Each report raises the node's canvas just above that order,
 * and a timer repeats this until OnFinish. OnFinish removes what was added and puts back the
 * sorting order of a canvas that was there before. The flags and saved order set in OnStart decide
 * which of the two applies.
 */
#include "tutorial/HighlightUICommand.h"

#include "engine/core/GameObject.h"
#include "engine/types/TypeRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "framework/Helper.h"
#include "framework/Log.h"
#include "framework/Timer.h"
#include "tutorial/GuideHighlightMask.h"
#include "tutorial/GuideParams.h"
#include "tutorial/UINodeFinder.h"
#include "ui/UIMgr.h"

ENGINE_CLASS(QX::HighlightMaskPanel, QX::AbstractPanel) {}

namespace QX {

namespace {

constexpr float kReapplyDelay = 0.1f;

} // namespace

// ---- HighlightUICommand ----

void HighlightUICommand::SetParam(const ObjectArray& pv) {
    // An empty array leaves the finder unset, and OnStart then does nothing.
    if (pv.empty()) {
        Log::w("HighlightUICommand Init With Invalid Param.");
        return;
    }
    m_Finder = GuideParams::Object<IUINodeFinder>(pv, 0);
    // With a single item the flag keeps its present value; a second item that is not a text is
    // read as an empty one.
    if (pv.size() > 1) m_NeedClose = Helper::String2Bool(GuideParams::Text(pv, 1).value_or(""));
}

void HighlightUICommand::OnStart() {
    engine::Transform* node = m_Finder ? m_Finder->FindNode(false) : nullptr;
    engine::RectTransform* rect = node ? node->gameObject().GetComponent<engine::RectTransform>() : nullptr;
    // Leaving before anything is changed keeps the canvas and raycaster members as they were, so
    // OnFinish has nothing to undo on the node.
    if (!rect) return;
    engine::GameObject& object = node->gameObject();
    if (engine::Canvas* canvas = object.GetComponent<engine::Canvas>()) {
        m_Canvas = canvas;
        m_CanvasPreSortingOrder = canvas->sortingOrder();
        // Remembers that the canvas belongs to the node, so OnFinish restores its order instead of
        // destroying it.
        m_IsCreateCanvas = false;
    } else {
        canvas = object.AddComponent<engine::Canvas>();
        canvas->overrideSorting = true;
        m_Canvas = canvas;
        m_CanvasPreSortingOrder = -1;
        m_IsCreateCanvas = true;
    }
    m_IsCreateGraphicRaycaster = false;
    m_GraphicRaycaster = object.GetComponent<engine::GraphicRaycaster>();
    if (!m_GraphicRaycaster) {
        m_GraphicRaycaster = object.AddComponent<engine::GraphicRaycaster>();
        m_IsCreateGraphicRaycaster = true;
        // The panel's state decides whether the new raycaster takes input.
        if (auto* page = object.GetComponentInParent<AbstractPage>(true)) {
            if (UIMgr* mgr = UIMgr::S()) mgr->SetPanelStateDirtyByPanelId(page->GetParentPanelID());
        }
    }
    UIMgr* mgr = UIMgr::S();
    if (!mgr) return;
    // The mask panel and the timer can hold their callbacks longer than this command lives.
    // Locking the weak pointer first keeps them from touching a destroyed command.
    std::weak_ptr<AbstractGuideCommand> weak = weak_from_this();
    engine::Ref<engine::RectTransform> target = rect;
    // Key 0 marks the sorting callback and key 1 the timer callback, which keeps the two apart
    // though both belong to this command.
    Run<std::int32_t> listener(CallbackKey{this, 0}, [this, weak](std::int32_t order) {
        if (weak.lock()) OnSortingOrderUpdate(order);
    });
    // The mask's cut-out follows the highlighted node.
    PanelListener opened([target](AbstractPanel* panel) {
        if (!panel) return;
        if (auto* mask = panel->gameObject().GetComponentInChildren<GuideHighlightMask>(true))
            mask->set_target(target.get());
    });
    mgr->OpenTopPanel(EngineUI::HighlightMaskPanel, opened, ObjectArray{listener});
}

void HighlightUICommand::OnSortingOrderUpdate(std::int32_t panelOrder) {
    if (!m_Canvas) return;
    // Kept so that the timer can re-apply the latest order without a new report from the mask.
    m_PanelOrder = panelOrder;
    RaiseCanvas();
    // One chain of re-applies per command, however often the mask re-sorts.
    if (m_ReapplyTimer > 0) return;
    std::weak_ptr<AbstractGuideCommand> weak = weak_from_this();
    if (Timer* timer = Timer::S())
        m_ReapplyTimer = timer->Post2Scale(Run<int>(CallbackKey{this, 1},
                                                    [this, weak](int) {
                                                        if (weak.lock()) OnTimeReach();
                                                    }),
                                           kReapplyDelay);
}

void HighlightUICommand::OnTimeReach() {
    // Cleared first, since OnSortingOrderUpdate posts a new timer only when none is pending; with
    // the old id still set, the chain would end after one round.
    m_ReapplyTimer = -1;
    if (!m_Canvas) return;
    OnSortingOrderUpdate(m_PanelOrder);
}

void HighlightUICommand::RaiseCanvas() {
    engine::Canvas* canvas = m_Canvas.get();
    canvas->overrideSorting = true;
    // One above the mask: with the mask at 40 the node is drawn at 41. The order is set anew each
    // round, so a change made elsewhere lasts only until the next one.
    canvas->set_sortingOrder(m_PanelOrder + 1);
}

void HighlightUICommand::OnFinish(bool forceClean) {
    // A command told not to close leaves the mask open, for instance for a following step; a
    // forced clean closes it regardless.
    if (m_NeedClose || forceClean) {
        if (UIMgr* mgr = UIMgr::S()) mgr->ClosePanelAsUIID(EngineUI::HighlightMaskPanel);
    }
    if (engine::GraphicRaycaster* raycaster = m_GraphicRaycaster.get()) {
        if (m_IsCreateGraphicRaycaster) engine::Object::Destroy(raycaster);
    }
    m_GraphicRaycaster = nullptr;
    m_IsCreateGraphicRaycaster = false;
    if (engine::Canvas* canvas = m_Canvas.get()) {
        if (m_IsCreateCanvas) engine::Object::Destroy(canvas);
        else canvas->set_sortingOrder(m_CanvasPreSortingOrder);
    }
    // With the canvas reference gone, a late report from a mask that stays open returns at once in
    // OnSortingOrderUpdate and starts no new timer.
    m_Canvas = nullptr;
    m_IsCreateCanvas = false;
    if (m_ReapplyTimer > 0) Timer::Cancel(m_ReapplyTimer);
    m_ReapplyTimer = -1;
}

// ---- HighlightMaskPanel ----

void HighlightMaskPanel::OnPanelOpen(const ObjectArray& args) {
    if (!args.empty()) {
        // Arguments of another type are ignored and the previous listener stays in place.
        if (const auto* listener = std::any_cast<Run<std::int32_t>>(&args[0]))
            m_OnSortingLayerUpdateListener = *listener;
    }
    // Reports on opening, so the node is raised without waiting for the next re-sort.
    Report();
}

void HighlightMaskPanel::OnSortingLayerUpdate() { Report(); }

void HighlightMaskPanel::Report() {
    // Calls a copy, so the listener stays alive even if the member is replaced during the call; an
    // unset listener is skipped.
    if (Run<std::int32_t> listener = m_OnSortingLayerUpdateListener) listener(sortingOrder());
}

} // namespace QX
