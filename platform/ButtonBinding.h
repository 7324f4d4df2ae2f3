#pragma once
// Binds a button the scene set on a component to one of the component's operations; a button
// the scene left unset binds nothing.
#include "engine/core/Object.h"
#include "engine/ui/Button.h"

template <class Owner>
void BindButton(Owner& owner, const engine::Ref<engine::Button>& button, void (Owner::*operation)()) {
    if (engine::Button* target = button.get())
        target->onClick.AddListener([&owner, operation] { (owner.*operation)(); });
}
