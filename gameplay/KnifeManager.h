#pragma once
// The play-scene singleton of the knife and the chopping.
#include "framework/Singleton.h"

namespace QX {

class KnifeManager : public TMonoSingleton<KnifeManager> {
public:
    // Reaching the pillow leaves the knife as it is.
    void DeleteKnife() {}
};

} // namespace QX
