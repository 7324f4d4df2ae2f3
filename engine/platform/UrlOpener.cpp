/*
 * Checks that an address is a web address, then hands it to the desktop opener through two forks.
 * The caller waits only for the short-lived middle process, whose exit code tells whether the
 * second fork worked.
 */
#include "engine/platform/UrlOpener.h"

#include <cctype>
#include <cerrno>

#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

// The prefix must be given in lower case, since only text is lowered.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    }
    return true;
}

} // namespace

bool UrlOpener::IsOpenable(std::string_view url) {
    std::string_view rest;
    if (StartsWithNoCase(url, "https://")) {
        rest = url.substr(8);
    } else if (StartsWithNoCase(url, "http://")) {
        rest = url.substr(7);
    } else {
        return false;
    }
    if (rest.empty() || rest.front() == '/') return false;
    for (unsigned char c : url) {
        if (c < 0x20 || c == 0x7f) return false;
    }
    return true;
}

bool UrlOpener::Open(const std::string& url) {
    if (!IsOpenable(url)) {
        EngineLog::Warning("Not opened (only http and https addresses are): " + url);
        return false;
    }
    // Everything the children touch is ready before the fork. The child forks again and
    // leaves at once, so the opener belongs to init and never stays behind as a zombie.
    std::string program = kOpener;
    std::string argument = url;
    // execvp takes pointers to non-const char, hence the local string copies.
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t child = fork();
    if (child < 0) {
        EngineLog::Error("Cannot start the URL opener");
        return false;
    }
    if (child == 0) {
        pid_t opener = fork();
        if (opener == 0) {
            execvp(argv[0], argv);
            // _exit skips the exit handlers and stream buffers copied from the parent, which must
            // not run or be flushed twice.
            _exit(127);
        }
        _exit(opener < 0 ? 1 : 0);
    }
    int status = 0;
    // A signal arriving during the wait must not be taken for a failed start.
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        EngineLog::Error("Cannot start the URL opener");
        return false;
    }
    return true;
}

} // namespace engine
