#pragma once
// The scene-test fixture: a fresh engine on a manual clock (60 frames per second), a fresh
// temporary data folder, a fixed random seed and scripted input. One per process: the
// engine keeps process-wide state, so a second one in the same process is refused.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/input/ScriptedInput.h"

namespace testsupport {

class HeadlessApp {
public:
    struct Options {
        std::uint32_t seed = 1;
        double framesPerSecond = 60;
    };
    HeadlessApp();
    explicit HeadlessApp(Options options);
    ~HeadlessApp();
    HeadlessApp(const HeadlessApp&) = delete;
    HeadlessApp& operator=(const HeadlessApp&) = delete;

    engine::Engine& engine() { return *engine_; }
    engine::ManualClock& clock() { return clock_; }
    const std::filesystem::path& dataDir() const { return dataDir_; }

    void RunFrames(int frames);
    // Frames until at least this much clock time has passed.
    void RunFor(double seconds);
    // The quit sequence, as closing the window runs it.
    void Quit() { engine_->Quit(); }

    // Scripted pointer and keys, relative to the coming frame (screen pixels, origin bottom
    // left). Press/Release act in the next frame; Tap and Key go down in the next frame and
    // up in the one after.
    engine::ScriptedInput& input() { return *input_; }
    void Press(engine::Vector2 position);
    void Release(engine::Vector2 position);
    void Tap(engine::Vector2 position);
    void Key(engine::KeyCode key);

    // Builds the application's first scene from the built-in resources, as the binary does.
    void BootFirstScene();

    // Runs the application binary headless on this fixture's data folder for some frames
    // and returns its exit status (128 + signal number when killed), with extra environment
    // variables (for example CHOPROAD_CRASH_AT=<label>).
    int Relaunch(int frames, const std::map<std::string, std::string>& environment = {},
                 const std::vector<std::string>& arguments = {}) const;
    // The same with exactly these arguments after the data folder (no --headless, no frame
    // limit added), its output dropped when quiet.
    int Launch(const std::vector<std::string>& arguments, const std::map<std::string, std::string>& environment = {},
               bool quiet = false) const;

    // Runs body in a forked copy of this test process (engine and all) with extra
    // environment variables, and returns its exit status as Relaunch does. The copy ends
    // with exit status 0 after body, without running destructors.
    static int RunChild(const std::function<void()>& body, const std::map<std::string, std::string>& environment = {});

private:
    engine::ManualClock clock_;
    std::filesystem::path dataDir_;
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<engine::ScriptedInput> input_;
};

} // namespace testsupport
