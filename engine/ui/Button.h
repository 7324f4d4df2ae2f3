#pragma once
// A control that runs its listeners when clicked with the primary button while interactable.
// Subclasses may take every click first (OnPointerClick) and then hand it to the base.
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
public:
    UIEvent<> onClick;
    void OnPointerClick(PointerEventData& data) override;
};

} // namespace engine
