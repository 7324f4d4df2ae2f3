#pragma once
// One picture of every screen and pop-up: the game is played up to its home screen, then each
// screen is opened in turn in its main state, photographed through the renderer's own
// screenshot, closed again, and the pictures are laid out side by side in one PNG.
#include <filesystem>

namespace engine {
class Engine;
class RenderSystem;
} // namespace engine

namespace QX {

class ScreensSheet {
public:
    ScreensSheet(engine::Engine& engine, engine::RenderSystem& renderer) : m_Engine(engine), m_Renderer(renderer) {}

    // False, with a log line, when the home screen never opens or a picture cannot be written.
    bool Write(const std::filesystem::path& sheet);

private:
    void RunFor(double seconds);
    bool Photograph(const std::filesystem::path& file);

    engine::Engine& m_Engine;
    engine::RenderSystem& m_Renderer;
};

} // namespace QX
