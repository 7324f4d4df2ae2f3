#pragma once
// A component a pooled template may carry, told when its object goes back into a pool or
// is dropped by a full one.
#include "engine/core/Component.h"

namespace QX {

class PoolObjectComponent : public engine::MonoBehaviour {
public:
    virtual void OnReset2Cache() {}
};

} // namespace QX
