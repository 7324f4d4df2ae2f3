#pragma once
// The tutorial's module on the game root. Waking it does nothing: the game never starts a
// guide on its own.
#include "framework/Com.h"

namespace QX {

class GuideModule : public AbstractModule {};

} // namespace QX
