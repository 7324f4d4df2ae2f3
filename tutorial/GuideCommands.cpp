/*
 * Runs the commands of a guide step. SetParam fills the fields that OnStart later reads, so it has
 * to come before Start. Start and Finish bracket a run behind one running flag, and what OnStart
 * sets up, such as a listener, a timer, a sound or the UI mask, is undone in OnFinish. A command
 * that ends its step calls FinishStep, which reaches the step through a weak pointer. Callbacks
 * given to the button, loop, timer and audio code hold the command weakly too, so a late one does
 * nothing once the command is gone.
 */
#include "tutorial/GuideCommands.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/PointerInput.h"
#include "framework/AppLoopMgr.h"
#include "framework/AudioMgr.h"
#include "framework/Helper.h"
#include "framework/Log.h"
#include "framework/NumberParse.h"
#include "framework/Timer.h"
#include "tutorial/Guide.h"
#include "tutorial/GuideParams.h"
#include "tutorial/UINodeFinder.h"
#include "ui/UIMgr.h"

namespace QX {

namespace {

void SetHideMask(PanelHideMask mask) {
    if (UIMgr* mgr = UIMgr::S()) mgr->set_topPanelHideMask(mask);
}

// A callback that reaches the command only while it lives.
template <typename Command, typename... Args>
Run<Args...> WhileAlive(Command* command, void (Command::*method)()) {
    // The raw pointer is used only after the lock succeeds. The key is the command's address and
    // 0, so a callback built again for the same command carries an equal key. Callback arguments,
    // such as the int from the timer, are dropped.
    std::weak_ptr<AbstractGuideCommand> weak = command->weak_from_this();
    return Run<Args...>(CallbackKey{command, 0}, [weak, command, method](Args...) {
        if (auto alive = weak.lock()) (command->*method)();
    });
}

} // namespace

// ---- AbstractGuideCommand ----

void AbstractGuideCommand::Start() {
    if (m_IsRunning) return;
    // Set before OnStart, because a command may end its step from inside OnStart, and a Finish
    // reached that way would be ignored if the flag were still false.
    m_IsRunning = true;
    OnStart();
}

void AbstractGuideCommand::Finish(bool forceClean) {
    if (!m_IsRunning) return;
    // Cleared before OnFinish, so a nested Finish returns at once and the clean-up runs once per
    // start.
    m_IsRunning = false;
    OnFinish(forceClean);
}

void AbstractGuideCommand::FinishStep() {
    if (std::shared_ptr<GuideStep> step = m_GuideStep.lock()) step->OnCommandFinish();
}

// ---- ButtonCommand ----

void ButtonCommand::SetParam(const ObjectArray& pv) { m_Finder = GuideParams::Object<IUINodeFinder>(pv, 0); }

void ButtonCommand::OnStart() {
    engine::Transform* node = m_Finder ? m_Finder->FindNode(false) : nullptr;
    engine::Button* button = node ? node->gameObject().GetComponent<engine::Button>() : nullptr;
    // Without a button no listener is added and the command stays running until it is finished
    // from outside.
    if (!button) return;
    m_TargetButton = button;
    std::weak_ptr<AbstractGuideCommand> weak = weak_from_this();
    m_ClickListener = button->onClick.AddListener([this, weak] {
        if (auto alive = weak.lock()) OnClick();
    });
}

void ButtonCommand::OnClick() {
    // The listener goes first, since ending the step may destroy the button or this command.
    ForgetButton();
    FinishStep();
}

void ButtonCommand::OnFinish(bool) { ForgetButton(); }

// Can be called repeatedly: the first call clears the reference, so a later one from OnFinish
// finds nothing to remove.
void ButtonCommand::ForgetButton() {
    if (engine::Button* button = m_TargetButton.get()) button->onClick.RemoveListener(m_ClickListener);
    m_TargetButton = nullptr;
    m_ClickListener = 0;
}

void ButtonActiveSkillCommand::SetParam(const ObjectArray& pv) {
    ButtonCommand::SetParam(pv);
    if (pv.size() > 1) m_Key = GuideParams::Text(pv, 1).value_or("");
}

// ---- ButtonHackCommand ----

void ButtonHackCommand::SetParam(const ObjectArray& pv) { m_Finder = GuideParams::Object<IUINodeFinder>(pv, 0); }

void ButtonHackCommand::OnStart() {
    m_HasDown = false;
    m_TargetButton = m_Finder ? m_Finder->FindNode(false) : nullptr;
    if (!m_TargetButton) return;
    // The mask goes on only once the node is found, so a missing node does not leave the UI
    // blocked.
    SetHideMask(PanelHideMask::UnInteractive);
    if (AppLoopMgr* loop = AppLoopMgr::S()) {
        loop->Subscribe(WhileAlive(this, &ButtonHackCommand::OnUpdate));
        m_IsSubscribed = true;
    }
}

void ButtonHackCommand::OnFinish(bool) {
    SetHideMask(PanelHideMask::None);
    Unsubscribe();
}

void ButtonHackCommand::Unsubscribe() {
    if (!m_IsSubscribed) return;
    m_IsSubscribed = false;
    // This is a newly built callback; it matches the subscribed one through its key, not through
    // its identity.
    if (AppLoopMgr* loop = AppLoopMgr::S()) loop->Unsubscribe(WhileAlive(this, &ButtonHackCommand::OnUpdate));
}

void ButtonHackCommand::OnUpdate() {
    // Ending the step may drop the last owner of this command.
    std::shared_ptr<AbstractGuideCommand> self = shared_from_this();
    engine::Transform* node = m_TargetButton.get();
    // A vanished node ends the polling but not the step; the mask is lifted in OnFinish.
    if (!node) {
        Unsubscribe();
        return;
    }
    const engine::PointerState pointer = engine::ReadPointer();
    if (pointer.pressedThisFrame && IsPointerInside(*node)) {
        m_HasDown = true;
        engine::EventSystem::SendPointerDown(node->gameObject());
    }
    if (m_HasDown && pointer.releasedThisFrame) {
        // Cleared before the hit test, so a press inside that is released outside is cancelled:
        // the step goes on and a new press is needed.
        m_HasDown = false;
        if (!IsPointerInside(*node)) return;
        // Held as a reference because ending the step may destroy the node. The click is sent
        // afterwards, and only if the object still exists.
        engine::Ref<engine::GameObject> target = &node->gameObject();
        FinishStep();
        if (engine::GameObject* object = target.get()) engine::EventSystem::SendPointerClick(*object);
    }
}

bool ButtonHackCommand::IsPointerInside(engine::Transform& node) const {
    auto* raycaster = node.gameObject().GetComponentInParent<engine::GraphicRaycaster>(true);
    if (!raycaster) return false;
    raycaster->Raycast(engine::ReadPointer().position, m_Result);
    bool inside = false;
    for (const engine::RaycastResult& hit : m_Result) {
        engine::GameObject* object = hit.gameObject.get();
        // A hit on the node or on a descendant counts, at whatever place in the hit list, so an
        // object drawn over the node does not block the press.
        if (object && (&object->transform() == &node || object->transform().IsChildOf(node))) inside = true;
    }
    m_Result.clear();
    return inside;
}

// ---- DelayCommand ----

void DelayCommand::SetParam(const ObjectArray& pv) {
    std::optional<std::string> text = GuideParams::Text(pv, 0);
    std::optional<float> seconds = text ? TryParseFloat(*text) : std::nullopt;
    // A missing text and an unreadable number both end here; m_Delay keeps its value, 0 at first.
    if (!seconds) {
        Log::w("DelayCommand Init With Invalid Param.");
        return;
    }
    m_Delay = *seconds;
}

void DelayCommand::OnStart() {
    CancelTimer();
    if (Timer* timer = Timer::S())
        m_Timer = timer->Post2Scale(WhileAlive<DelayCommand, int>(this, &DelayCommand::OnTimeReach), m_Delay);
}

void DelayCommand::OnTimeReach() {
    // The timer has fired, so its id is forgotten before FinishStep leads to CancelTimer.
    m_Timer = -1;
    FinishStep();
}

void DelayCommand::OnFinish(bool) { CancelTimer(); }

void DelayCommand::CancelTimer() {
    if (m_Timer > 0) Timer::Cancel(m_Timer);
    m_Timer = -1;
}

// ---- EventPauseCommand ----

void EventPauseCommand::OnStart() { SetHideMask(PanelHideMask::UnInteractive); }
void EventPauseCommand::OnFinish(bool) { SetHideMask(PanelHideMask::None); }

// ---- OpenPanelCommand ----

void OpenPanelCommand::SetParam(const ObjectArray& pv) {
    m_TypeName = GuideParams::Text(pv, 0).value_or("");
    m_EnumName = GuideParams::Text(pv, 1).value_or("");
    try {
        m_UIID = GuideParams::ParseEnum(m_TypeName, m_EnumName);
    } catch (const std::exception& error) {
        Log::e(error);
        // A negative id means no panel. OnStart then opens nothing but still ends the step, so a
        // bad name does not hold up the guide.
        m_UIID = -1;
    }
}

void OpenPanelCommand::OnStart() {
    if (m_UIID >= 0) {
        if (UIMgr* mgr = UIMgr::S()) mgr->OpenPanel(m_UIID, ObjectArray{});
    }
    FinishStep();
}

// ---- PlayAudioCommand ----

void PlayAudioCommand::SetParam(const ObjectArray& pv) {
    if (pv.empty()) {
        Log::w("PlayAudioCommand Init With Invalid Param.");
        return;
    }
    m_AudioName = GuideParams::Text(pv, 0).value_or("");
    if (pv.size() > 1) m_FinishStep = Helper::String2Bool(GuideParams::Text(pv, 1).value_or(""));
}

void PlayAudioCommand::OnStart() {
    AudioMgr* audio = AudioMgr::S();
    m_AudioID = audio ? audio->PlaySound(m_AudioName, false,
                                         WhileAlive<PlayAudioCommand, int>(this, &PlayAudioCommand::OnSoundEnd), -1)
                      : -1;
}

void PlayAudioCommand::OnSoundEnd() {
    m_AudioID = -1;
    // The running flag is already false once Finish has begun, so a sound end reported after that
    // cannot end the step.
    if (m_FinishStep && isRunning()) FinishStep();
}

void PlayAudioCommand::OnFinish(bool) {
    if (m_AudioID > 0) {
        if (AudioMgr* audio = AudioMgr::S()) audio->Stop(m_AudioID);
    }
    m_AudioID = -1;
}

} // namespace QX
