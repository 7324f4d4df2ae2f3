/*
 * Makes OpenGL contexts through SDL and keeps track of the current one. Both factories request the
 * attributes and end in Create, which loads the driver, makes the context and refuses one below
 * 3.3; the constructor then publishes it through the two file-wide values. GpuHandle compares
 * those values to tell a live GL name from a stale one.
 */
#include "engine/render/GLContext.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

GLContext* g_current = nullptr;
unsigned g_generation = 0;

void LogSdlFailure(const char* what) {
    EngineLog::Warning(std::string("No GL context: ") + what + ": " + SDL_GetError());
}

// The GL driver stays loaded once used (and so SDL's video subsystem stays up): unloading it
// mid-process drops allocations it still holds, and a later context would load it again.
void KeepDriverLoaded() {
    // The static makes this one load per process, with a reference that is not given back.
    static bool held = SDL_GL_LoadLibrary(nullptr) == 0;
    (void)held;
}

// SDL reads the buffer sizes when a window is made and the version and profile when its context
// is, so CreateHidden calls this before SDL_CreateWindow.
void RequestCoreProfile() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
}

const char* GlString(GLenum name) {
    const GLubyte* text = glGetString(name);
    // Building a std::string from a null pointer is undefined, hence the empty text.
    return text ? reinterpret_cast<const char*>(text) : "";
}

} // namespace

std::unique_ptr<GLContext> GLContext::CreateHidden(int width, int height) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        LogSdlFailure("SDL video");
        return nullptr;
    }
    RequestCoreProfile();
    SDL_Window* window = SDL_CreateWindow("choproad offscreen", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, width,
                                          height, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!window) {
        LogSdlFailure("hidden window");
        return nullptr;
    }
    auto context = Create(window, true);
    // Create leaves the window alone on failure; once it succeeds, the context owns the window and
    // destroys it.
    if (!context) SDL_DestroyWindow(window);
    return context;
}

std::unique_ptr<GLContext> GLContext::CreateForWindow(SDL_Window* window) {
    if (!window) {
        EngineLog::Warning("No GL context: no window");
        return nullptr;
    }
    RequestCoreProfile();
    return Create(window, false);
}

std::unique_ptr<GLContext> GLContext::Create(SDL_Window* window, bool ownsWindow) {
    KeepDriverLoaded();
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) {
        LogSdlFailure("context");
        return nullptr;
    }
    // The version reads as major times ten plus minor, so 3.3 is 33. Asking needs a current
    // context, which SDL_GL_CreateContext has just provided.
    if (epoxy_gl_version() < 33) {
        EngineLog::Warning("No GL context: the driver offers OpenGL " + std::to_string(epoxy_gl_version()) +
                           ", 33 needed");
        SDL_GL_DeleteContext(context);
        return nullptr;
    }
    return std::unique_ptr<GLContext>(new GLContext(window, context, ownsWindow));
}

GLContext::GLContext(SDL_Window* window, void* context, bool ownsWindow)
    : window_(window), context_(context), ownsWindow_(ownsWindow) {
    renderer_ = GlString(GL_RENDERER);
    version_ = GlString(GL_VERSION);
    SDL_GL_SetSwapInterval(0);
    ++g_generation;
    g_current = this;
}

GLContext::~GLContext() {
    // Destroying an older context leaves a newer one in place: after making A and then B, deleting
    // A keeps Current() at B.
    if (g_current == this) g_current = nullptr;
    SDL_GL_DeleteContext(context_);
    if (ownsWindow_) SDL_DestroyWindow(window_);
}

GLContext* GLContext::Current() { return g_current; }

unsigned GLContext::Generation() { return g_generation; }

void GLContext::MakeCurrent() {
    SDL_GL_MakeCurrent(window_, context_);
    g_current = this;
}

void GLContext::SwapBuffers() { SDL_GL_SwapWindow(window_); }

// In pixels, which on a high-density display may outnumber the window's own units; asked afresh
// each time, so a resize shows.
int GLContext::DrawableWidth() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return w;
}

int GLContext::DrawableHeight() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return h;
}

} // namespace engine
