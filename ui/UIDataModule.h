#pragma once
// Fills the UI registry: the game's screens when the game root is made, the framework's
// panels when the start process adds the modules.
#include "framework/Com.h"

namespace QX {

class UIDataModule : public AbstractModule {
public:
    static void InitUIPath();
    // The framework panels (bundle mode), then the world-space panel (resources mode).
    static void RegisterAllPanel();
    // The game's screens, in resources mode.
    static void RegisterStaticPanel();

protected:
    void OnComAwake() override;
};

} // namespace QX
