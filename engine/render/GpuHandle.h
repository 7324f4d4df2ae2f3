#pragma once
// A GL object name tied to the context it was made under: after that context is gone the
// name reads as absent, so its owner makes a new one instead of using a stale name.
#include "engine/render/GLContext.h"

namespace engine {

struct GpuHandle {
    unsigned name = 0;
    unsigned generation = 0;

    bool Valid() const { return name != 0 && generation == GLContext::Generation() && GLContext::Current(); }
    void Set(unsigned newName) {
        name = newName;
        generation = GLContext::Generation();
    }
    // The name to hand to a glDelete call, or 0 when there is nothing alive to delete.
    unsigned Release() {
        unsigned alive = Valid() ? name : 0;
        name = 0;
        return alive;
    }
};

} // namespace engine
