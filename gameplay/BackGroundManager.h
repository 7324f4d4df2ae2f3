#pragma once
// The play-scene singleton of the backgrounds.
#include "framework/Singleton.h"

namespace QX {

class BackGroundManager : public TMonoSingleton<BackGroundManager> {};

} // namespace QX
