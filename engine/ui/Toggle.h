#pragma once
// An on/off control. Its value-changed listeners run whenever the value changes, from a
// click or from code. In a group at most one toggle is on; a group that does not allow
// switching off keeps its last toggle on.
#include <vector>

#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
public:
    UIEvent<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    void set_isOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }
    ToggleGroup* group() const { return group_.get(); }
    void set_group(ToggleGroup* group);
    // The checkmark: shown while the toggle is on.
    void set_graphic(Graphic* graphic) {
        graphic_ = graphic;
        ShowGraphic();
    }
    Graphic* graphic() const { return graphic_.get(); }
    // The checkmark as templates name it.
    Ref<Graphic> graphicRef() const { return graphic_; }
    void set_graphicRef(Ref<Graphic> graphic) { set_graphic(graphic.get()); }

    void OnPointerClick(PointerEventData& data) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class ToggleGroup;
    void Set(bool on, bool notify);
    void ShowGraphic();

    bool isOn_ = false;
    Ref<ToggleGroup> group_;
    Ref<Graphic> graphic_;
};

class ToggleGroup : public Behaviour {
public:
    bool allowSwitchOff = false;

    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    void SetAllTogglesOff(bool notify = true);
    // Turns the group's other toggles off.
    void NotifyToggleOn(Toggle& toggle, bool notify = true);

private:
    friend class Toggle;
    void Register(Toggle& toggle);
    void Unregister(Toggle& toggle);
    std::vector<Ref<Toggle>> toggles_;
};

} // namespace engine
