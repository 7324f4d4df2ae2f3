#pragma once
// An engine on a manual clock and nothing else, for tests of a module whose state the running
// engine keeps (shaders, the screen, the chosen language, default fonts), or for a benchmark
// that runs several engines one after the other.
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"

namespace testsupport {

struct BareEngine {
    void RunFrames(int frames) {
        for (int i = 0; i < frames; ++i) engine.Frame();
    }

    engine::ManualClock clock{1.0 / 60};
    engine::Engine engine{clock};
};

} // namespace testsupport
