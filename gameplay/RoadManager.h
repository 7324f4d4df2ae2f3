#pragma once
// The play-scene singleton of the moving road.
#include "framework/Singleton.h"

namespace QX {

class RoadManager : public TMonoSingleton<RoadManager> {};

} // namespace QX
