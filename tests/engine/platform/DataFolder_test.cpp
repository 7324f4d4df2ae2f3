// Where the data folder is when none is given, and the lock that keeps it to one game.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <optional>
#include <string>

#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/platform/DataFolderLock.h"
#include "engine/platform/Paths.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/TempFolder.h"

namespace engine {
namespace {

// A user id the password database does not know.
constexpr uid_t kUnknownUser = 4242421;

// Null removes the variable while "" sets it to an empty value, two states the cases below tell
// apart.
void SetOrUnset(const char* name, const char* value) {
    if (value) setenv(name, value, 1);
    else unsetenv(name);
}

// The exit status of body run in a forked copy of this process.
int InChild(const std::function<int()>& body) {
    pid_t child = fork();
    // Uses _exit so the child leaves without running the exit handlers and stream flushes it
    // inherited from the test process.
    if (child == 0) _exit(body());
    int status = 0;
    waitpid(child, &status, 0);
    // A death by signal is reported as 128 plus its number, as shells do, so SIGKILL gives 137.
    return WIFSIGNALED(status) ? 128 + WTERMSIG(status) : WEXITSTATUS(status);
}

TEST(DefaultDataFolder, ComesFromTheEnvironmentElseTheAccountsHome) {
    const passwd* account = getpwuid(getuid());
    ASSERT_NE(account, nullptr);
    // Copied into a string at once, because getpwuid may reuse its storage when it is called
    // again.
    const std::string accountData = std::string(account->pw_dir) + "/.local/share/choproad/data";
    struct Case {
        const char* xdg;
        const char* home;
        std::string folder;
    };
    // XDG_DATA_HOME wins, then HOME, then the account's own entry. The third row shows that an
    // empty variable counts as unset.
    const Case cases[] = {
        {"/x/share", "/h", "/x/share/choproad/data"},
        {nullptr, "/h", "/h/.local/share/choproad/data"},
        {"", "", accountData},
        {nullptr, nullptr, accountData},
    };
    for (const Case& c : cases) {
        SetOrUnset("XDG_DATA_HOME", c.xdg);
        SetOrUnset("HOME", c.home);
        std::optional<std::filesystem::path> folder = Paths::DefaultDataFolder("choproad");
        ASSERT_TRUE(folder) << c.folder;
        EXPECT_EQ(folder->string(), c.folder);
    }
}

TEST(DefaultDataFolder, NoneForAnAccountWithoutAHomeAndNoEnvironment) {
    if (geteuid() != 0) GTEST_SKIP() << "needs root to become an unknown user";
    // Giving up root and clearing the variables cannot be undone easily, so it happens in a child.
    // Each exit status names an outcome: 2 for a failed setuid, 1 for a folder found, 3 for one
    // after Configure, 0 for none.
    const int status = InChild([] {
        unsetenv("XDG_DATA_HOME");
        unsetenv("HOME");
        if (setuid(kUnknownUser) != 0) return 2;
        if (Paths::DefaultDataFolder("choproad")) return 1;
        PathSettings settings;
        settings.applicationId = "choproad";
        Paths::Configure(settings);
        return Paths::hasDataFolder() ? 3 : 0;
    });
    EXPECT_EQ(status, 0);
}

class DataFolderLockTest : public ::testing::Test {
protected:
    // Whether another process finds the folder held.
    bool HeldForOthers() const {
        // The child takes the lock object itself and lets go when it ends, so asking does not
        // leave the folder held.
        return InChild([this] { return DataFolderLock(m_Folder.Path()).heldElsewhere() ? 1 : 0; }) == 1;
    }
    testing_support::TempFolder m_Folder;
    testing_support::CapturedLog m_Log;
};

TEST_F(DataFolderLockTest, HeldWhileItsHolderLivesAndFreedWhenItIsKilled) {
    EXPECT_FALSE(HeldForOthers());
    {
        DataFolderLock lock(m_Folder.Path());
        EXPECT_FALSE(lock.heldElsewhere());
        EXPECT_TRUE(HeldForOthers());
    }
    EXPECT_FALSE(HeldForOthers()) << "let go with its holder";

    const int killed = InChild([this] {
        DataFolderLock lock(m_Folder.Path());
        // SIGKILL cannot be caught, so the lock's destructor does not run and the release must
        // come from the system.
        std::raise(SIGKILL);
        return 0;
    });
    EXPECT_EQ(killed, 128 + SIGKILL);
    EXPECT_TRUE(std::filesystem::exists(m_Folder.Path() / DataFolderLock::kFileName)) << "the file stays";
    EXPECT_FALSE(HeldForOthers()) << "a killed holder's lock is gone";
}

TEST_F(DataFolderLockTest, AFolderWithoutRoomForTheLockFileRunsUnlockedWithAWarning) {
    // This folder is not created, so the lock file cannot be opened. That must not read as held by
    // another game.
    const std::filesystem::path missing = m_Folder.Path() / "missing";
    DataFolderLock lock(missing);
    EXPECT_FALSE(lock.heldElsewhere());
    EXPECT_TRUE(
        m_Log.Has(LogChannel::Warning, "Cannot open the lock file " + (missing / DataFolderLock::kFileName).string()));
}

} // namespace
} // namespace engine
