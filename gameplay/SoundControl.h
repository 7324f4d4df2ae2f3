#pragma once
// The play-scene singleton of the game's named sounds, music and haptics.
#include "framework/Singleton.h"

namespace QX {

class SoundControl : public TMonoSingleton<SoundControl> {};

} // namespace QX
