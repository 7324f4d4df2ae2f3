/*
 * Detects taps outside a set of objects and closes a panel on them, scales a button while it is
 * pressed, and slides menu items between two positions. TipsBehaviour tests the pointer on press
 * and again on release against its raycasters and white list, then calls OnClickEmptyArea, where
 * TipsPanel decides whether its panel may close. The menus keep a PopupState that their control
 * button toggles, and both kinds move their items through SlideTo, whose returned duration also
 * times the arrow. PopupMenuBase slides only the first m_ButtonCount sub-buttons, so that count
 * has to be right before Pull or Pop runs.
 */
#include "ui/Tips.h"

#include <algorithm>

#include "engine/anim/ObjectTweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/RenderFields.h"
#include "engine/types/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/EngineEventID.h"
#include "framework/Singleton.h"
#include "ui/AbstractAnimPanel.h"
#include "ui/UIFinder.h"
#include "ui/UIMgr.h"

namespace engine {
// This specialization has to come before the PopupAction registration below, which is the first
// use of the item type as a field.
template <>
struct FieldCodec<QX::PopupAction::PopItem> : RecordCodec<QX::PopupAction::PopItem> {};
} // namespace engine

ENGINE_CLASS(QX::TipsBehaviour, engine::MonoBehaviour) {
    c.Field("m_GraphicRayCasterList", &QX::TipsBehaviour::m_GraphicRayCasterList);
    c.Field("m_WhiteObjectList", &QX::TipsBehaviour::m_WhiteObjectList);
}
ENGINE_CLASS(QX::TipsPanel, QX::TipsBehaviour) {
    c.Field("m_Panel", &QX::TipsPanel::m_Panel);
    c.Field("m_CheckOnlyTop", &QX::TipsPanel::m_CheckOnlyTop);
    c.Field("m_UseAnimHide", &QX::TipsPanel::m_UseAnimHide);
}
ENGINE_CLASS(QX::PopButton, engine::MonoBehaviour) {
    c.Field("m_ClickDownScale", &QX::PopButton::m_ClickDownScale);
    c.Field("m_NormalScale", &QX::PopButton::m_NormalScale);
}
ENGINE_CLASS(QX::PopupAction, engine::MonoBehaviour) {
    c.Field("m_PopItemArray", &QX::PopupAction::m_PopItemArray);
    c.Field("m_ControlButton", &QX::PopupAction::m_ControlButton);
}
ENGINE_CLASS(QX::PopupMenuBase, engine::MonoBehaviour) {
    c.Field("m_Direction", &QX::PopupMenuBase::m_Direction);
    c.Field("m_ContextRoot", &QX::PopupMenuBase::m_ContextRoot);
    c.Field("m_AnimSpeed", &QX::PopupMenuBase::m_AnimSpeed);
    c.Field("m_ControllerButton", &QX::PopupMenuBase::m_ControllerButton);
}
ENGINE_CLASS(QX::PopupMenu, QX::PopupMenuBase) { c.Field("m_DirImage", &QX::PopupMenu::m_DirImage); }
ENGINE_CLASS(QX::CustomPopopMeau, QX::PopupMenuBase) {}

