#pragma once
// The SDL window and its event pump. Window events become the engine's quit, pause and
// focus changes; keys and the mouse go to Input. The GL context and all drawing belong to
// the renderer, which takes the SDL_Window* from here.
#include <memory>
#include <string>

struct SDL_Window;

namespace engine {

class Engine;

class Window {
public:
    struct Options {
        int width = 540;
        int height = 960;
        std::string title;
        bool hidden = false; // headless runs: offscreen, never shown
    };
    // Null, with an info line, when SDL cannot make an OpenGL window here.
    static std::unique_ptr<Window> Open(const Options& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    SDL_Window* sdlWindow() const { return window_; }
    // The open window of this process, if any (the renderer makes its context on it).
    static Window* Current() { return current_; }
    // Pumps the window's events in the engine's poll step from now on.
    void Attach(Engine& engine);

private:
    Window(SDL_Window* window, bool hidden) : window_(window), hidden_(hidden) {}
    void Pump(Engine& engine);
    void UpdateSize();

    static Window* current_;
    SDL_Window* window_;
    bool hidden_; // never shown, so its visibility says nothing about pausing
    int systemId_ = 0;
    Engine* engine_ = nullptr;
    int appliedSleepTimeout_ = 0;
};

// SIGINT and SIGTERM ask the engine to quit (through the normal quit sequence); a second
// one ends the process at once.
void InstallQuitSignals(Engine& engine);

} // namespace engine
