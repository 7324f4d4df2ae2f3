/*
 * Keeps an on/off state, shows it by fading a graphic, and lets a group hold its toggles to one
 * choice. Clicks and code both go through Toggle::Set, which asks the group's rules first, then
 * stores the state, turns the others off and notifies. Toggles are registered with their group
 * only while enabled, so a disabled one neither counts nor gets switched off.
 */
#include "engine/ui/Toggle.h"

#include <algorithm>

#include "engine/types/TypeRegistry.h"

namespace engine {

ENGINE_CLASS(engine::Toggle, engine::Selectable) {
    c.Property("isOn", &Toggle::isOn, &Toggle::SetIsOnWithoutNotify);
    c.Property("graphic", &Toggle::graphicRef, &Toggle::set_graphicRef);
}
ENGINE_CLASS(engine::ToggleGroup, engine::Behaviour) { c.Field("allowSwitchOff", &ToggleGroup::allowSwitchOff); }

void Toggle::set_group(ToggleGroup* group) {
    if (ToggleGroup* old = group_.get()) old->Unregister(*this);
    group_ = group;
    // A disabled toggle is only remembered here; OnEnable registers it later.
    if (group && isActiveAndEnabled()) {
        group->Register(*this);
        if (isOn_) group->NotifyToggleOn(*this);
    }
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (ToggleGroup* group = group_.get()) {
        group->Register(*this);
        // A toggle that arrives switched on wins over those already on, and their listeners hear
        // the change.
        if (isOn_) group->NotifyToggleOn(*this);
    }
    ShowGraphic();
}

void Toggle::OnDisable() {
    if (ToggleGroup* group = group_.get()) group->Unregister(*this);
    Selectable::OnDisable();
}

void Toggle::Set(bool on, bool notify) {
    ToggleGroup* group = group_.get();
    bool grouped = group && group->isActiveAndEnabled() && isActiveAndEnabled();
    if (grouped && !on && !group->allowSwitchOff && isOn_) {
        // The last toggle on in the group stays on.
        bool another = false;
        for (Toggle* t : group->ActiveToggles()) another |= t != this;
        // Refuses before anything changes, so neither the graphic nor the listeners see an attempt
        // to switch off the only toggle that is on.
        if (!another) return;
    }
    if (on == isOn_) return;
    // Stored before the group is told, so listeners of the others already find this one on. With A
    // on, clicking B sets B, turns A off and notifies A's listeners, then B's.
    isOn_ = on;
    if (grouped && on) group->NotifyToggleOn(*this, notify);
    ShowGraphic();
    if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::ShowGraphic() {
    if (Graphic* g = graphic_.get()) g->CrossFadeColor(Color(1, 1, 1, isOn_ ? 1.f : 0.f));
}

void Toggle::OnPointerClick(PointerEventData& data) {
    if (data.button != 0 || !IsInteractable()) return;
    set_isOn(!isOn_);
}

void ToggleGroup::Register(Toggle& toggle) {
    Ref<Toggle> ref(&toggle);
    if (std::find(toggles_.begin(), toggles_.end(), ref) == toggles_.end()) toggles_.push_back(ref);
}

void ToggleGroup::Unregister(Toggle& toggle) {
    Ref<Toggle> ref(&toggle);
    // Also drops references whose toggle no longer exists.
    std::erase_if(toggles_, [&](const Ref<Toggle>& t) { return !t || t == ref; });
}

bool ToggleGroup::AnyTogglesOn() const { return !ActiveToggles().empty(); }

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> on;
    for (const Ref<Toggle>& ref : toggles_)
        if (Toggle* t = ref.get(); t && t->isOn()) on.push_back(t);
    return on;
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool notify) {
    // Listeners may change the group's membership while this runs, so it walks a copy and checks
    // each reference when its turn comes.
    std::vector<Ref<Toggle>> snapshot = toggles_;
    for (const Ref<Toggle>& ref : snapshot) {
        Toggle* other = ref.get();
        if (!other || other == &toggle || !other->isOn()) continue;
        // Written directly instead of through Set, so the rule that keeps one toggle on is not
        // consulted.
        other->isOn_ = false;
        other->ShowGraphic();
        if (notify) other->onValueChanged.Invoke(false);
    }
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    bool allowed = allowSwitchOff;
    // Lifted for the loop, since Set would otherwise refuse to switch off the last toggle; the
    // group's own setting is put back afterwards.
    allowSwitchOff = true;
    std::vector<Ref<Toggle>> snapshot = toggles_;
    for (const Ref<Toggle>& ref : snapshot)
        if (Toggle* t = ref.get()) t->Set(false, notify);
    allowSwitchOff = allowed;
}

} // namespace engine
