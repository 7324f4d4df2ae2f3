#pragma once
// The play-scene singleton of the level flow.
#include "framework/Singleton.h"

namespace QX {

class LevelManager : public TMonoSingleton<LevelManager> {};

} // namespace QX
