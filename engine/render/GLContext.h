#pragma once
// The OpenGL 3.3 core context the renderer draws with. Either attached to a window that the
// platform layer made with SDL_WINDOW_OPENGL, or on a hidden window of its own (offscreen
// runs and tests). Only one context is current at a time; GPU objects made under one context
// are re-created when a later context replaces it (see Generation()).
#include <memory>
#include <string>

struct SDL_Window;

namespace engine {

class GLContext {
public:
    // Null, with a log line giving the reason, when SDL or the driver can make no context.
    static std::unique_ptr<GLContext> CreateHidden(int width, int height);
    static std::unique_ptr<GLContext> CreateForWindow(SDL_Window* window);
    ~GLContext();
    GLContext(const GLContext&) = delete;
    GLContext& operator=(const GLContext&) = delete;

    // The context made last and not yet destroyed, or null.
    static GLContext* Current();
    // Increases with every context made; GPU objects remember the one they were made under.
    static unsigned Generation();

    void MakeCurrent();
    void SwapBuffers();
    int DrawableWidth() const;
    int DrawableHeight() const;
    // GL_RENDERER and GL_VERSION as the driver reports them.
    const std::string& renderer() const { return renderer_; }
    const std::string& version() const { return version_; }

private:
    GLContext(SDL_Window* window, void* context, bool ownsWindow);
    static std::unique_ptr<GLContext> Create(SDL_Window* window, bool ownsWindow);

    SDL_Window* window_;
    void* context_;
    bool ownsWindow_;
    std::string renderer_;
    std::string version_;
};

} // namespace engine
