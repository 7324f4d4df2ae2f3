/*
 * Feeds made-up SDL events and real signals to the engine and checks what scripts, input and the
 * quit flag make of them. Events wait in SDL's queue until a frame runs, so each test pushes
 * first, runs one frame and then looks. Tests that need a window skip themselves where SDL cannot
 * open one.
 */
#include <csignal>

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/platform/Window.h"
#include "tests/support/HeadlessApp.h"

namespace engine {
namespace {

// Records pause and focus calls in one list, so their order can be checked as well as their
// number.
struct Events : MonoBehaviour {
    std::vector<std::string> seen;
    void OnApplicationPause(bool paused) override { seen.push_back(paused ? "pause" : "resume"); }
    void OnApplicationFocus(bool focused) override { seen.push_back(focused ? "focus" : "blur"); }
};

void PushWindowEvent(SDL_Window* window, Uint8 kind) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    // The event carries the window's id, as SDL's own window events do, so it can be matched to
    // this window.
    event.window.windowID = SDL_GetWindowID(window);
    event.window.event = kind;
    SDL_PushEvent(&event);
}

void PushKey(Uint32 type, SDL_Keycode key) {
    SDL_Event event{};
    event.type = type;
    event.key.keysym.sym = key;
    SDL_PushEvent(&event);
}

class WindowTest : public ::testing::Test {
protected:
    testsupport::HeadlessApp app;
};

TEST_F(WindowTest, WindowEventsBecomePauseFocusQuitAndKeys) {
    std::unique_ptr<Window> window = Window::Open({540, 960, "test", false});
    if (!window) GTEST_SKIP() << "SDL cannot make a window here";
    window->Attach(app.engine());
    auto* events = GameObject::Create("E")->AddComponent<Events>();
    PushWindowEvent(window->sdlWindow(), SDL_WINDOWEVENT_MINIMIZED);
    PushWindowEvent(window->sdlWindow(), SDL_WINDOWEVENT_RESTORED);
    PushWindowEvent(window->sdlWindow(), SDL_WINDOWEVENT_FOCUS_LOST);
    PushKey(SDL_KEYDOWN, SDLK_ESCAPE);
    PushKey(SDL_KEYDOWN, SDLK_F3);
    app.RunFrames(1);
    // Three window events handled in a single frame must give three calls in the order pushed,
    // with none merged or dropped.
    EXPECT_EQ(events->seen, (std::vector<std::string>{"pause", "resume", "blur"}));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::F3));
    // Escape reaches the game as a key and does not ask to quit; closing the window does.
    EXPECT_FALSE(app.engine().quitRequested());
    EXPECT_EQ(Window::Current(), window.get());
    PushWindowEvent(window->sdlWindow(), SDL_WINDOWEVENT_CLOSE);
    app.RunFrames(1);
    EXPECT_TRUE(app.engine().quitRequested());
}

TEST_F(WindowTest, AHiddenWindowNeverPausesTheGame) {
    // The last setting differs from the test above: this window is opened hidden, so the hidden
    // event is its normal state and must not reach scripts as a pause.
    std::unique_ptr<Window> window = Window::Open({540, 960, "test", true});
    if (!window) GTEST_SKIP() << "SDL cannot make a window here";
    window->Attach(app.engine());
    auto* events = GameObject::Create("E")->AddComponent<Events>();
    PushWindowEvent(window->sdlWindow(), SDL_WINDOWEVENT_HIDDEN);
    app.RunFrames(1);
    EXPECT_TRUE(events->seen.empty());
}

TEST_F(WindowTest, ASecondSignalEndsAProcessThatDoesNotQuit) {
    // Runs in a child because the second signal is meant to end the process. The first merely asks
    // for a quit, which needs a frame to be carried out.
    int status = testsupport::HeadlessApp::RunChild([this] {
        InstallQuitSignals(app.engine());
        std::raise(SIGINT);
        std::raise(SIGINT); // no frame ran in between: the quit hangs
    });
    EXPECT_EQ(status, 128 + SIGINT);
}

TEST_F(WindowTest, TermSignalAsksToQuit) {
    InstallQuitSignals(app.engine());
    std::raise(SIGTERM);
    // The request is looked for after a frame has run, the point at which a signal's effect is
    // due.
    app.RunFrames(1);
    EXPECT_TRUE(app.engine().quitRequested());
}

} // namespace
} // namespace engine
