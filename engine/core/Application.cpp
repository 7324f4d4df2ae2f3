#include "engine/core/Application.h"

#include "engine/core/Engine.h"

namespace engine {

void Application::Quit() { Engine::Current().RequestQuit(); }
bool Application::isQuitting() { Engine* e = Engine::TryCurrent(); return e && e->isQuitting(); }
bool Application::isPlaying() { return Engine::TryCurrent() != nullptr; }
std::optional<std::uint32_t> Application::randomSeed() { return Engine::Current().randomSeed(); }

} // namespace engine
