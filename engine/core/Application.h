#pragma once
// Application-wide state game code asks about: quitting, running, the seed of this run.
#include <cstdint>
#include <functional>
#include <optional>

namespace engine {

class Application {
public:
    // Asks the runner to quit after the current frame (the quit sequence then runs).
    static void Quit();
    // True from the start of the quit sequence on.
    static bool isQuitting();
    // True while an engine runs in this process.
    static bool isPlaying();
    // The seed given for this run (--seed), for the game's random sources.
    static std::optional<std::uint32_t> randomSeed();
    // For a frame that polls work running off the main thread: on a manual clock, waits until
    // done answers true, so the frame the work comes back in never depends on the worker's
    // speed; on the wall clock (or with no engine), returns at once and a later frame asks again.
    static void AwaitWorker(const std::function<bool()>& done);
};

} // namespace engine
