#pragma once
// The tutorial's module on the game root. Waking it does nothing: the game never starts a
// guide on its own; StartGuide is the only way in.
#include "framework/Com.h"

namespace QX {

class GuideModule : public AbstractModule {
public:
    // Nothing unless the settings turn guides on; then the manager is made, the two custom
    // classes are registered and tracking starts.
    void StartGuide();

private:
    void InitCustomTrigger();
    void InitCustomCommand();
};

} // namespace QX
