#pragma once
// The play-scene singleton of the effects and the level-complete display.
#include "framework/Singleton.h"

namespace QX {

class EffectControl : public TMonoSingleton<EffectControl> {};

} // namespace QX
