#pragma once
// The game root's module that loads the resource holder's loader when it is added.
#include "framework/Com.h"

namespace QX {

class CommonResModule : public AbstractModule {
protected:
    void OnComAwake() override;
};

} // namespace QX
