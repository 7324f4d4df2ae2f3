#pragma once
// Test servers that run as Python scripts on the system's Python: a script started with its
// arguments prints "PORT <n>" once it listens on 127.0.0.1 and stops when its standard input
// closes. Also the throwaway certificates such servers show.
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace testing_support {

// A self-signed certificate for the host (an IP address or a name), valid for a day, made
// with openssl for this run.
inline void MakeTestCertificate(const std::string& certFile, const std::string& keyFile, const std::string& host) {
    const bool address = host.find_first_not_of("0123456789.") == std::string::npos;
    const std::string made = "openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=" + host +
                             " -addext subjectAltName=" + (address ? "IP:" : "DNS:") + host + " -keyout '" + keyFile +
                             "' -out '" + certFile + "' >/dev/null 2>&1";
    if (std::system(made.c_str()) != 0) throw std::runtime_error("openssl could not make the test certificate");
}

class PythonServer {
public:
    // `what` names the server in the error when it does not start.
    PythonServer(const std::string& scriptName, std::vector<std::string> arguments, const std::string& what) {
        int toServer[2], fromServer[2];
        if (::pipe(toServer) != 0 || ::pipe(fromServer) != 0) throw std::runtime_error("no pipes");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, toServer[0], 0);
        posix_spawn_file_actions_adddup2(&actions, fromServer[1], 1);
        posix_spawn_file_actions_addclose(&actions, toServer[1]);
        posix_spawn_file_actions_addclose(&actions, fromServer[0]);
        std::vector<std::string> words = {"/usr/bin/python3",
                                          std::string(CHOPROAD_TEST_DATA_DIR) + "/../support/" + scriptName};
        words.insert(words.end(), arguments.begin(), arguments.end());
        std::vector<char*> argv;
        for (std::string& word : words) argv.push_back(word.data());
        argv.push_back(nullptr);
        const int spawned = posix_spawn(&m_Pid, argv[0], &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        ::close(toServer[0]);
        ::close(fromServer[1]);
        m_Input = toServer[1];
        if (spawned != 0) throw std::runtime_error("could not start " + what);
        FILE* output = ::fdopen(fromServer[0], "r");
        char line[64] = {};
        if (!output || !std::fgets(line, sizeof(line), output) || std::sscanf(line, "PORT %d", &m_Port) != 1)
            throw std::runtime_error(what + " did not start");
        std::fclose(output);
    }
    ~PythonServer() {
        ::close(m_Input); // the server stops when its input closes
        int status = 0;
        for (int i = 0; i < 100 && ::waitpid(m_Pid, &status, WNOHANG) == 0; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        if (::waitpid(m_Pid, &status, WNOHANG) == 0) {
            ::kill(m_Pid, SIGKILL);
            ::waitpid(m_Pid, &status, 0);
        }
    }
    PythonServer(const PythonServer&) = delete;
    PythonServer& operator=(const PythonServer&) = delete;

    int port() const { return m_Port; }

private:
    pid_t m_Pid = 0;
    int m_Input = -1;
    int m_Port = 0;
};

} // namespace testing_support
