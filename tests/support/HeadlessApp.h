#pragma once
// The scene-test fixture: a fresh engine on a manual clock (60 frames per second), a fresh
// temporary data folder and a fixed random seed. One per process: the engine keeps
// process-wide state, so a second one in the same process is refused.
#include <cstdint>
#include <filesystem>
#include <memory>

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"

namespace testsupport {

class HeadlessApp {
public:
    struct Options {
        std::uint32_t seed = 1;
        double framesPerSecond = 60;
    };
    HeadlessApp();
    explicit HeadlessApp(Options options);
    ~HeadlessApp();
    HeadlessApp(const HeadlessApp&) = delete;
    HeadlessApp& operator=(const HeadlessApp&) = delete;

    engine::Engine& engine() { return *engine_; }
    engine::ManualClock& clock() { return clock_; }
    const std::filesystem::path& dataDir() const { return dataDir_; }

    void RunFrames(int frames);
    // Frames until at least this much clock time has passed.
    void RunFor(double seconds);
    // The quit sequence, as closing the window runs it.
    void Quit() { engine_->Quit(); }

private:
    engine::ManualClock clock_;
    std::filesystem::path dataDir_;
    std::unique_ptr<engine::Engine> engine_;
};

} // namespace testsupport
