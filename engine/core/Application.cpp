/*
 * Forwards to the process's one engine. Questions that make sense without an engine go through
 * TryCurrent; Quit and randomSeed use Current, which throws when there is none.
 */
#include "engine/core/Application.h"

#include <chrono>
#include <thread>

#include "engine/core/Engine.h"

namespace engine {

void Application::Quit() { Engine::Current().RequestQuit(); }
bool Application::isQuitting() {
    Engine* e = Engine::TryCurrent();
    return e && e->isQuitting();
}
bool Application::isPlaying() { return Engine::TryCurrent() != nullptr; }
std::optional<std::uint32_t> Application::randomSeed() { return Engine::Current().randomSeed(); }

// Blocks the calling thread, so done must come true through work on another thread.
void Application::AwaitWorker(const std::function<bool()>& done) {
    Engine* engine = Engine::TryCurrent();
    if (!engine || !engine->clock().waitsForWorkers()) return;
    while (!done()) std::this_thread::sleep_for(std::chrono::microseconds(100));
}

} // namespace engine
