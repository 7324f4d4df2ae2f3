/*
 * Connects an SDL window to the engine. Once attached, the window is pumped in the Poll step of
 * the frame, where SDL events become quit, pause and focus requests, screen size updates and
 * queued input. Size changes go to Screen first, and mouse positions are then converted with it
 * into view coordinates. Quit signals take a similar route: the handler only sets a flag, and a
 * Poll system turns it into a quit request.
 */
#include "engine/platform/Window.h"

#include <atomic>
#include <csignal>

#include <SDL.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/DriverAllocations.h"
#include "engine/platform/Screen.h"

namespace engine {
namespace {

// A quit request still waiting for the Poll step, which clears it.
std::atomic<bool> quitSignalled{false};

// Stays set after the first signal, so a second one is recognised even when the first request was
// already consumed.
std::atomic<bool> quitSignalReceived{false};

// The first signal asks for the normal quit; a second one ends the process at once, so a
// hung quit can still be stopped.
void OnQuitSignal(int signal) {
    if (quitSignalReceived.exchange(true)) {
        // The default action has to be restored first, or raise would only call this handler
        // again.
        std::signal(signal, SIG_DFL);
        std::raise(signal);
        return;
    }
    quitSignalled.store(true);
}

KeyCode ToKeyCode(SDL_Keycode key) {
    // Relies on the letters being consecutive in both enumerations: SDLK_c is SDLK_a + 2 and gives
    // KeyCode::A + 2. Digits and function keys work the same way.
    if (key >= SDLK_a && key <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (key - SDLK_a));
    if (key >= SDLK_0 && key <= SDLK_9) return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (key - SDLK_0));
    if (key >= SDLK_F1 && key <= SDLK_F12) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (key - SDLK_F1));
    switch (key) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return KeyCode::Escape;
    case SDLK_BACKSPACE: return KeyCode::Backspace;
    case SDLK_TAB: return KeyCode::Tab;
    case SDLK_RETURN: return KeyCode::Return;
    case SDLK_SPACE: return KeyCode::Space;
    case SDLK_DELETE: return KeyCode::Delete;
    case SDLK_UP: return KeyCode::UpArrow;
    case SDLK_DOWN: return KeyCode::DownArrow;
    case SDLK_LEFT: return KeyCode::LeftArrow;
    case SDLK_RIGHT: return KeyCode::RightArrow;
    case SDLK_LSHIFT: return KeyCode::LeftShift;
    case SDLK_RSHIFT: return KeyCode::RightShift;
    case SDLK_LCTRL: return KeyCode::LeftControl;
    case SDLK_RCTRL: return KeyCode::RightControl;
    case SDLK_LALT: return KeyCode::LeftAlt;
    case SDLK_RALT: return KeyCode::RightAlt;
    default: return KeyCode::None;
    }
}

// SDL numbers the buttons left, middle, right, whereas the input side has right as 1 and middle as
// 2, so subtracting one would swap them.
int ToButton(Uint8 button) {
    switch (button) {
    case SDL_BUTTON_LEFT: return 0;
    case SDL_BUTTON_RIGHT: return 1;
    case SDL_BUTTON_MIDDLE: return 2;
    default: return -1;
    }
}

} // namespace

Window* Window::current_ = nullptr;

// Needs a running engine, since reporting the size to Screen throws without one. Having no display
// is not treated as an error: the reason is logged and null returned.
std::unique_ptr<Window> Window::Open(const Options& options) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        EngineLog::Info(std::string("No window: ") + SDL_GetError());
        return nullptr;
    }
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    SDL_Window* window = nullptr;
    {
        // The GL driver loaded for an OpenGL window keeps a few allocations for good.
        DriverAllocations driver;
        window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                                  options.height, flags);
    }
    if (!window) {
        EngineLog::Info(std::string("No window: ") + SDL_GetError());
        // Balances the successful SDL_InitSubSystem above; on the normal path the destructor does
        // this.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    std::unique_ptr<Window> result(new Window(window, options.hidden));
    result->UpdateSize();
    current_ = result.get();
    return result;
}

