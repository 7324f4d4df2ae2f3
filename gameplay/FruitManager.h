#pragma once
// The play-scene singleton of the items that ride the road, which it spawns and recycles.
#include "framework/Singleton.h"

namespace QX {

class FruitManager : public TMonoSingleton<FruitManager> {};

} // namespace QX
