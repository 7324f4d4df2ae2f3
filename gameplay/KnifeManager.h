#pragma once
// The play-scene singleton of the knife and the chopping.
#include "framework/Singleton.h"

namespace QX {

class KnifeManager : public TMonoSingleton<KnifeManager> {
public:
    // Reaching the pillow leaves the knife as it is.
    void DeleteKnife() {}

    // Seconds the finger has been held; the road's speed level follows it when released.
    float m_DurCutTime = 0;
};

} // namespace QX
