// choproad: starts the game in a window, or headless where there is no display.
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include <CLI/CLI.hpp>

#include "app/ScreensSheet.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioOutput.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/input/InputScript.h"
#include "engine/input/ScriptedInput.h"
#include "engine/platform/DataFolderLock.h"
#include "engine/platform/Language.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Screenshot.h"
#include "engine/platform/Window.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UISystem.h"
#include "app/StartUpFiles.h"
#include "host/Phone.h"

namespace {

constexpr double kFramesPerSecond = 60;
constexpr double kDefaultHeadlessSeconds = 5;

struct Options {
    bool headless = false;
    bool drawEveryFrame = false;
    std::optional<int> frames;
    std::optional<double> seconds;
    std::string dataDir;
    std::optional<std::uint32_t> seed;
    std::string screenshot;
    std::string language;
    std::string inputScript;
    std::string recordFile;
    std::string scene = "Main";
    std::string screensSheet;
};

bool HasDisplay() {
    auto set = [](const char* name) {
        const char* value = std::getenv(name);
        return value && *value;
    };
    return set("DISPLAY") || set("WAYLAND_DISPLAY");
}

// Where the built-in resources are: beside the binary when installed, else the source tree.
std::filesystem::path ResourcesRoot() {
    std::error_code error;
    std::filesystem::path beside = std::filesystem::canonical("/proc/self/exe", error).parent_path() / "Resources";
    if (!error && std::filesystem::is_directory(beside)) return beside;
    return std::filesystem::path(CHOPROAD_SOURCE_DIR) / "Resources";
}

engine::Vector2 ScreenSize() {
    return {static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())};
}

// The events of an input script file; none (logged) when it cannot be read.
std::optional<std::vector<engine::InputScriptEvent>> ReadInputScript(const std::string& path) {
    std::ifstream file(path);
    if (!file) {
        engine::EngineLog::Error("Cannot read the input script " + path);
        return std::nullopt;
    }
    std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    return engine::ParseInputScript(text, path);
}

// Headless runs without --screenshot still leave a picture of their last frame.
std::string ScreenshotPath(const Options& options, bool windowed) {
    if (!options.screenshot.empty() || windowed) return options.screenshot;
    return (std::filesystem::current_path() / "choproad-screenshot.png").string();
}

// The frame limit: --frames, else --seconds, else a few seconds when headless, else none.
std::optional<long> FrameLimit(const Options& options, bool windowed) {
    if (options.frames) return *options.frames;
    if (options.seconds) return std::lround(*options.seconds * kFramesPerSecond);
    if (!windowed) return std::lround(kDefaultHeadlessSeconds * kFramesPerSecond);
    return std::nullopt;
}

// The sheet plays on a record of its own, so a player's progress is never touched by it.
std::string SheetDataDir(const Options& options) {
    if (!options.dataDir.empty()) return options.dataDir;
    std::string folder = (std::filesystem::temp_directory_path() / "choproad-sheet-XXXXXX").string();
    return mkdtemp(folder.data()) ? folder : std::string();
}

