#pragma once
// A mail server on 127.0.0.1 for the life of a test (tests/support/smtp_server.py on the
// system's Python with its aiosmtpd): STARTTLS required, one throwaway account, a certificate
// for 127.0.0.1 made for this run with openssl, every received mail kept as a file.
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/TempFolder.h"

extern char** environ;

namespace testing_support {

// A quoted-printable text with its soft line breaks taken out, so long lines read whole.
inline std::string WithoutSoftBreaks(std::string text) {
    for (std::size_t at = text.find("=\r\n"); at != std::string::npos; at = text.find("=\r\n", at)) text.erase(at, 3);
    return text;
}

class LocalSmtpServer {
public:
    static constexpr const char* kUser = "feedback@127.0.0.1";
    static constexpr const char* kPassword = "throwaway-Pw7";

    LocalSmtpServer() {
        std::filesystem::create_directories(m_Folder.Path() / "outbox");
        const std::string made = "openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=127.0.0.1"
                                 " -addext subjectAltName=IP:127.0.0.1 -keyout '" + m_Folder / "key.pem" +
                                 "' -out '" + caFile() + "' >/dev/null 2>&1";
        if (std::system(made.c_str()) != 0) throw std::runtime_error("openssl could not make the test certificate");

        int toServer[2], fromServer[2];
        if (::pipe(toServer) != 0 || ::pipe(fromServer) != 0) throw std::runtime_error("no pipes");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, toServer[0], 0);
        posix_spawn_file_actions_adddup2(&actions, fromServer[1], 1);
        posix_spawn_file_actions_addclose(&actions, toServer[1]);
        posix_spawn_file_actions_addclose(&actions, fromServer[0]);
        const std::string script = std::string(CHOPROAD_TEST_DATA_DIR) + "/../support/smtp_server.py";
        std::vector<std::string> words = {"/usr/bin/python3", script, caFile(), m_Folder / "key.pem", kUser, kPassword, outbox()};
        std::vector<char*> argv;
        for (std::string& word : words) argv.push_back(word.data());
        argv.push_back(nullptr);
        const int spawned = posix_spawn(&m_Pid, argv[0], &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        ::close(toServer[0]);
        ::close(fromServer[1]);
        m_Input = toServer[1];
        if (spawned != 0) throw std::runtime_error("could not start the test mail server");
        FILE* output = ::fdopen(fromServer[0], "r");
        char line[64] = {};
        if (!output || !std::fgets(line, sizeof(line), output) || std::sscanf(line, "PORT %d", &m_Port) != 1)
            throw std::runtime_error("the test mail server did not start (is python3-aiosmtpd installed?)");
        std::fclose(output);
    }
    ~LocalSmtpServer() {
        ::close(m_Input);  // the server stops when its input closes
        int status = 0;
        for (int i = 0; i < 100 && ::waitpid(m_Pid, &status, WNOHANG) == 0; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        if (::waitpid(m_Pid, &status, WNOHANG) == 0) {
            ::kill(m_Pid, SIGKILL);
            ::waitpid(m_Pid, &status, 0);
        }
    }
    LocalSmtpServer(const LocalSmtpServer&) = delete;
    LocalSmtpServer& operator=(const LocalSmtpServer&) = delete;

    int port() const { return m_Port; }
    // The certificate the server shows, to be trusted by the client.
    std::string caFile() const { return m_Folder / "cert.pem"; }
    std::string outbox() const { return m_Folder / "outbox"; }
    // The received mails, raw, in arrival order.
    std::vector<std::string> Mails() const {
        std::vector<std::string> mails;
        for (int n = 1;; ++n) {
            const std::filesystem::path path = m_Folder.Path() / "outbox" / ("mail-" + std::to_string(n) + ".eml");
            if (!std::filesystem::exists(path)) return mails;
            mails.push_back(ReadWholeFile(path));
        }
    }

private:
    TempFolder m_Folder;
    pid_t m_Pid = 0;
    int m_Input = -1;
    int m_Port = 0;
};

} // namespace testing_support
