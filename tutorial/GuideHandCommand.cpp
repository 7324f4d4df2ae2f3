/*
 * Opens a panel with a pointing hand over a UI node and keeps the hand there. The command parses
 * its texts in SetParam, finds the node in OnStart and passes everything to the panel as one
 * positional array. The panel unpacks that array in OnPanelOpen and places the hand at once, then
 * checks the target again in each Update. Order and exact types of the array items must agree on
 * both sides.
 */
#include "tutorial/GuideHandCommand.h"

#include <stdexcept>

#include "engine/anim/Ease.h"
#include "engine/anim/ObjectTweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/types/TypeRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/Helper.h"
#include "framework/Log.h"
#include "tutorial/GuideParams.h"
#include "tutorial/UINodeFinder.h"
#include "ui/UIMgr.h"

ENGINE_CLASS(QX::GuideHandPanel, QX::AbstractPanel) {
    c.Field("m_HandImage", &QX::GuideHandPanel::m_HandImage);
    c.Field("m_TipText", &QX::GuideHandPanel::m_TipText);
    c.Field("m_MoveToPos", &QX::GuideHandPanel::m_MoveToPos);
    c.Field("m_FlySpeed", &QX::GuideHandPanel::m_FlySpeed);
}

namespace QX {

namespace {

constexpr float kNudgeTime = 1;

// Gives null both for a missing item and for one of another type, as the pointer form of any_cast
// does not throw. The type must match exactly.
template <typename T>
const T* ItemAs(const ObjectArray& args, std::size_t i) {
    return i < args.size() ? std::any_cast<T>(&args[i]) : nullptr;
}

} // namespace

// ---- GuideHandCommand ----

void GuideHandCommand::SetParam(const ObjectArray& pv) {
    if (pv.empty()) {
        Log::w("GuideHandCommand Init With Invalid Param.");
        return;
    }
    // Errors stop here. With a bad item 2, the finder and m_NeedClose are already replaced, while
    // the offset and all later fields keep their former values.
    try {
        ReadParams(pv);
    } catch (const std::exception& error) {
        Log::e(error);
    }
}

void GuideHandCommand::ReadParams(const ObjectArray& pv) {
    // Items are read in order; the first one of the wrong kind stops the reading.
    m_Finder = GuideParams::Object<IUINodeFinder>(pv, 0);
    // An empty item is accepted as no finder, and OnStart then opens nothing; a value of another
    // kind is an error.
    if (!m_Finder && pv[0].has_value()) throw std::invalid_argument("GuideHandCommand Param 0 is not a node finder");
    if (pv.size() > 1) m_NeedClose = Helper::String2Bool(GuideParams::RequireText(pv, 1, "need close"));
    if (pv.size() > 2) m_Offset = Helper::String2Vector3(GuideParams::RequireText(pv, 2, "offset"), '|');
    if (pv.size() > 3) m_MoveTo = Helper::String2Vector3(GuideParams::RequireText(pv, 3, "move to"), '|');
    if (pv.size() > 4) m_TipPosition = Helper::String2Vector3(GuideParams::RequireText(pv, 4, "tip position"), '|');
    m_TipText = pv.size() > 5 ? GuideParams::RequireText(pv, 5, "tip text") : std::string();
}

void GuideHandCommand::OnStart() {
    engine::Transform* node = m_Finder ? m_Finder->FindNode(false) : nullptr;
    if (!node || !node->gameObject().GetComponent<engine::RectTransform>()) return;
    if (UIMgr* mgr = UIMgr::S())
        mgr->OpenTopPanel(EngineUI::GuideHandPanel, nullptr,
                          ObjectArray{node, m_Offset, m_MoveTo, m_TipPosition, m_TipText});
}

void GuideHandCommand::OnFinish(bool forceClean) {
    // With m_NeedClose false the hand stays open after a normal finish; a forced clean closes it
    // regardless.
    if (!m_NeedClose && !forceClean) return;
    if (UIMgr* mgr = UIMgr::S()) mgr->ClosePanelAsUIID(EngineUI::GuideHandPanel);
}

// ---- GuideHandPanel ----

void GuideHandPanel::OnPanelOpen(const ObjectArray& args) {
    if (args.empty()) return;
    if (const auto* target = ItemAs<engine::Transform*>(args, 0)) m_Target = *target;
    if (const auto* offset = ItemAs<engine::Vector3>(args, 1)) m_OffsetPos = *offset;
    if (const auto* moveTo = ItemAs<engine::Vector3>(args, 2)) m_MoveToPos = *moveTo;
    engine::Text* tip = m_TipText.get();
    if (const auto* tipPosition = ItemAs<engine::Vector3>(args, 3); tipPosition && tip)
        tip->transform().set_localPosition(*tipPosition);
    if (tip) {
        const auto* text = ItemAs<std::string>(args, 4);
        // Sets an empty text when none was passed, so an earlier tip does not remain.
        tip->set_text(text ? *text : std::string());
    }
    PlaceHand();
}

engine::Vector3 GuideHandPanel::GetHandPos() const {
    engine::Transform* target = m_Target.get();
    return target ? target->position() : engine::Vector3();
}

void GuideHandPanel::PlaceHand() {
    engine::Transform* target = m_Target.get();
    engine::Transform* hand = m_HandImage.get();
    if (!target || !hand) return;
    const engine::Vector3 position = target->position();
    // m_HasPlaced lets the first placement through even if the target sits exactly at the initial
    // m_OldPos. A change in z alone is ignored.
    if (m_HasPlaced && position.x == m_OldPos.x && position.y == m_OldPos.y) return;
    hand->set_position(position);
    // The offset is added in local space, after the world position is set, so it is measured in
    // the units of the hand's parent.
    hand->set_localPosition(hand->localPosition() + m_OffsetPos);
    // The old loop must end first, or it would pull the hand back towards the previous spot.
    engine::KillTweens(*hand);
    if (m_MoveToPos != engine::Vector3()) {
        // Starts from the offset position: a hand at local (110, 50) with a nudge of (0, 15)
        // glides to (110, 65), then jumps back and repeats.
        engine::TweenLocalMove(*hand, hand->localPosition() + m_MoveToPos, kNudgeTime)
            .SetEase(engine::Ease::Linear)
            .SetLoops(-1, engine::LoopType::Restart);
    }
    m_OldPos = position;
    m_HasPlaced = true;
}

} // namespace QX