Window::~Window() {
    if (current_ == this) current_ = nullptr;
    // The system's callback captures this window, so it must go before the window does. Comparing
    // with the current engine first avoids touching an engine that has already been destroyed.
    if (engine_ && Engine::TryCurrent() == engine_) engine_->Remove(systemId_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::Attach(Engine& engine) {
    engine_ = &engine;
    systemId_ = engine.AddSystem(FrameStep::Poll, "window events", [this, &engine] { Pump(engine); });
}

void Window::UpdateSize() {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(window_, &width, &height);
    // Falls back to the size in window points when no drawable size is available.
    if (width <= 0 || height <= 0) SDL_GetWindowSize(window_, &width, &height);
    Screen::SetWindowSize(width, height);
}

void Window::Pump(Engine& engine) {
    // Read anew at each poll, as the ratio can change. A window 540 points wide with 1080 drawable
    // pixels gives scale 2, so an event at x = 100 is at pixel 200.
    int windowWidth = 1, drawableWidth = 1, ignored = 0;
    SDL_GetWindowSize(window_, &windowWidth, &ignored);
    SDL_GL_GetDrawableSize(window_, &drawableWidth, &ignored);
    // Mouse events come in window points; the screen is in drawable pixels.
    float scale = windowWidth > 0 && drawableWidth > 0 ? static_cast<float>(drawableWidth) / windowWidth : 1.f;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
        case SDL_QUIT: engine.RequestQuit(); break;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
            case SDL_WINDOWEVENT_CLOSE: engine.RequestQuit(); break;
            case SDL_WINDOWEVENT_MINIMIZED:
            case SDL_WINDOWEVENT_HIDDEN:
                // A window opened hidden on purpose must not pause the engine, so its visibility
                // events are ignored.
                if (!hidden_) engine.SetPaused(true);
                break;
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_SHOWN:
                if (!hidden_) engine.SetPaused(false);
                break;
            case SDL_WINDOWEVENT_FOCUS_GAINED: engine.SetFocused(true); break;
            case SDL_WINDOWEVENT_FOCUS_LOST: engine.SetFocused(false); break;
            case SDL_WINDOWEVENT_SIZE_CHANGED: UpdateSize(); break;
            default: break;
            }
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Auto-repeat is dropped, leaving one press and one release; unmapped keys are queued
            // as KeyCode::None.
            if (!event.key.repeat) Input::QueueKey(ToKeyCode(event.key.keysym.sym), event.type == SDL_KEYDOWN);
            break;
        case SDL_MOUSEMOTION:
            Input::QueueMouseMove(Screen::FromWindow(event.motion.x * scale, event.motion.y * scale));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // The position is queued before the button, so the click is handled where it happened
            // and not at the last motion.
            Input::QueueMouseMove(Screen::FromWindow(event.button.x * scale, event.button.y * scale));
            Input::QueueMouseButton(ToButton(event.button.button), event.type == SDL_MOUSEBUTTONDOWN);
            break;
        case SDL_MOUSEWHEEL:
            Input::QueueScroll({static_cast<float>(event.wheel.x), static_cast<float>(event.wheel.y)});
            break;
        default: break;
        }
    }
    int sleepTimeout = Screen::sleepTimeout();
    // SDL is called only when the setting changes; any value other than kNeverSleep lets the
    // screen saver run.
    if (sleepTimeout != appliedSleepTimeout_) {
        appliedSleepTimeout_ = sleepTimeout;
        if (sleepTimeout == Screen::kNeverSleep) SDL_DisableScreenSaver();
        else SDL_EnableScreenSaver();
    }
}

void InstallQuitSignals(Engine& engine) {
    std::signal(SIGINT, OnQuitSignal);
    std::signal(SIGTERM, OnQuitSignal);
    engine.AddSystem(FrameStep::Poll, "quit signals", [&engine] {
        // exchange reads and clears in one step, so a signal leads to one request and none is lost
        // between a test and a reset.
        if (quitSignalled.exchange(false)) engine.RequestQuit();
    });
}

} // namespace engine