namespace QX {

namespace {

const engine::Vector3 kArrowPopped{0, 0, 180};
const engine::Vector3 kArrowPulled{0, 0, 0};

// Kills the object's running moves and slides it to the target at the speed; the length.
float SlideTo(engine::Transform& transform, engine::Vector3 target, float speed, engine::Tween* made = nullptr) {
    engine::KillTweens(transform);
    const float duration = speed > 0 ? (target - transform.localPosition()).Magnitude() / speed : 0;
    engine::Tween move = engine::TweenLocalMove(transform, target, duration);
    if (made) *made = move;
    return duration;
}

// Uses the duration of the slide so that the arrow and the item finish together; menus without an
// arrow pass null.
void TurnArrow(engine::Image* arrow, engine::Vector3 euler, float duration) {
    if (!arrow) return;
    engine::KillTweens(arrow->transform());
    engine::TweenLocalRotate(arrow->transform(), euler, duration);
}

// Climbs from the candidate to the root, so a hit on a nested child counts as a hit on the entry.
// A null candidate is below nothing.
bool IsSelfOrBelow(const engine::Transform* candidate, const engine::Transform& entry) {
    for (const engine::Transform* t = candidate; t; t = t->parent())
        if (t == &entry) return true;
    return false;
}

} // namespace

void TipsBehaviour::Awake() {
    std::vector<engine::GraphicRaycaster*> found = gameObject().GetComponentsInChildren<engine::GraphicRaycaster>();
    AddGraphicRaycaster(found);
    // The object itself is white-listed, which covers everything beneath it: a tap inside the tips
    // is not an empty-area tap.
    AddWhiteObject(&transform(), false);
}

void TipsBehaviour::AddWhiteObject(engine::Transform* obj, bool findRaycaster) {
    if (!obj) return;
    if (std::none_of(m_WhiteObjectList.begin(), m_WhiteObjectList.end(),
                     [obj](const auto& r) { return r.get() == obj; }))
        m_WhiteObjectList.emplace_back(obj);
    // Runs even when the object was already listed, since its raycaster may not be. Without a
    // listed raycaster that can hit it, a white object outside this hierarchy would never be
    // noticed.
    if (findRaycaster) AddGraphicRaycaster(obj->gameObject().GetComponentInParent<engine::GraphicRaycaster>());
}

// Null and already listed raycasters are ignored, so a tap test casts through each one once.
void TipsBehaviour::AddGraphicRaycaster(engine::GraphicRaycaster* ray) {
    if (!ray) return;
    if (std::any_of(m_GraphicRayCasterList.begin(), m_GraphicRayCasterList.end(),
                    [ray](const auto& r) { return r.get() == ray; }))
        return;
    m_GraphicRayCasterList.emplace_back(ray);
}

void TipsBehaviour::AddGraphicRaycaster(const std::vector<engine::GraphicRaycaster*>& rays) {
    // Added back to front because the tap test also walks the list back to front: found A, B, C
    // are stored as C, B, A and tested as A, B, C.
    for (auto it = rays.rbegin(); it != rays.rend(); ++it) AddGraphicRaycaster(*it);
}

// A click counts only if both the press and the release land on an empty area; a drag that starts
// or ends on a white object does nothing. The press is handled before the release, so both may
// fall in the same frame.
void TipsBehaviour::Update() {
    if (engine::Input::GetMouseButtonDown(0) && CheckIsTouchInEmptyObject()) m_HasDown = true;
    if (m_HasDown && engine::Input::GetMouseButtonUp(0)) {
        m_HasDown = false;
        if (CheckIsTouchInEmptyObject()) OnClickEmptyArea();
    }
}

bool TipsBehaviour::CheckIsTouchInEmptyObject() {
    // One list for every instance: taps are tested one at a time on the main thread.
    static std::vector<engine::RaycastResult> results;
    const engine::Vector3 pointer = engine::Input::mousePosition();
    // One white-listed hit settles the answer, so the remaining raycasters are skipped. Entries
    // whose raycaster is gone are passed over, and with no raycaster at all every tap counts as
    // empty.
    for (auto it = m_GraphicRayCasterList.rbegin(); it != m_GraphicRayCasterList.rend(); ++it) {
        engine::GraphicRaycaster* ray = it->get();
        if (!ray) continue;
        results.clear();
        ray->Raycast(engine::Vector2{pointer.x, pointer.y}, results);
        if (IsHitWhiteObject(results)) {
            results.clear();
            return false;
        }
    }
    // The static list outlives the call, so it is emptied on each way out to keep no hits from
    // this tap.
    results.clear();
    return true;
}

bool TipsBehaviour::IsHitWhiteObject(const std::vector<engine::RaycastResult>& results) {
    for (const engine::RaycastResult& result : results)
        if (engine::GameObject* hit = result.gameObject.get(); hit && IsHitWhiteObject(&hit->transform())) return true;
    return false;
}

// Also prunes entries whose object is gone. The walk runs from the end so that an erase shifts
// only entries already visited, and it goes on after a hit so that the whole list is pruned.
bool TipsBehaviour::IsHitWhiteObject(engine::Transform* tr) {
    bool hit = false;
    for (std::size_t i = m_WhiteObjectList.size(); i-- > 0;) {
        engine::Transform* entry = m_WhiteObjectList[i].get();
        if (!entry) {
            m_WhiteObjectList.erase(m_WhiteObjectList.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        if (!hit && IsSelfOrBelow(tr, *entry)) hit = true;
    }
    return hit;
}

void TipsPanel::Awake() {
    TipsBehaviour::Awake();
    // A panel set in the template takes precedence over the one on the same object.
    if (!m_Panel) m_Panel = gameObject().GetComponent<AbstractPanel>();
    if (AbstractPanel* panel = m_Panel.get()) {
        UIMgr* mgr = UIMgr::Existing();
        if (mgr && mgr->uiEventSystem()) {
            // The key is kept because OnDestroy must unregister with the same one; -1 means that
            // no view listener was registered.
            m_ListenKey = panel->GetParentPanelID();
            mgr->uiEventSystem()->Register(m_ListenKey, OnEvent(this, &TipsPanel::OnViewEvent));
        }
    }
    EventSystem::S().Register(EngineEventID::OnPanelUpdate, OnEvent(this, &TipsPanel::OnPanelUpdate));
}

void TipsPanel::OnDestroy() {
    // While the application quits, the event systems are left alone and nothing is unregistered.
    if (MonoSingleton::isApplicationQuit()) return;
    if (UIMgr* mgr = UIMgr::Existing(); mgr && mgr->uiEventSystem() && m_ListenKey >= 0)
        mgr->uiEventSystem()->UnRegister(m_ListenKey, OnEvent(this, &TipsPanel::OnViewEvent));
    EventSystem::S().UnRegister(EngineEventID::OnPanelUpdate, OnEvent(this, &TipsPanel::OnPanelUpdate));
}

// The first argument has to hold a ViewEvent; an empty list or another type is ignored. The
// behaviour is enabled and disabled along with the panel's open and close events.
void TipsPanel::OnViewEvent(std::int32_t, const ObjectArray& args) {
    const auto* e = args.empty() ? nullptr : std::any_cast<ViewEvent>(&args[0]);
    if (!e) return;
    if (*e == ViewEvent::OnPanelOpen) set_enabled(true);
    else if (*e == ViewEvent::OnPanelClose) set_enabled(false);
}

// Remembers the frame so that OnClickEmptyArea can ignore a tap that falls in the same frame as a
// panel update.
void TipsPanel::OnPanelUpdate(std::int32_t, const ObjectArray&) { m_PanelEventFrame = engine::Time::frameCount(); }

void TipsPanel::OnClickEmptyArea() {
    const int frame = engine::Time::frameCount();
    AbstractPanel* panel = m_Panel.get();
    UIMgr* mgr = UIMgr::Existing();
    if (m_PanelEventFrame == frame || !panel || !panel->hasOpen() || !mgr) return;
    // With m_CheckOnlyTop set, a tap closes the panel only while it is the top one, so stacked
    // panels do not all close on one tap.
    if (m_CheckOnlyTop && panel->uiID() != mgr->FindTopPanel()) return;
    // Keeps the tap that opened the panel from closing it again: opened in frame 120, it ignores
    // taps in frame 120 and accepts them from 121 on.
    if (panel->lastOpenFrame() >= frame) return;
    // A listener replaces the closing altogether; it has to close the panel itself if that is
    // wanted.
    if (m_Listener) {
        m_Listener();
        return;
    }
    auto* animated = dynamic_cast<AbstractAnimPanel*>(panel);
    // The animated hide needs an AbstractAnimPanel; any other panel is closed directly even when
    // m_UseAnimHide is set.
    if (m_UseAnimHide && animated) animated->HideSelfWithAnim();
    else mgr->ClosePanel(panel);
}

void PopButton::OnPointerDown(engine::PointerEventData&) { transform().set_localScale(m_ClickDownScale); }
// Restores m_NormalScale, not the scale found at the press, so a button that rests at another
// scale needs that field set to it.
void PopButton::OnPointerUp(engine::PointerEventData&) { transform().set_localScale(m_NormalScale); }

float PopupAction::PopItem::Pull() {
    engine::Transform* root = m_ContextRoot.get();
    // An item without a root still turns its arrow, with duration 0.
    const float duration = root ? SlideTo(*root, m_EndPos, m_AnimSpeed) : 0;
    TurnArrow(m_DirImage.get(), kArrowPulled, duration);
    return duration;
}

float PopupAction::PopItem::Pop() {
    engine::Transform* root = m_ContextRoot.get();
    const float duration = root ? SlideTo(*root, m_StartPos, m_AnimSpeed) : 0;
    TurnArrow(m_DirImage.get(), kArrowPopped, duration);
    return duration;
}

void PopupAction::Awake() {
    if (engine::Button* button = m_ControlButton.get()) button->onClick.AddListener([this] { OnClickControlButton(); });
    // The state starts as kNone, so this first Pop passes the guard and sends the items to
    // m_StartPos; the first click on the button then pulls them to m_EndPos.
    Pop();
}

void PopupAction::Pull(bool) {
    // A repeated call returns here, so slides already running are not restarted. With no items the
    // state does not change either.
    if (m_PopItemArray.empty() || m_CurrentState == PopupState::kPull) return;
    m_CurrentState = PopupState::kPull;
    for (PopItem& item : m_PopItemArray) item.Pull();
}

void PopupAction::Pop(bool) {
    if (m_PopItemArray.empty() || m_CurrentState == PopupState::kPop) return;
    m_CurrentState = PopupState::kPop;
    for (PopItem& item : m_PopItemArray) item.Pop();
}

void PopupAction::OnClickControlButton() {
    if (m_CurrentState == PopupState::kPop) Pull();
    else Pop();
}

void PopupMenuBase::Awake() {
    if (engine::Button* button = m_ControllerButton.get()) button->onClick.AddListener([this] { OnClickSelf(); });
    // Menus start pulled in, unlike PopupAction, which starts popped.
    Pull();
}

// Slides the used sub-buttons back to the root's origin and switches the unused ones off at once.
// With 5 children and m_ButtonCount 2, children 4 and 3 slide while 2, 1 and 0 just disappear.
void PopupMenuBase::Pull(bool) {
    engine::Transform* root = m_ContextRoot.get();
    if (!root) return;
    m_CurrentState = PopupState::kPull;
    float last = 0;
    const int count = root->childCount();
    for (int number = 0; number < count; ++number) {
        engine::Transform* child = root->GetChild(count - 1 - number);
        if (number < m_ButtonCount) {
            engine::Tween move;
            last = SlideTo(*child, engine::Vector3{}, m_AnimSpeed, &move);
            // The child is hidden only when its slide ends, so the move stays visible. The
            // callback holds a Ref because the child may be destroyed in the meantime.
            move.OnComplete([ref = engine::Ref<engine::GameObject>(&child->gameObject())] {
                if (engine::GameObject* object = ref.get()) object->SetActive(false);
            });
        } else {
            child->gameObject().SetActive(false);
        }
    }
    TurnArrow(dirImage(), kArrowPulled, last);
}

// Stacks the used sub-buttons along m_Direction, each one its own size beyond the previous. With
// direction (0, 1, 0), StartOffset 5 and buttons 40 high, they stop at y 45, 85 and 125; at speed
// 200 the first needs 0.225 seconds from the origin.
void PopupMenuBase::Pop(bool) {
    engine::Transform* root = m_ContextRoot.get();
    if (!root) return;
    m_CurrentState = PopupState::kPop;
    engine::Vector3 offset{m_Direction.x * StartOffset(), m_Direction.y * StartOffset(), 0};
    float last = 0;
    const int count = root->childCount();
    for (int number = 0; number < count; ++number) {
        engine::Transform* child = root->GetChild(count - 1 - number);
        if (number >= m_ButtonCount) {
            child->gameObject().SetActive(false);
            continue;
        }
        // The size is added before the move, so the first sub-button already stands off by its own
        // size. A child without a RectTransform adds nothing and lands on the previous offset.
        if (auto* rect = child->gameObject().GetComponent<engine::RectTransform>()) {
            const engine::Rect r = rect->rect();
            offset = offset + engine::Vector3{r.width * m_Direction.x, r.height * m_Direction.y, 0};
        }
        last = SlideTo(*child, offset, m_AnimSpeed);
        // Needed because Pull leaves the children inactive.
        child->gameObject().SetActive(true);
    }
    // The arrow follows the last used sub-button; with none in use the duration is 0.
    TurnArrow(dirImage(), kArrowPopped, last);
}

void PopupMenuBase::OnClickSelf() {
    if (m_CurrentState == PopupState::kPop) Pull();
    else Pop();
}

bool PopupMenu::AddSubButton(const std::string& name, const Run<>& listener) {
    engine::Transform* button = AddCustomSubButton(listener);
    if (!button) return false;
    // The caption is optional: a sub-button without a "Text" child is still handed out and
    // reported as added.
    if (engine::Text* caption = UIFinder::Find<engine::Text>(button, "Text")) caption->set_text(name);
    return true;
}

// Takes children from the end, matching the numbering in Pull and Pop: with 4 children the first
// call returns child 3, the next child 2, and the fifth returns null. The child's active state is
// not touched here; the next Pop shows it.
engine::Transform* PopupMenu::AddCustomSubButton(const Run<>& listener) {
    engine::Transform* root = m_ContextRoot.get();
    if (!root || m_ButtonCount >= root->childCount()) return nullptr;
    engine::Transform* child = root->GetChild(root->childCount() - (m_ButtonCount + 1));
    ++m_ButtonCount;
    if (auto* button = child->gameObject().GetComponent<engine::Button>()) {
        // After ResetSubButtons the same children are handed out again, so listeners from the
        // earlier use must go first.
        button->onClick.RemoveAllListeners();
        if (listener) button->onClick.AddListener([listener] { listener(); });
    }
    return child;
}

void PopupMenu::set_controllerButtonText(const std::string& text) {
    engine::Button* button = m_ControllerButton.get();
    if (!button) return;
    if (engine::Text* caption = UIFinder::Find<engine::Text>(&button->transform(), "Text")) caption->set_text(text);
}

void CustomPopopMeau::Awake() {
    // All children count as sub-buttons. The count must be set before the base Awake, whose Pull
    // would otherwise treat them as unused. It is taken once, so children added later do not raise
    // it.
    if (engine::Transform* root = m_ContextRoot.get()) m_ButtonCount = root->childCount();
    PopupMenuBase::Awake();
}

} // namespace QX
