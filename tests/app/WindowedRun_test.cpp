// The game's binary played from a script in a window (on an X server of the test's own) and
// headless: the script's key events act in both.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include "engine/render/Texture.h"
#include "tests/support/HeadlessApp.h"
#include "tests/support/TempFolder.h"

namespace {

// A virtual X server on a display number it picks itself, stopped at the end.
class XServer {
public:
    XServer() {
        int pipeEnds[2];
        if (pipe(pipeEnds) != 0) return;
        m_Pid = fork();
        if (m_Pid == 0) {
            close(pipeEnds[0]);
            const std::string fd = std::to_string(pipeEnds[1]);
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "800x1100x24", "-nolisten", "tcp",
                   static_cast<char*>(nullptr));
            _exit(127);
        }
        close(pipeEnds[1]);
        // The read end stays open while the server runs: the server writes its number and the
        // line's end apart, and a write to a closed pipe is fatal to it.
        m_DisplayPipe = pipeEnds[0];
        std::string number;
        char c = 0;
        while (m_Pid > 0 && read(m_DisplayPipe, &c, 1) == 1 && c != '\n') number += c;
        if (!number.empty()) m_Display = ":" + number;
    }
    ~XServer() {
        if (m_Pid > 0) {
            kill(m_Pid, SIGTERM);
            waitpid(m_Pid, nullptr, 0);
        }
        if (m_DisplayPipe >= 0) close(m_DisplayPipe);
    }
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    // ":N", or empty when the server did not start.
    const std::string& display() const { return m_Display; }

private:
    pid_t m_Pid = -1;
    int m_DisplayPipe = -1;
    std::string m_Display;
};

// The lottery's card: a cream strip down its left edge, beside the boxes (on the 720 x 1280
// reference canvas from the top left); the home screen shows the road's side there.
constexpr int kStripLeft = 35, kStripRight = 68, kStripTop = 400, kStripBottom = 1100;

// The share of the strip's pixels that are the card's cream.
float LotteryCardShare(const engine::Texture2D& picture) {
    const float sx = picture.width() / 720.f, sy = picture.height() / 1280.f;
    int found = 0, all = 0;
    for (int y = static_cast<int>(kStripTop * sy); y < static_cast<int>(kStripBottom * sy); ++y)
        for (int x = static_cast<int>(kStripLeft * sx); x < static_cast<int>(kStripRight * sx); ++x) {
            ++all;
            const engine::Color32 c = picture.GetPixel32(x, picture.height() - 1 - y);
            found += c.r > 240 && c.g > 230 && c.b > 210;
        }
    return static_cast<float>(found) / static_cast<float>(all);
}

// The window goes to the test's own server, not to the offscreen driver the tests use. A
// sanitizer build checks it for everything but leaks: SDL's X11 side leaves two small blocks
// whose stacks lie in libraries gone by the exit, which the leak list cannot name.
std::map<std::string, std::string> WindowEnvironment(const XServer& server) {
    const char* sanitizer = std::getenv("ASAN_OPTIONS");
    return {{"DISPLAY", server.display()},
            {"SDL_VIDEODRIVER", "x11"},
            {"ASAN_OPTIONS", std::string(sanitizer ? sanitizer : "") + ":detect_leaks=0"}};
}

TEST(WindowedRunTest, AScriptedKeyOpensTheLotteryInAWindowAsHeadless) {
    XServer server;
    if (server.display().empty()) GTEST_SKIP() << "no Xvfb on this machine (scripts/setup installs it)";
    testsupport::HeadlessApp app;
    testing_support::TempFolder files;
    // Late enough that play has begun in the window too, whose start-up runs on the wall clock.
    const std::string script = files.Write("lottery.txt", "6.0 key F2\n");
    for (const bool windowed : {false, true}) {
        SCOPED_TRACE(windowed ? "in a window" : "headless");
        for (const auto& entry : std::filesystem::directory_iterator(app.dataDir()))
            std::filesystem::remove_all(entry.path());
        const std::string picture = files / (windowed ? "window.png" : "headless.png");
        std::vector<std::string> arguments = {"--input", script, "--seconds", "9", "--screenshot", picture};
        if (!windowed) arguments.push_back("--headless");
        // The run's log stays in the test's output, to tell why a window did not open.
        ASSERT_EQ(app.Launch(arguments, windowed ? WindowEnvironment(server) : std::map<std::string, std::string>{}),
                  0);
        std::ifstream in(picture, std::ios::binary);
        const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        engine::Texture2D image(2, 2);
        ASSERT_TRUE(image.LoadImage(bytes));
        EXPECT_GT(LotteryCardShare(image), 0.9f) << "the lottery is open";
    }
}

} // namespace
