// Starts the game's binary refuses: a data folder another game holds, and no folder at all.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/platform/DataFolderLock.h"
#include "tests/support/TempFolder.h"

namespace QX {
namespace {

using testing_support::ReadWholeFile;

// How a run ended: the exit code, or 128 plus the signal number if a signal ended it, together
// with the text of both output streams.
struct Outcome {
    int status = -1;
    std::string output;
};

class StartRefusalsTest : public ::testing::Test {
protected:
    // The binary, headless for a few frames, with its output kept; beforeStart runs in the
    // child first.
    Outcome RunGame(std::vector<std::string> arguments, const std::function<void()>& beforeStart = {}) const {
        // Kept in the scratch folder, so the data folder under test holds nothing written by the
        // harness.
        const std::string output = m_Scratch / "output.txt";
        std::vector<std::string> argv = {std::string(CHOPROAD_BINARY_DIR) + "/app/choproad", "--headless", "--frames",
                                         "3"};
        argv.insert(argv.end(), arguments.begin(), arguments.end());
        pid_t child = fork();
        if (child == 0) {
            const int fd = open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
            // Standard output and standard error share one file, which is truncated at each start,
            // so the text belongs to a single run.
            dup2(fd, 1);
            dup2(fd, 2);
            // Runs after the fork, so changes to the environment or user reach the game but not
            // the test process. The output file is already open by then and stays writable after a
            // change of user.
            if (beforeStart) beforeStart();
            // execv wants a null-terminated array of mutable pointers; these point into the
            // strings of argv, which must stay unchanged until the call.
            std::vector<char*> raw;
            for (std::string& a : argv) raw.push_back(a.data());
            raw.push_back(nullptr);
            execv(raw[0], raw.data());
            // Reached only if execv failed. _exit skips the exit handlers and buffered output
            // copied from the test process.
            _exit(127);
        }
        int status = 0;
        waitpid(child, &status, 0);
        // For example, SIGKILL (9) gives 137, which cannot be mistaken for the expected 0 or 1.
        // The file is read only after the child has ended, so its text is complete.
        return {WIFSIGNALED(status) ? 128 + WTERMSIG(status) : WEXITSTATUS(status), ReadWholeFile(output)};
    }
    std::vector<std::string> OnTheFolder() const { return {"--data-dir", m_Data.Path().string()}; }

    testing_support::TempFolder m_Data;
    testing_support::TempFolder m_Scratch;
};

TEST_F(StartRefusalsTest, ASecondGameOnAHeldFolderRefusesAndLeavesTheFirstsDataAlone) {
    const std::string save = m_Data.Write("cache/-782828170", "the first game's save");
    {
        // The test process itself plays the first game and holds the lock until the end of this
        // block.
        engine::DataFolderLock first(m_Data.Path());
        const Outcome second = RunGame(OnTheFolder());
        EXPECT_EQ(second.status, 1);
        EXPECT_NE(
            second.output.find("Another instance of Chop Road holds the data folder " + m_Data.Path().string() + "/"),
            std::string::npos)
            << second.output;
        EXPECT_EQ(ReadWholeFile(save), "the first game's save");
        // The refusal has to come before the game writes its preferences.
        EXPECT_FALSE(std::filesystem::exists(m_Data.Path() / "preferences.json")) << "nothing of the folder is touched";
    }
    EXPECT_EQ(RunGame(OnTheFolder()).status, 0) << "once the first has gone the folder is free";
}

TEST_F(StartRefusalsTest, AFolderLockedByAKilledGameDoesNotBlockTheNextStart) {
    pid_t holder = fork();
    if (holder == 0) {
        engine::DataFolderLock lock(m_Data.Path());
        // SIGKILL cannot be handled, so the lock's destructor never runs; only the system's
        // clean-up of the dead process can free the folder.
        std::raise(SIGKILL);
    }
    int status = 0;
    waitpid(holder, &status, 0);
    // Makes sure the holder really died by a signal and did not leave in an orderly way.
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(RunGame(OnTheFolder()).status, 0);
}

TEST_F(StartRefusalsTest, WithoutAnyHomeFolderTheGameRefusesUnlessGivenADataFolder) {
    if (geteuid() != 0) GTEST_SKIP() << "needs root to become a user the password database does not know";
    // Takes away both environment variables and the user's entry in the password database, so no
    // source for a home folder is left. Exit code 126 tells a failed setuid from the game's own
    // refusal, which is 1.
    const auto homeless = [] {
        unsetenv("HOME");
        unsetenv("XDG_DATA_HOME");
        if (setuid(4242421) != 0) _exit(126);
    };
    const Outcome refused = RunGame({}, homeless);
    EXPECT_EQ(refused.status, 1);
    EXPECT_NE(refused.output.find("No folder for the saved data"), std::string::npos) << refused.output;
    EXPECT_NE(refused.output.find("--data-dir"), std::string::npos);

    // The folder was made by the test's user while the game runs as another, so it must be opened
    // to everyone before the game can write there.
    std::filesystem::permissions(m_Data.Path(), std::filesystem::perms::all);
    EXPECT_EQ(RunGame(OnTheFolder(), homeless).status, 0) << "a given folder is enough";
}

} // namespace
} // namespace QX
