#pragma once
// Application-wide state game code asks about: quitting, running, the seed of this run.
#include <cstdint>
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
};

} // namespace engine