int Run(const Options& options) {
    const bool sheet = !options.screensSheet.empty();
    bool windowed = !sheet && !options.headless && HasDisplay();
    if (!windowed) setenv("SDL_VIDEODRIVER", "offscreen", 0);

    engine::PathSettings paths;
    paths.applicationId = "choproad";
    paths.dataDir = sheet ? SheetDataDir(options) : options.dataDir;
    if (sheet && paths.dataDir.empty()) {
        engine::EngineLog::Error("The screens sheet could not make a data folder of its own");
        return 1;
    }
    engine::Paths::Configure(paths);
    if (!engine::Paths::hasDataFolder()) {
        engine::EngineLog::Error(
            "No folder for the saved data: XDG_DATA_HOME and HOME are unset and the account has no "
            "home folder; give one with --data-dir");
        return 1;
    }
    // Held until the run's last save is written; two games on one folder would overwrite each other.
    const std::string dataFolder = engine::Paths::persistentDataPath();
    engine::DataFolderLock folderLock(dataFolder);
    if (folderLock.heldElsewhere()) {
        engine::EngineLog::Error("Another instance of Chop Road holds the data folder " + dataFolder +
                                 "; this one does not start");
        return 1;
    }
    engine::Resources::SetRoot(ResourcesRoot());
    if (std::optional<std::string> missing = QX::StartUpFiles::FindMissing()) {
        engine::EngineLog::Error(*missing);
        return 1;
    }

    engine::RealClock realClock;
    engine::ManualClock manualClock(1.0 / kFramesPerSecond);
    engine::Engine engine(windowed ? static_cast<engine::Clock&>(realClock) : manualClock);
    engine.set_randomSeed(options.seed);
    engine::Language::Override(options.language);
    engine::InstallQuitSignals(engine);

    engine::Window::Options windowOptions;
    windowOptions.title = "Chop Road";
    windowOptions.hidden = !windowed;
    std::unique_ptr<engine::Window> window = engine::Window::Open(windowOptions);
    if (window) {
        window->Attach(engine);
    } else if (windowed) {
        engine::EngineLog::Error("The window could not be opened");
        return 1;
    }
    // Without a GL context the game runs undrawn.
    std::unique_ptr<engine::RenderSystem> renderer =
        window ? engine::RenderSystem::Start(engine, window->sdlWindow()) : nullptr;
    // Nobody watches a headless run: only the frames a screenshot looks at are drawn.
    if (renderer) renderer->set_drawEveryFrame(windowed || options.drawEveryFrame);
    engine::UISystem ui(engine);
    // Headless runs stay silent; clip lengths still run on the engine clock.
    if (windowed) engine::AudioOutput::UseDevice();
    // The phone around the game: ads SDK, Android side, messages back.
    host::Phone phone(engine);

    engine::UseSceneTemplates();
    engine::SceneManager::LoadScene(options.scene);

    if (sheet) {
        const bool written = renderer && QX::ScreensSheet(engine, *renderer).Write(options.screensSheet);
        if (!renderer) engine::EngineLog::Error("The screens sheet needs a GL context, and none could be made");
        engine.Quit();
        engine.DestroyScenes();
        std::error_code ignored;
        if (options.dataDir.empty()) std::filesystem::remove_all(paths.dataDir, ignored);
        return written ? 0 : 1;
    }

    std::unique_ptr<engine::ScriptedInput> scripted;
    if (!options.inputScript.empty()) {
        auto events = ReadInputScript(options.inputScript);
        if (!events) return 1;
        scripted = std::make_unique<engine::ScriptedInput>();
        engine::ScheduleInputScript(*scripted, *events, ScreenSize());
    }
    std::unique_ptr<engine::InputRecorder> recorder;
    if (!options.recordFile.empty()) recorder = std::make_unique<engine::InputRecorder>(options.recordFile, ScreenSize);

    std::optional<long> limit = FrameLimit(options, windowed);
    std::string screenshot = ScreenshotPath(options, windowed);
    // The last frame of a limited run is saved as it is presented.
    if (renderer && limit && !screenshot.empty())
        renderer->RequestScreenshot(screenshot, engine.time().frameCount + static_cast<int>(*limit));
    for (long frame = 0; !engine.quitRequested() && (!limit || frame < *limit); ++frame) engine.Frame();
    bool saved = renderer && renderer->screenshotSaved();
    if (!screenshot.empty() && !saved) engine::TakeScreenshot(screenshot);
    engine.Quit();
    // The scene goes while the window and renderer it draws with are still there.
    engine.DestroyScenes();
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    std::setlocale(LC_ALL, "");
    std::setlocale(LC_NUMERIC, "C"); // numbers are read and written the same everywhere

    CLI::App cli{"Chop Road"};
    Options options;
    cli.add_flag("--headless", options.headless, "Run without a window, on a manual clock");
    cli.add_flag("--draw-every-frame", options.drawEveryFrame,
                 "Headless: draw every frame, not only those a screenshot looks at (to measure the drawing)");
    cli.add_option("--frames", options.frames, "Quit after this many frames")->check(CLI::PositiveNumber);
    cli.add_option("--seconds", options.seconds, "Quit after this many seconds of game time")
        ->check(CLI::PositiveNumber);
    cli.add_option("--data-dir", options.dataDir, "Folder for saved data (default $XDG_DATA_HOME/choproad/data)");
    cli.add_option("--seed", options.seed, "Seed for the random sources");
    cli.add_option("--screenshot", options.screenshot, "Save a screenshot of the last frame to this file");
    cli.add_option("--lang", options.language, "Language code to use instead of the system's (for example de, zh_TW)");
    cli.add_option("--input", options.inputScript, "Play the timed pointer and key events of this script file")
        ->check(CLI::ExistingFile);
    cli.add_option("--scene", options.scene,
                   "Start in this scene instead of the game's (AdsTest: the ads test screens)");
    cli.add_option("--record", options.recordFile, "Write the pointer and key events of this run to a script file");
    cli.add_option("--screens-sheet", options.screensSheet,
                   "Render every screen and pop-up headless into one contact-sheet PNG at this path, then quit");
    CLI11_PARSE(cli, argc, argv);
    return Run(options);
}
