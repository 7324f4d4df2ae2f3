#pragma once
// An HTTPS server on 127.0.0.1 for the life of a test (tests/support/https_server.py on the
// system's Python), showing a throwaway certificate made for this run for the given host:
// "/body" answers "secure", "/to-https" redirects to its own "/body" and "/to-http" to a
// plain http address.
#include <string>

#include "tests/support/PythonServer.h"
#include "tests/support/TempFolder.h"

namespace testing_support {

class LocalHttpsServer {
public:
    LocalHttpsServer(const std::string& certificateHost, const std::string& plainAddress)
        : m_Made(MakeCertificate(m_Folder, certificateHost)),
          m_Server("https_server.py", {caFile(), m_Folder / "key.pem", plainAddress}, "the test https server") {}

    std::string Url(const std::string& path) const {
        return "https://127.0.0.1:" + std::to_string(m_Server.port()) + path;
    }
    // The certificate the server shows, to be trusted by the client.
    std::string caFile() const { return m_Folder / "cert.pem"; }

private:
    static bool MakeCertificate(const TempFolder& folder, const std::string& host) {
        MakeTestCertificate(folder / "cert.pem", folder / "key.pem", host);
        return true;
    }

    TempFolder m_Folder;
    bool m_Made;
    PythonServer m_Server;
};

} // namespace testing_support
