#include "tests/support/HeadlessApp.h"

#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace testsupport {
namespace {

bool booted = false;

std::filesystem::path MakeTemporaryFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "choproad-test-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    return pattern;
}

} // namespace

HeadlessApp::HeadlessApp() : HeadlessApp(Options{}) {}

HeadlessApp::HeadlessApp(Options options) : clock_(1.0 / options.framesPerSecond) {
    if (booted) throw std::logic_error("HeadlessApp boots once per process (give each test its own process)");
    booted = true;
    dataDir_ = MakeTemporaryFolder();
    engine_ = std::make_unique<engine::Engine>(clock_);
    engine_->set_randomSeed(options.seed);
}

HeadlessApp::~HeadlessApp() {
    engine_.reset();
    std::error_code ignored;
    std::filesystem::remove_all(dataDir_, ignored);
}

void HeadlessApp::RunFrames(int frames) {
    for (int i = 0; i < frames; ++i) engine_->Frame();
}

void HeadlessApp::RunFor(double seconds) {
    RunFrames(static_cast<int>(std::ceil(seconds / clock_.step() - 1e-9)));
}

} // namespace testsupport
