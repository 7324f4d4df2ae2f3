/*
 * Runs the onClick listeners on a primary-button click, provided the control is interactable then.
 */
#include "engine/ui/Button.h"

#include "engine/types/TypeRegistry.h"

namespace engine {

ENGINE_CLASS(engine::Button, engine::Selectable) {}

void Button::OnPointerClick(PointerEventData& data) {
    if (data.button != 0 || !IsInteractable()) return;
    onClick.Invoke();
}

} // namespace engine
