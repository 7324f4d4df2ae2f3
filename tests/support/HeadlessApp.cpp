/*
 * Boots an engine inside the test process and also starts child processes that share its data
 * folder or its state. The constructor makes the folder, points the paths and resources, then
 * builds the engine and the scripted input; frames run only when a test asks for them. Launch
 * replaces a forked child with the application binary, while RunChild keeps the fork and runs a
 * function in it. Both report the child's end through WaitFor.
 */
#include "tests/support/HeadlessApp.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/assets/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/platform/Paths.h"

namespace testsupport {
namespace {

// Never set back, not even by the destructor. A forked child inherits it, so a RunChild body
// cannot construct another fixture once the parent has one.
bool booted = false;

// Retries when a signal interrupts the wait. A normal exit gives the child's own status; a child
// killed by signal 9 gives 128 + 9 = 137.
int WaitFor(pid_t child) {
    int status = 0;
    while (waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) throw std::runtime_error("lost the child process");
    }
    return WIFSIGNALED(status) ? 128 + WTERMSIG(status) : WEXITSTATUS(status);
}

std::filesystem::path MakeTemporaryFolder() {
    // mkdtemp overwrites the six X's in place and creates the folder, so the same string then
    // holds the real path.
    std::string pattern = (std::filesystem::temp_directory_path() / "choproad-test-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    return pattern;
}

} // namespace

HeadlessApp::HeadlessApp() : HeadlessApp(Options{}) {}

HeadlessApp::HeadlessApp(Options options) : clock_(1.0 / options.framesPerSecond) {
    if (booted) throw std::logic_error("HeadlessApp boots once per process (give each test its own process)");
    // Set before the steps that can throw, so a boot that fails part way still uses up the
    // process's one attempt.
    booted = true;
    dataDir_ = MakeTemporaryFolder();
    engine::PathSettings paths;
    paths.applicationId = "choproad";
    paths.dataDir = dataDir_;
    engine::Paths::Configure(paths);
    engine::Resources::SetRoot(std::filesystem::path(CHOPROAD_SOURCE_DIR) / "Resources");
    engine_ = std::make_unique<engine::Engine>(clock_);
    engine_->set_randomSeed(options.seed);
    input_ = std::make_unique<engine::ScriptedInput>();
}

// Input goes before the engine, and the folder last, once neither can use it. The error code
// overload keeps a failed removal from throwing out of the destructor.
HeadlessApp::~HeadlessApp() {
    input_.reset();
    engine_.reset();
    std::error_code ignored;
    std::filesystem::remove_all(dataDir_, ignored);
}

void HeadlessApp::RunFrames(int frames) {
    for (int i = 0; i < frames; ++i) engine_->Frame();
}

// Rounds up to whole frames: at 60 per second, 0.11 s is 6.6 steps and runs 7 frames. The small
// subtraction absorbs division error, so a quotient of 6.0000000000001 runs 6 frames and not 7.
void HeadlessApp::RunFor(double seconds) { RunFrames(static_cast<int>(std::ceil(seconds / clock_.step() - 1e-9))); }

// Each of these counts from the current frame, so calls made without running a frame between them
// land on the same frame; run frames in between to space them out.
void HeadlessApp::Press(engine::Vector2 position) { input_->PressAt(engine::Time::frameCount() + 1, position); }
void HeadlessApp::Release(engine::Vector2 position) { input_->ReleaseAt(engine::Time::frameCount() + 1, position); }
void HeadlessApp::Tap(engine::Vector2 position) { input_->TapAt(engine::Time::frameCount() + 1, position); }
void HeadlessApp::Key(engine::KeyCode key) { input_->KeyAt(engine::Time::frameCount() + 1, key); }

void HeadlessApp::BootFirstScene() {
    engine::UseSceneTemplates();
    engine::SceneManager::LoadScene("Main");
}

int HeadlessApp::Relaunch(int frames, const std::map<std::string, std::string>& environment,
                          const std::vector<std::string>& arguments) const {
    std::vector<std::string> all = {"--headless", "--frames", std::to_string(frames)};
    all.insert(all.end(), arguments.begin(), arguments.end());
    return Launch(all, environment);
}

int HeadlessApp::Launch(const std::vector<std::string>& arguments,
                        const std::map<std::string, std::string>& environment, bool quiet) const {
    // The arguments reach execv as they are, with no shell to split or expand them. The caller's
    // follow the data folder, so Relaunch yields --data-dir, the folder, --headless, --frames, the
    // count, then its extras.
    std::vector<std::string> argv = {std::string(CHOPROAD_BINARY_DIR) + "/app/choproad", "--data-dir",
                                     dataDir_.string()};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    pid_t child = fork();
    if (child < 0) throw std::runtime_error("cannot start the application");
    if (child == 0) {
        // Set after the fork, so the test process keeps its own environment.
        for (auto& [name, value] : environment) setenv(name.c_str(), value.c_str(), 1);
        if (quiet) {
            const int nowhere = open("/dev/null", O_WRONLY);
            dup2(nowhere, STDOUT_FILENO);
            dup2(nowhere, STDERR_FILENO);
        }
        // These pointers lead into argv's strings, which must stay unchanged until execv; the
        // closing null marks the end of the list.
        std::vector<char*> raw;
        for (std::string& a : argv) raw.push_back(a.data());
        raw.push_back(nullptr);
        execv(raw[0], raw.data());
        // Reached only when execv fails. _exit ends the copy without running the test process's
        // exit handlers, and the caller sees status 127.
        _exit(127);
    }
    return WaitFor(child);
}

int HeadlessApp::RunChild(const std::function<void()>& body, const std::map<std::string, std::string>& environment) {
    // Empties the stdio buffers first; otherwise the child would inherit pending output and it
    // could be printed twice.
    std::fflush(nullptr);
    pid_t child = fork();
    if (child < 0) throw std::runtime_error("cannot fork");
    if (child == 0) {
        for (auto& [name, value] : environment) setenv(name.c_str(), value.c_str(), 1);
        body();
        _exit(0);
    }
    return WaitFor(child);
}

} // namespace testsupport
